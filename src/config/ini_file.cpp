#include "config/ini_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <SimpleIni.h>

#include <string>

struct IniFile::Document {
  CSimpleIniA ini;
  // SimpleIni keeps a comment only with the entry that follows it; the
  // comment lines after the last entry are kept here and written back last.
  QByteArray trailingComment;
};

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

struct Line {
  qsizetype begin;  // first character that is not a blank
  qsizetype end;    // the line end, exclusive
};

// SimpleIni steps over a UTF-8 byte order mark at the start of the text.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

QList<Line> splitLines(const QByteArray& data) {
  QList<Line> lines;
  qsizetype i = 0;
  while (i < data.size()) {
    qsizetype begin = i;
    if (i == 0 && data.startsWith(kByteOrderMark)) begin = sizeof kByteOrderMark - 1;
    while (begin < data.size() && isBlank(data[begin])) ++begin;
    qsizetype end = begin;
    while (end < data.size() && !isLineEnd(data[end])) ++end;
    lines.append({begin, end});
    i = end;
    if (i < data.size() && data[i] == '\r') ++i;
    if (i < data.size() && data[i] == '\n') ++i;
  }
  return lines;
}

bool isEmptyLine(const Line& line) { return line.begin == line.end; }
bool isCommentLine(const QByteArray& data, const Line& line) {
  return line.begin < line.end && (data[line.begin] == ';' || data[line.begin] == '#');
}

// SimpleIni takes a header without its closing bracket as the start of a
// section name that runs on into the following lines, and that name grows by
// a line on every save. Such a line is no header: turn it into a comment, so
// it is kept and the keys after it stay where they are.
QByteArray disarmOpenHeaders(const QByteArray& data) {
  QByteArray out;
  qsizetype copied = 0;
  bool changed = false;
  for (const Line& line : splitLines(data)) {
    if (line.begin == line.end || data[line.begin] != '[') continue;
    const QByteArray rest = data.mid(line.begin, line.end - line.begin);
    if (rest.contains(']')) continue;
    out.append(data.constData() + copied, line.begin - copied);
    out.append(';');
    copied = line.begin;
    changed = true;
  }
  if (!changed) return data;
  out.append(data.constData() + copied, data.size() - copied);
  return out;
}

// The comment lines that follow the last line SimpleIni keeps: the last entry,
// or the comment at the top of the file when there is no entry.
QByteArray trailingComment(const QByteArray& data) {
  const QList<Line> lines = splitLines(data);
  qsizetype start = 0;
  while (start < lines.size() && isEmptyLine(lines[start])) ++start;
  while (start < lines.size() && isCommentLine(data, lines[start])) ++start;
  for (qsizetype i = start; i < lines.size(); ++i)
    if (!isEmptyLine(lines[i]) && !isCommentLine(data, lines[i])) start = i + 1;

  qsizetype first = -1, last = -1;
  for (qsizetype i = start; i < lines.size(); ++i) {
    if (isCommentLine(data, lines[i])) {
      if (first < 0) first = i;
      last = i;
    }
  }
  if (first < 0) return {};
  QByteArray comment;
  for (qsizetype i = first; i <= last; ++i) {
    comment.append(data.constData() + lines[i].begin, lines[i].end - lines[i].begin);
    comment.append('\n');
  }
  return comment;
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

IniFile::IniFile() : document_(std::make_unique<Document>()) { document_->ini.SetSpaces(false); }

IniFile::IniFile(const QString& path) : IniFile() {
  path_ = path;
  load();
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
  IniFile ini;
  ini.parse(bytes);
  return ini;
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

void IniFile::load() {
  const QFileInfo info(path_);
  if (!info.exists()) return;
  if (info.isDir()) {
    unreadable_ = true;
    readError_ = QStringLiteral("it is a directory");
    return;
  }
  QFile file(path_);
  const auto unreadable = [&] {
    unreadable_ = true;
    readError_ = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
  };
  if (!file.open(QIODevice::ReadOnly)) return unreadable();
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return unreadable();
  parse(data);
}

void IniFile::parse(const QByteArray& data) {
  unreadable_ = true;
  // SimpleIni stops at a NUL byte; what follows it would be lost on the next save.
  if (data.contains('\0')) {
    readError_ = QStringLiteral("it is not a text file");
    return;
  }
  const QByteArray text = disarmOpenHeaders(data);
  // Multi-key while loading keeps every value of a key given twice, the first
  // one found first; the writes then update that first value.
  document_->ini.SetMultiKey(true);
  if (document_->ini.LoadData(text.constData(), static_cast<size_t>(text.size())) < 0) {
    document_->ini.Reset();
    readError_ = QStringLiteral("it could not be loaded");
    return;
  }
  document_->trailingComment = trailingComment(text);
  unreadable_ = false;
}

const char* IniFile::rawValue(const char* section, const char* key) const {
  return document_->ini.GetValue(section, key, nullptr);
}

int32_t IniFile::readInteger(const char* section, const char* key, int32_t def) const {
  const char* value = rawValue(section, key);
  if (!value) return def;
  return parseInteger(QString::fromUtf8(value)).value_or(def);
}

double IniFile::readFloat(const char* section, const char* key, double def,
                          const NumberFormat& format) const {
  const char* value = rawValue(section, key);
  if (!value) return def;
  return parseFloat(QString::fromUtf8(value), format).value_or(def);
}

void IniFile::writeInteger(const char* section, const char* key, int32_t value) {
  writeText(section, key, QByteArray::number(value));
}

void IniFile::writeFloat(const char* section, const char* key, double value,
                         const NumberFormat& format) {
  writeText(section, key, formatGeneral(value, 15, format).toUtf8());
}

void IniFile::writeText(const char* section, const char* key, const QByteArray& text) {
  CSimpleIniA& ini = document_->ini;
  // Without multi-key, SetValue replaces the first value in place instead of
  // adding another; with it, Save writes every value of a repeated key.
  ini.SetMultiKey(false);
  const SI_Error set = ini.SetValue(section, key, text.constData());
  ini.SetMultiKey(true);
  if (set < 0) writeError_ = QStringLiteral("out of memory");
}

std::optional<QByteArray> IniFile::toBytes() const {
  std::string out;
  if (document_->ini.Save(out, true) < 0) return std::nullopt;
  QByteArray bytes(out.data(), static_cast<qsizetype>(out.size()));
  // A key before every section whose name begins with the byte order mark
  // must not open the text: the next reading would drop the mark as a
  // signature and the key with it.
  if (!document_->ini.IsUnicode() && bytes.startsWith(kByteOrderMark)) bytes.prepend('\n');
  if (!document_->trailingComment.isEmpty()) {
    bytes += '\n';
    bytes += document_->trailingComment;
  }
  return bytes;
}

bool IniFile::save(QString* error) {
  const auto fail = [&](const QString& reason) {
    if (error) *error = QStringLiteral("Cannot write %1: %2").arg(fileName(path_), reason);
    return false;
  };
  if (path_.isEmpty()) {
    if (error) *error = QStringLiteral("Cannot write the settings: they belong to no file");
    return false;
  }
  // Saving over a file we could not read would wipe what it holds.
  if (unreadable_) return fail(readError_);
  if (!writeError_.isEmpty()) return fail(writeError_);
  const std::optional<QByteArray> out = toBytes();
  if (!out) return fail(QStringLiteral("the settings could not be converted"));

  // A temporary file beside it, renamed over the old one: a kill, a crash or
  // a full disk never leaves half a file. Where the directory is read-only
  // but the file is writable, the file is written in place instead.
  QSaveFile file(path_);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  if (file.write(*out) != out->size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return fail(reason);
  }
  if (!file.commit()) return fail(file.errorString());
  return true;
}
