#include "config/ini_document.h"

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

bool isBlank(char c) { return c == ' ' || c == '\t'; }

qsizetype skipBlanks(const QByteArray& text, qsizetype from) {
  while (from < text.size() && isBlank(text[from])) ++from;
  return from;
}

qsizetype trimBlanksBefore(const QByteArray& text, qsizetype end, qsizetype begin) {
  while (end > begin && isBlank(text[end - 1])) --end;
  return end;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

}  // namespace

IniDocument::IniDocument(const QByteArray& text) {
  qsizetype i = 0;
  if (text.startsWith(kByteOrderMark)) {
    signature_ = kByteOrderMark.toByteArray();
    i = kByteOrderMark.size();
  }
  while (i < text.size()) {
    qsizetype end = i;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    qsizetype next = end;
    if (next < text.size() && text[next] == '\r') ++next;
    if (next < text.size() && text[next] == '\n') ++next;
    lines_.append(parseLine(text.mid(i, end - i), text.mid(end, next - end)));
    i = next;
  }
}

IniDocument::Line IniDocument::parseLine(QByteArray text, QByteArray ending) {
  Line line;
  line.text = std::move(text);
  line.ending = std::move(ending);
  const QByteArray& t = line.text;
  const qsizetype first = skipBlanks(t, 0);
  if (first == t.size()) {
    line.kind = Kind::Blank;
  } else if (t[first] == ';' || t[first] == '#') {
    line.kind = Kind::Comment;
  } else if (t[first] == '[') {
    // A header without its closing bracket is no header: it means nothing,
    // and the keys after it stay in the section before it.
    const qsizetype close = t.indexOf(']', first);
    if (close >= 0) {
      line.kind = Kind::Header;
      const qsizetype nameBegin = skipBlanks(t, first + 1);
      line.name = t.mid(nameBegin, trimBlanksBefore(t, close, nameBegin) - nameBegin);
    }
  } else {
    const qsizetype equals = t.indexOf('=', first);
    if (equals > first) {
      line.kind = Kind::Entry;
      line.name = t.mid(first, trimBlanksBefore(t, equals, first) - first);
      line.valueBegin = skipBlanks(t, equals + 1);
      line.valueEnd = trimBlanksBefore(t, t.size(), line.valueBegin);
    }
  }
  return line;
}

qsizetype IniDocument::findEntry(QByteArrayView section, QByteArrayView key) const {
  bool inSection = section.isEmpty();
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::Header) {
      inSection = sameName(line.name, section);
    } else if (inSection && line.kind == Kind::Entry && sameName(line.name, key)) {
      return i;
    }
  }
  return -1;
}

std::optional<QByteArray> IniDocument::value(QByteArrayView section, QByteArrayView key) const {
  const qsizetype index = findEntry(section, key);
  if (index < 0) return std::nullopt;
  const Line& line = lines_[index];
  return line.text.mid(line.valueBegin, line.valueEnd - line.valueBegin);
}

QByteArray IniDocument::newLineEnding() const {
  for (const Line& line : lines_)
    if (!line.ending.isEmpty()) return line.ending;
  return QByteArrayLiteral("\n");
}

void IniDocument::insertLine(qsizetype index, const QByteArray& text) {
  const QByteArray ending = newLineEnding();
  // The line before it may be the last one of a text that has no final line end.
  if (index > 0 && lines_[index - 1].ending.isEmpty()) lines_[index - 1].ending = ending;
  lines_.insert(index, parseLine(text, ending));
}

void IniDocument::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
  const qsizetype index = findEntry(section, key);
  if (index >= 0) {
    Line& line = lines_[index];
    QByteArray text = line.text;
    text.replace(line.valueBegin, line.valueEnd - line.valueBegin, value.toByteArray());
    line = parseLine(std::move(text), std::move(line.ending));
    return;
  }
  const QByteArray entry = key.toByteArray() + '=' + value.toByteArray();

  // The first block of the section: from its header to the next header.
  qsizetype header = -1;
  if (!section.isEmpty()) {
    for (qsizetype i = 0; i < lines_.size() && header < 0; ++i)
      if (lines_[i].kind == Kind::Header && sameName(lines_[i].name, section)) header = i;
    if (header < 0) {
      if (!lines_.isEmpty() && lines_.back().kind != Kind::Blank) insertLine(lines_.size(), {});
      insertLine(lines_.size(), '[' + section.toByteArray() + ']');
      insertLine(lines_.size(), entry);
      return;
    }
  }
  // After its last line that says something: comments and blank lines
  // before the next header usually belong to what follows.
  qsizetype after = header;
  for (qsizetype i = header + 1; i < lines_.size() && lines_[i].kind != Kind::Header; ++i)
    if (lines_[i].kind != Kind::Blank && lines_[i].kind != Kind::Comment) after = i;
  insertLine(after + 1, entry);
}

QByteArray IniDocument::text() const {
  QByteArray out = signature_;
  for (const Line& line : lines_) {
    out += line.text;
    out += line.ending;
  }
  return out;
}
