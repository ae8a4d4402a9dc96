#pragma once
// The text of an INI file as its lines, exactly as they stand. Reading finds
// a key's value; writing changes only the line of the key it writes (or adds
// one), so comments, blank lines, lines that are no key=value, other sections
// and unknown keys come back byte for byte, line ends included.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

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
  // blank line, at the end. New lines end as the file's first line does.
  // `value` holds no line break.
  void setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

  QByteArray text() const;

 private:
  enum class Kind { Blank, Comment, Header, Entry, Other };
  struct Line {
    QByteArray text;    // without its line end
    QByteArray ending;  // "\r\n", "\n", "\r", or empty on a last line without one
    Kind kind = Kind::Other;
    QByteArray name;    // the section of a header, the key of an entry
    qsizetype valueBegin = 0, valueEnd = 0;  // the value's place in `text`
  };

  static Line parseLine(QByteArray text, QByteArray ending);
  // The line index of the key's first entry, or -1.
  qsizetype findEntry(QByteArrayView section, QByteArrayView key) const;
  QByteArray newLineEnding() const;
  void insertLine(qsizetype index, const QByteArray& text);

  QByteArray signature_;  // the byte order mark, when the text began with one
  QList<Line> lines_;
};
