#pragma once
// The text of an INI file, kept as its bytes: lines are found in them when a
// key is read or written, so a text costs its own size and no more. Writing
// changes only the line of the key it writes (or adds one), so comments,
// blank lines, lines that are no key=value, other sections and unknown keys
// come back byte for byte, line ends included.
#include <QByteArray>
#include <QByteArrayView>

#include <optional>

class IniDocument {
 public:
  // Any bytes: each line is read as a header "[name]", a comment (";" or
  // "#" first), or "key=value" with blanks around key and value dropped;
  // anything else is kept but means nothing. Lines end at CR LF, LF or CR.
  // A UTF-8 byte order mark before the text is a signature, not text.
  explicit IniDocument(const QByteArray& text = {});

  // Section and key names match without regard to ASCII case; keys before
  // the first header belong to the section "". A section given twice is one
  // section, and a key given twice reads its first value.
  std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;

  // Replaces the value of the key's first line, keeping the rest of that
  // line; or adds "key=value" after the last line of the section's first
  // block that is neither blank nor a comment; or adds the section, after a
  // blank line, at the end. A new line ends as the line it follows, so no
  // line end written joins the one after it (a lone CR before a blank LF
  // line would read as one CR LF); after a last line without a line end,
  // both end as the file's first line does. `value` holds no line break.
  void setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

  const QByteArray& text() const { return text_; }

 private:
  enum class Kind { Blank, Comment, Header, Entry, Other };
  // A line as places in the text: its own bytes [begin, end), then its line
  // end up to `next`, where the following line begins.
  struct Line {
    qsizetype begin = 0, end = 0, next = 0;
    Kind kind = Kind::Other;
    qsizetype nameBegin = 0, nameEnd = 0;    // the section of a header, the key of an entry
    qsizetype valueBegin = 0, valueEnd = 0;  // the value of an entry
  };

  qsizetype firstLine() const;
  Line lineAt(qsizetype begin) const;
  QByteArrayView nameOf(const Line& line) const;
  // The key's first entry, if any.
  std::optional<Line> findEntry(QByteArrayView section, QByteArrayView key) const;
  QByteArray firstLineEnding() const;
  // Adds `text` as a line at `at`, the start of a line or the end of the
  // text; returns where the line after it starts.
  qsizetype insertLine(qsizetype at, QByteArrayView text);

  QByteArray text_;
};
