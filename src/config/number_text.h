#pragma once
// Number text of the configuration file: integers in plain decimal, the pixel
// ratio in the general float format with the regional decimal separator.
#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

struct NumberFormat {
  QChar decimalSeparator = QLatin1Char('.');
  QChar thousandSeparator = QLatin1Char(',');
  // The user's regional format (LC_NUMERIC as Qt reports it).
  static NumberFormat system();
};

// At most `significantDigits` significant digits, trailing zeros dropped,
// plain notation while the integer part fits in the digits and the value is
// not below 1e-5, exponent form ("1.5E40", "2E-6") otherwise. Never a
// thousands separator. Non-finite values give "NAN", "INF", "-INF".
QString formatGeneral(double value, int significantDigits, const NumberFormat& format);

// Optional sign and decimal digits within 32 bits, blanks around allowed.
std::optional<int32_t> parseInteger(const QString& text);

// Accepts '.', ',' or the regional separator as the decimal point (the writer
// never writes a thousands separator, so either is unambiguous), an optional
// sign, an exponent, and the "NAN"/"INF" texts that formatGeneral writes.
// Anything else, and a finite text beyond the range of double, gives nullopt.
std::optional<double> parseFloat(const QString& text, const NumberFormat& format);
