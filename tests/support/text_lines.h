#pragma once
// A text's lines as a reader of the file sees them, and whether a saved
// text still holds the lines it had.
#include <QByteArray>
#include <QByteArrayList>

// The lines of a text, cut at CR LF, LF or CR, blank lines included; a
// byte order mark first is no part of the first line.
inline QByteArrayList linesOf(const QByteArray& text) {
  QByteArrayList lines;
  qsizetype begin = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  for (qsizetype i = begin; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.append(text.mid(begin, i - begin));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  if (begin < text.size()) lines.append(text.mid(begin));
  return lines;
}

// Every line of `before` is a line of `after`, in the same order, with
// lines added anywhere between them.
inline bool holdsEveryLineInOrder(const QByteArray& after, const QByteArray& before) {
  const QByteArrayList lines = linesOf(after);
  qsizetype next = 0;
  for (const QByteArray& line : linesOf(before)) {
    while (next < lines.size() && lines[next] != line) ++next;
    if (next == lines.size()) return false;
    ++next;
  }
  return true;
}
