/*
 * Checks how doubles become text for the screen, for the wire and for byte sizes, mostly through
 * tables of a value and its expected string. The formatters differ in whether they pad to two
 * digits and whether they group thousands. Some rules recur across the tables: halves round away
 * from zero, a value that rounds to zero loses its minus sign, and NaN reads as zero.
 */
#include "utilities/numbers/number_format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct FormatCase {
    double value;
    const char* expected;
};

const QString nbsp = QString(QChar(u'\u00A0'));

// Group separators are non-breaking spaces, which look like ordinary blanks in source, so the
// tables write them as underscores. An ordinary blank in an expected text stays an ordinary blank.
QString grouped(const char* text)
{
    return QString::fromUtf8(text).replace(u'_', nbsp);
}

void expectAll(const NumberFormat& format, std::initializer_list<FormatCase> cases)
{
    for (const FormatCase& c : cases)
        EXPECT_EQ(format.format(c.value), grouped(c.expected)) << "value " << c.value;
}

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(NumberFormat, UpToFourDigitsWithoutGrouping)
{
    // Up to four digits are kept and trailing zeros dropped. -0.00004 rounds to zero and loses its
    // sign, while -0.00005 is a half at the fourth digit and goes away from zero to -0.0001.
    expectAll(numberFormatter1,
        {
            {1.005, "1.005"},
            {0.5, "0.5"},
            {-0.004, "-0.004"},
            {-0.00004, "0"},
            {-0.00005, "-0.0001"},
            {1234567.5, "1234567.5"},
            {1.1 / 100, "0.011"},
            {0.1 + 0.2, "0.3"},
            {2.00005, "2.0001"},
            {1.23456789, "1.2346"},
            {1e20, "100000000000000000000"},
            {1e-20, "0"},
            {-0.0, "0"},
            {notANumber, "0"},
            {infinity, "0"},
        });
}

TEST(NumberFormat, ExactlyTwoDigitsWithoutGrouping)
{
    // Rounding follows the decimal number as written: the double nearest to 1.005 lies slightly
    // below it, and rounding that binary value would give 1.00 instead of 1.01. 9.995 carries
    // through to 10.00.
    expectAll(numberFormatter2,
        {
            {1.005, "1.01"},
            {2.675, "2.68"},
            {0.5, "0.50"},
            {-0.004, "0.00"},
            {-0.005, "-0.01"},
            {1234567.5, "1234567.50"},
            {1.1 / 100, "0.01"},
            {9.995, "10.00"},
            {1e20, "100000000000000000000.00"},
            {notANumber, "0.00"},
        });
}

TEST(NumberFormat, PricesGroupFromOneThousand)
{
    // Grouping looks at the rounded value: 999.99995 becomes 1000 at four digits and so gets a
    // separator, while 999.9999 stays below one thousand and gets none.
    expectAll(currencyFormatter,
        {
            {1234567.5, "1_234_567.5"},
            {999.9999, "999.9999"},
            {999.99995, "1_000"},
            {1000, "1_000"},
            {123456, "123_456"},
            {-1234.5678, "-1_234.5678"},
            {100, "100"},
            {0.00004, "0"},
        });
}

TEST(NumberFormat, PayableAmountsHaveTwoDigitsAndGrouping)
{
    // -1500.125 is exact in binary and thus a true tie; it goes away from zero to .13, where
    // rounding halves to even would give .12.
    expectAll(currencyForPayFormatter,
        {
            {1234567.5, "1_234_567.50"},
            {1.005, "1.01"},
            {-0.004, "0.00"},
            {0, "0.00"},
            {-1500.125, "-1_500.13"},
            {1e15, "1_000_000_000_000_000.00"},
        });
}

TEST(NumberFormat, AmountsCarryTheirCurrencyStraightAfterUnlessAGapIsAsked)
{
    const QString bgn = QStringLiteral("BGN");
    const QString lv = QString::fromUtf8("лв.");
    const struct {
        double value;
        const NumberFormat& format;
        const QString& currency;
        CurrencyGap gap;
        const char* expected;
    } cases[] = {
        {12, currencyFormatter, bgn, CurrencyGap::None, "12BGN"},
        {14.4, currencyFormatter, bgn, CurrencyGap::None, "14.4BGN"},
        {1234.56789, currencyFormatter, lv, CurrencyGap::None, "1_234.5679лв."},
        {3.5, currencyForPayFormatter, bgn, CurrencyGap::None, "3.50BGN"},
        {-1500.125, currencyForPayFormatter, lv, CurrencyGap::None, "-1_500.13лв."},
        {1234.5, numberFormatter1, bgn, CurrencyGap::None, "1234.5BGN"},
        {1234.5, numberFormatter2, bgn, CurrencyGap::None, "1234.50BGN"},
        {notANumber, currencyForPayFormatter, bgn, CurrencyGap::None, "0.00BGN"},
        {12.5, currencyFormatter, bgn, CurrencyGap::Blank, "12.5 BGN"},
        {1000, currencyForPayFormatter, lv, CurrencyGap::Blank, "1_000.00 лв."},
    };
    // CurrencyGap::Blank puts an ordinary space before the currency, unlike the non-breaking one
    // between the thousands.
    for (const auto& c : cases)
        EXPECT_EQ(amountWithCurrency(c.value, c.format, c.currency, c.gap), grouped(c.expected)) << "value " << c.value;
    // Texts shown as the server sent them keep their form; a missing one leaves the label alone.
    EXPECT_EQ(amountWithCurrency(QStringLiteral("1 250.00"), bgn), QStringLiteral("1 250.00BGN"));
    EXPECT_EQ(amountWithCurrency(QString(), bgn), bgn);
    EXPECT_EQ(amountWithCurrency(QStringLiteral("40"), lv, CurrencyGap::Blank), QString::fromUtf8("40 лв."));
}

TEST(NumberFormat, WireNumbersKeepFifteenDigitsAndNoExponent)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is really 0.30000000000000004 and
    // goes out as 0.3. Leading zeros do not count towards the fifteen, so 1.5e-7 is written out in
    // full.
    const FormatCase cases[] = {
        {1.1 / 100, "0.011"},
        {0.1 + 0.2, "0.3"},
        {123.456, "123.456"},
        {100, "100"},
        {-2.5, "-2.5"},
        {1.5e-7, "0.00000015"},
        {1e21, "1000000000000000000000"},
        {1.0 / 3, "0.333333333333333"},
        {-0.0, "0"},
        {notANumber, "0"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(wireNumber(c.value), QString::fromLatin1(c.expected)) << "value " << c.value;
}

TEST(NumberFormat, RoundDecimalMatchesTheShownValue)
{
    EXPECT_EQ(roundDecimal(1.005, 2), 1.01);
    EXPECT_EQ(roundDecimal(-0.004, 2), 0.0);
    // Needed beside the comparison above, because -0.0 equals 0.0 and a leftover minus sign would
    // pass unnoticed there.
    EXPECT_FALSE(std::signbit(roundDecimal(-0.004, 2)));
    EXPECT_EQ(roundDecimal(1.1 / 100 * 100, 2), 1.1);
}

TEST(NumberFormat, ByteSizes)
{
    const double kb = 1024;
    // The unit is chosen before rounding: 1024 * 1024 - 1 bytes is 1023.999 kb, shown as 1024.00
    // kb and not as the next unit. PB is the last unit, so 1024 to the sixth power stays at
    // 1024.00 PB.
    const struct {
        double bytes;
        const char* expected;
    } cases[] = {
        {kb - 1, "1023.00 bytes"},
        {kb, "1.00 kb"},
        {kb * 1.5, "1.50 kb"},
        {kb * kb - 1, "1024.00 kb"},
        {5 * kb * kb * kb, "5.00 GB"},
        {0, "0.00 bytes"},
        {std::pow(kb, 6), "1024.00 PB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertBytes(c.bytes), QString::fromLatin1(c.expected)) << "bytes " << c.bytes;
    // With false as the second argument the number is still scaled, but its unit is left off.
    EXPECT_EQ(convertBytes(kb * 1.5, false), QStringLiteral("1.50"));
}
