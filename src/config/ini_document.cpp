/*
 * Reads and edits INI text without keeping a parsed form. Every lookup walks the bytes line by
 * line, starting after any byte order mark, and lineAt sorts each line and records byte offsets
 * for its name and value. value and setValue both find a key through findEntry. setValue
 * overwrites only the value's byte range, or adds lines through insertLine, which takes each new
 * line end from the line before it.
 */
#include "config/ini_document.h"

namespace {

// firstLine skips it, so the signature never becomes part of the first key or header.
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

bool isBlank(char c) { return c == ' ' || c == '\t'; }

qsizetype skipBlanks(const QByteArray& text, qsizetype from, qsizetype end) {
  while (from < end && isBlank(text[from])) ++from;
  return from;
}

qsizetype trimBlanksBefore(const QByteArray& text, qsizetype end, qsizetype begin) {
  while (end > begin && isBlank(text[end - 1])) --end;
  return end;
}

// Only A to Z fold, so other bytes, UTF-8 included, must match exactly whatever the locale.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

}  // namespace

IniDocument::IniDocument(const QByteArray& text) : text_(text) {}

qsizetype IniDocument::firstLine() const {
  return text_.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

IniDocument::Line IniDocument::lineAt(qsizetype begin) const {
  const QByteArray& t = text_;
  Line line;
  line.begin = begin;
  qsizetype end = begin;
  while (end < t.size() && t[end] != '\n' && t[end] != '\r') ++end;
  line.end = end;
  line.next = end;
  // CR followed by LF is one line end; LF followed by CR is two, and the CR ends an empty line of
  // its own.
  if (line.next < t.size() && t[line.next] == '\r') ++line.next;
  if (line.next < t.size() && t[line.next] == '\n') ++line.next;

  const qsizetype first = skipBlanks(t, begin, end);
  if (first == end) {
    line.kind = Kind::Blank;
  } else if (t[first] == ';' || t[first] == '#') {
    line.kind = Kind::Comment;
  } else if (t[first] == '[') {
    // A header without its closing bracket is no header: it means nothing,
    // and the keys after it stay in the section before it.
    const qsizetype close = QByteArrayView(t).sliced(first, end - first).indexOf(']');
    if (close >= 0) {
      line.kind = Kind::Header;
      line.nameBegin = skipBlanks(t, first + 1, end);
      line.nameEnd = trimBlanksBefore(t, first + close, line.nameBegin);
    }
  } else {
    const qsizetype equals = QByteArrayView(t).sliced(first, end - first).indexOf('=');
    // A value of zero means the line begins with '=', so it has no key and stays Other.
    if (equals > 0) {
      line.kind = Kind::Entry;
      line.nameBegin = first;
      line.nameEnd = trimBlanksBefore(t, first + equals, first);
      // For "key =" both value offsets end at `end`: an empty value that setValue still replaces
      // in place.
      line.valueBegin = skipBlanks(t, first + equals + 1, end);
      line.valueEnd = trimBlanksBefore(t, end, line.valueBegin);
    }
  }
  return line;
}

QByteArrayView IniDocument::nameOf(const Line& line) const {
  return QByteArrayView(text_).sliced(line.nameBegin, line.nameEnd - line.nameBegin);
}

std::optional<IniDocument::Line> IniDocument::findEntry(QByteArrayView section,
                                                        QByteArrayView key) const {
  // Before the first header, only the empty section is current.
  bool inSection = section.isEmpty();
  for (qsizetype at = firstLine(); at < text_.size();) {
    const Line line = lineAt(at);
    if (line.kind == Kind::Header) {
      // Each header decides afresh, so a section that appears again is searched again.
      inSection = sameName(nameOf(line), section);
    } else if (inSection && line.kind == Kind::Entry && sameName(nameOf(line), key)) {
      return line;
    }
    at = line.next;
  }
  return std::nullopt;
}

std::optional<QByteArray> IniDocument::value(QByteArrayView section, QByteArrayView key) const {
  const std::optional<Line> line = findEntry(section, key);
  if (!line) return std::nullopt;
  return text_.mid(line->valueBegin, line->valueEnd - line->valueBegin);
}

QByteArray IniDocument::firstLineEnding() const {
  for (qsizetype at = firstLine(); at < text_.size();) {
    const Line line = lineAt(at);
    // The first line that has a line end supplies it; text with none falls back to LF.
    if (line.next > line.end) return text_.mid(line.end, line.next - line.end);
    at = line.next;
  }
  return QByteArrayLiteral("\n");
}

qsizetype IniDocument::insertLine(qsizetype at, QByteArrayView text) {
  QByteArray ending;
  if (at > firstLine() && text_[at - 1] == '\n') {
    ending = at - 1 > firstLine() && text_[at - 2] == '\r' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
  } else if (at > firstLine() && text_[at - 1] == '\r') {
    ending = QByteArrayLiteral("\r");
  } else {
    // The first line, or after a last line without a line end, which gets one.
    ending = firstLineEnding();
    // Example: inserting "b=2" at 3 in "a=1" first adds "\n", which gives "a=1\nb=2\n" and returns
    // 8.
    if (at > firstLine()) {
      text_.insert(at, ending);
      at += ending.size();
    }
  }
  const QByteArray line = text.toByteArray() + ending;
  text_.insert(at, line);
  return at + line.size();
}

void IniDocument::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
  if (const std::optional<Line> line = findEntry(section, key)) {
    // Only the trimmed value bytes change, so "k = 1 " becomes "k = 2 " with its blanks and key
    // case kept.
    text_.replace(line->valueBegin, line->valueEnd - line->valueBegin, value.toByteArray());
    return;
  }
  const QByteArray entry = key.toByteArray() + '=' + value.toByteArray();

  // The first block of the section, from its header to the next header;
  // the entry goes after its last line that says something: comments and
  // blank lines before the next header usually belong to what follows.
  qsizetype after = -1;  // where the line after that one starts
  bool found = section.isEmpty();
  bool lastIsBlank = false;
  // For the empty section the block starts at the top, so if no entry stands before the first
  // header, the new entry becomes the first line.
  if (found) after = firstLine();
  for (qsizetype at = firstLine(); at < text_.size();) {
    const Line line = lineAt(at);
    // This is read only when no section matched; the loop then runs to the end, so this holds for
    // the last line.
    lastIsBlank = line.kind == Kind::Blank;
    if (line.kind == Kind::Header) {
      // The loop stops at the header after the first matching block, so a repeated section never
      // receives the entry.
      if (found) break;
      if (sameName(nameOf(line), section)) {
        found = true;
        after = line.next;
      }
    } else if (found && line.kind != Kind::Blank && line.kind != Kind::Comment) {
      after = line.next;
    }
    at = line.next;
  }
  if (found) {
    insertLine(after, entry);
    return;
  }
  qsizetype at = text_.size();
  // A blank line goes before the new section unless the text is empty or already ends blank: "a=1"
  // becomes "a=1\n\n[s]\nk=v\n".
  if (at > firstLine() && !lastIsBlank) at = insertLine(at, {});
  at = insertLine(at, '[' + section.toByteArray() + ']');
  insertLine(at, entry);
}
