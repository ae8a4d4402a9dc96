/*
 * Tests the conversion between numbers and text in both directions. formatGeneral writes a double
 * with a chosen count of significant digits and a given decimal separator, parseInteger accepts
 * only a whole decimal that fits in 32 bits, and parseFloat reads a decimal with either '.' or ','
 * plus an optional sign and exponent. The round-trip test ties these together: a float written at
 * 15 digits under either format reads back as the same float under either format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/number_text.h"
#include "test_support.h"

namespace {

// One value with its digit count, and the text expected under each separator.
struct FormatCase {
  double value;
  int digits;
  const char* point;  // with '.' as decimal separator
  const char* comma;  // with ','
};

// Output stays plain until the digits cannot hold the value, then switches to an exponent with an
// uppercase E and no plus sign or padding: 123456789012345 stays plain but 1e15 becomes 1E15, and
// 0.00001 stays plain but 0.000001 becomes 1E-6. Trailing zeros are dropped, −0 prints as 0, and
// the non-finite values print as NAN, INF and -INF.
TEST(NumberFormatGeneral, PlainUntilTheDigitsCannotHoldTheValue) {
  const FormatCase cases[] = {
      {static_cast<double>(1600.0f / 250.0f), 15, "6.40000009536743", "6,40000009536743"},
      {static_cast<double>(1600.0f / 250.0f), 10, "6.400000095", "6,400000095"},
      {static_cast<double>(static_cast<float>(1920.0 / 550.0)), 10, "3.4909091", "3,4909091"},
      {2500, 15, "2500", "2500"},
      {1234567.5, 15, "1234567.5", "1234567,5"},  // never a thousands separator
      {0, 15, "0", "0"},
      {-0.0, 15, "0", "0"},
      {-3, 15, "-3", "-3"},
      {0.1 + 0.2, 15, "0.3", "0,3"},
      {999.9999999999999, 15, "1000", "1000"},   // rounding carries into a new digit
      {123456789012345.0, 15, "123456789012345", "123456789012345"},
      {1e15, 15, "1E15", "1E15"},
      {1.5e40, 15, "1.5E40", "1,5E40"},
      {0.00001, 15, "0.00001", "0,00001"},
      {0.000012345, 15, "0.000012345", "0,000012345"},
      {0.000001, 15, "1E-6", "1E-6"},
      {-2.5e-7, 15, "-2.5E-7", "-2,5E-7"},
      {std::numeric_limits<double>::quiet_NaN(), 15, "NAN", "NAN"},
      {std::numeric_limits<double>::infinity(), 15, "INF", "INF"},
      {-std::numeric_limits<double>::infinity(), 15, "-INF", "-INF"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.point);
    EXPECT_EQ(formatGeneral(c.value, c.digits, kPoint), QString::fromLatin1(c.point));
    EXPECT_EQ(formatGeneral(c.value, c.digits, kComma), QString::fromLatin1(c.comma));
  }
}

// An optional sign, surrounding whitespace and leading zeros are accepted. Anything else is
// rejected, including hex, exponents, fractions and values outside the int32 range; 4294967296
// must be rejected rather than wrapped.
TEST(NumberParseInteger, WholeDecimalWithin32BitsOnly) {
  const struct {
    const char* text;
    std::optional<int32_t> expected;
  } cases[] = {
      {"0", 0},
      {"1920", 1920},
      {"+5", 5},
      {"-5", -5},
      {"  42\t", 42},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"++5", std::nullopt},
      {"- 5", std::nullopt},
      {"4 2", std::nullopt},
      {"12abc", std::nullopt},
      {"abc", std::nullopt},
      {"0x10", std::nullopt},
      {"$10", std::nullopt},
      {"1e3", std::nullopt},
      {"1.5", std::nullopt},
      {"1,5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"4294967296", std::nullopt},  // wraps to 0 in 32 bits
      {"99999999999999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseInteger(QString::fromLatin1(c.text)), c.expected);
  }
  // Only ASCII digits count, so a digit from another script is rejected.
  EXPECT_EQ(parseInteger(QStringLiteral("\u0663")), std::nullopt);  // an Arabic-Indic digit
}

// Each text must parse to the same value under both kPoint and kComma, so '.' and ',' are each
// read as a decimal point whichever format is given.
TEST(NumberParseFloat, EitherSeparatorSignAndExponent) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"6.40000009536743", 6.40000009536743},
      {"6,40000009536743", 6.40000009536743},
      {"3.4909091", 3.4909091},
      {"-3", -3},
      {"+2.5", 2.5},
      {"  3,5  ", 3.5},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"1E40", 1e40},
      {"1,5E-6", 1.5e-6},
      {"2.5e+2", 250},
      {"1.234", 1.234},  // a point is a decimal point even where it groups thousands
      {"0", 0},
  };
  for (const auto& c : cases) {
    for (const NumberFormat& format : {kPoint, kComma}) {
      SCOPED_TRACE(std::string(c.text) + " with " + format.decimalSeparator.toLatin1());
      const std::optional<double> value = parseFloat(QString::fromLatin1(c.text), format);
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, c.expected);
    }
  }
}

// nan, inf and Infinity, in any case and with a sign, parse to non-finite values rather than
// failing.
TEST(NumberParseFloat, NonFiniteTextsAreNumbers) {
  for (const NumberFormat& format : {kPoint, kComma}) {
    EXPECT_TRUE(std::isnan(parseFloat(QStringLiteral("nan"), format).value()));
    EXPECT_TRUE(std::isnan(parseFloat(QStringLiteral("NAN"), format).value()));
    EXPECT_EQ(parseFloat(QStringLiteral("inf"), format), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseFloat(QStringLiteral("+Infinity"), format), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseFloat(QStringLiteral("-INF"), format), -std::numeric_limits<double>::infinity());
  }
}

// Rejected texts include grouped digits, trailing text, incomplete exponents, a 'd' exponent,
// doubled signs, partial words and 1e400, which exceeds the double range.
TEST(NumberParseFloat, RejectsWhatIsNotOneNumber) {
  const char* cases[] = {
      "", " ", "-", ".", ",", "abc", "6.4abc", "1.234,5", "1,234,567", "1 234", "1.5.",
      "0x10", "$10", "1e", "1e+", "e5", "1d3", "--1", "+-1", "nanx", "infinit", "1e400",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parseFloat(QString::fromLatin1(text), kPoint), std::nullopt);
    EXPECT_EQ(parseFloat(QString::fromLatin1(text), kComma), std::nullopt);
  }
  // Grouping with a no-break space is rejected in the same way.
  EXPECT_EQ(parseFloat(QStringLiteral("1\u00a0234"), kComma), std::nullopt);
}

// A format built from other characters reads and writes U+066B as the decimal separator between 6
// and 4.
TEST(NumberParseFloat, RegionalSeparatorOfAnotherKind) {
  const NumberFormat arabic{QChar(0x066B), QChar(0x066C)};
  EXPECT_EQ(parseFloat(QStringLiteral("6\u066B4"), arabic), 6.4);
  EXPECT_EQ(formatGeneral(6.4, 15, arabic), QStringLiteral("6\u066B4"));
}

// 15 digits hold every float, so a saved ratio reloads as the same float
// whatever the separators of the two sessions.
TEST(NumberRoundTrip, SavedFloatReloadsExactly) {
  const float values[] = {6.4f, static_cast<float>(1920.0 / 550.0), 0.1f, 1e-7f, 12345.678f,
                          std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                          -3.0f};
  for (float value : values) {
    for (const NumberFormat& writer : {kPoint, kComma}) {
      for (const NumberFormat& reader : {kPoint, kComma}) {
        // Each value is written under each writer's separator and then read under each reader's,
        // giving four pairings.
        const QString text = formatGeneral(static_cast<double>(value), 15, writer);
        SCOPED_TRACE(text.toStdString());
        const std::optional<double> read = parseFloat(text, reader);
        ASSERT_TRUE(read.has_value());
        // The comparison is made after narrowing back to float, so the 15-digit text only has to
        // land on the same float, not on the exact double.
        EXPECT_EQ(static_cast<float>(*read), value);
      }
    }
  }
}

}  // namespace
