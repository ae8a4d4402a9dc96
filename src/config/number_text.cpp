/*
 * Turns doubles into text and text into numbers for the configuration file. formatGeneral gets its
 * digits from to_chars in scientific form. It splits that into a sign, a digit string and an
 * exponent, then lays them out in plain or E notation with the chosen separator. The parsers trim
 * the text and read an optional sign with takeSign. parseInteger builds the magnitude in 64 bits.
 * parseFloat rebuilds the text as C-locale ASCII and hands it to from_chars, so the result never
 * depends on the process locale.
 */
#include "config/number_text.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

NumberFormat NumberFormat::system() {
  const QLocale locale = QLocale::system();
  NumberFormat format;
  // Qt 6 returns these as strings; every locale Qt knows uses a single character.
  const QString decimal = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  // An empty separator keeps the defaults, '.' and ','.
  if (!decimal.isEmpty()) format.decimalSeparator = decimal.front();
  if (!group.isEmpty()) format.thousandSeparator = group.front();
  return format;
}

QString formatGeneral(double value, int significantDigits, const NumberFormat& format) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  // Negative zero also compares equal to 0, so it is written as "0" with no sign.
  if (value == 0) return QStringLiteral("0");
  // A double carries no more than 17 meaningful digits.
  const int digits = std::clamp(significantDigits, 1, 17);

  // to_chars ignores the C locale, which Qt sets from the environment.
  char buffer[64];
  // A precision of digits-1 after the point gives exactly `digits` significant digits, rounded:
  // 1234.5678 with 6 gives "1.23457e+03".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, digits - 1);
  const std::string text(buffer, result.ptr);  // "-d.ddde+XX"
  const bool negative = text.front() == '-';
  const std::size_t ePos = text.find('e');
  std::string mantissa;
  for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
    if (text[i] != '.') mantissa += text[i];
  const int exponent = std::stoi(text.substr(ePos + 1));
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int count = static_cast<int>(mantissa.size());

  QString out;
  if (negative) out += QLatin1Char('-');
  const auto appendDigits = [&out, &mantissa](int from, int to) {
    for (int i = from; i < to; ++i) out += QLatin1Char(mantissa[static_cast<std::size_t>(i)]);
  };

  // With 6 digits, 1.5e40 has exponent 40 >= 6 and gives "1.5E40", and 2e-6 has exponent -6 < -5
  // and gives "2E-6". QString::number writes the exponent with no plus sign and no padding.
  if (exponent >= digits || exponent < -5) {
    appendDigits(0, 1);
    if (count > 1) {
      out += format.decimalSeparator;
      appendDigits(1, count);
    }
    out += QLatin1Char('E');
    out += QString::number(exponent);
    return out;
  }
  // 0.00123 has mantissa "123" and exponent -3, so it gives "0." then two zeros then "123", that
  // is "0.00123".
  if (exponent < 0) {
    out += QLatin1Char('0');
    out += format.decimalSeparator;
    out += QString(-exponent - 1, QLatin1Char('0'));
    appendDigits(0, count);
    return out;
  }
  // 1234.5678 with 6 digits has mantissa "123457" and 4 integer digits, giving "1234.57". 1e5 has
  // mantissa "1", so five zeros are padded, giving "100000".
  const int integerDigits = exponent + 1;
  appendDigits(0, std::min(count, integerDigits));
  if (count < integerDigits) out += QString(integerDigits - count, QLatin1Char('0'));
  if (count > integerDigits) {
    out += format.decimalSeparator;
    appendDigits(integerDigits, count);
  }
  return out;
}

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Steps over an optional leading sign; true when it is a minus.
bool takeSign(const QString& text, qsizetype& i) {
  if (i >= text.size() || (text[i] != QLatin1Char('+') && text[i] != QLatin1Char('-'))) return false;
  return text[i++] == QLatin1Char('-');
}

}  // namespace

std::optional<int32_t> parseInteger(const QString& text) {
  const QString trimmed = text.trimmed();
  qsizetype i = 0;
  const bool negative = takeSign(trimmed, i);
  // An empty text, or a sign alone, is not a number.
  if (i == trimmed.size()) return std::nullopt;
  // The limit is 2^31 = 2147483648, so "-2147483648" is accepted while the same magnitude without
  // a minus is refused at the end.
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (; i < trimmed.size(); ++i) {
    if (!isDigit(trimmed[i])) return std::nullopt;
    magnitude = magnitude * 10 + (trimmed[i].unicode() - u'0');
    // The check comes after each digit, so the magnitude stays below 10 × 2^31 + 10 and never
    // overflows int64.
    if (magnitude > limit) return std::nullopt;  // stops long digit runs early
  }
  if (negative) return static_cast<int32_t>(-magnitude);
  if (magnitude == limit) return std::nullopt;
  return static_cast<int32_t>(magnitude);
}

std::optional<double> parseFloat(const QString& text, const NumberFormat& format) {
  const QString trimmed = text.trimmed();
  qsizetype i = 0;
  const bool negative = takeSign(trimmed, i);

  // The texts the writer gives a value that is not finite.
  const QStringView rest = QStringView(trimmed).mid(i);
  if (rest.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0)
    return std::numeric_limits<double>::quiet_NaN();
  if (rest.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0 ||
      rest.compare(QLatin1String("infinity"), Qt::CaseInsensitive) == 0)
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();

  // Rebuilt in the C form so from_chars can convert it.
  std::string ascii;
  ascii.reserve(static_cast<std::size_t>(trimmed.size()) + 1);
  if (negative) ascii += '-';
  int mantissaDigits = 0;
  for (; i < trimmed.size() && isDigit(trimmed[i]); ++i, ++mantissaDigits)
    ascii += static_cast<char>(trimmed[i].unicode());
  if (i < trimmed.size()) {
    const QChar c = trimmed[i];
    // A ',' is taken as the decimal point, so "1,234.5" reads "1.234" and then stops at the second
    // point; the check on leftover text turns it into nullopt.
    if (c == QLatin1Char('.') || c == QLatin1Char(',') || c == format.decimalSeparator) {
      ascii += '.';
      for (++i; i < trimmed.size() && isDigit(trimmed[i]); ++i, ++mantissaDigits)
        ascii += static_cast<char>(trimmed[i].unicode());
    }
  }
  // A text with no digit before or after the separator, such as "." or "e5", is refused before
  // from_chars sees it.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < trimmed.size() && (trimmed[i] == QLatin1Char('e') || trimmed[i] == QLatin1Char('E'))) {
    ascii += 'e';
    ++i;
    if (i < trimmed.size() && (trimmed[i] == QLatin1Char('+') || trimmed[i] == QLatin1Char('-')))
      ascii += static_cast<char>(trimmed[i++].unicode());
    int exponentDigits = 0;
    for (; i < trimmed.size() && isDigit(trimmed[i]); ++i, ++exponentDigits)
      ascii += static_cast<char>(trimmed[i].unicode());
    if (exponentDigits == 0) return std::nullopt;
  }
  // Anything left over is refused, such as a second separator, a trailing letter or inner blanks.
  if (i != trimmed.size()) return std::nullopt;

  double value = 0;
  const char* end = ascii.data() + ascii.size();
  const auto result = std::from_chars(ascii.data(), end, value, std::chars_format::general);
  // from_chars reports a magnitude too large for a double, such as "1e400", through ec, which
  // gives nullopt here.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}
