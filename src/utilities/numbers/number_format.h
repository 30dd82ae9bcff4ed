// Shown and sent numbers: the four shared formatters, an amount with its currency, the wire form of a number and
// the byte-size text.
#pragma once

#include <QString>

// A decimal format. Every value is first taken to 15 significant digits, so that 1.1 / 100 is 0.011, and is then
// rounded half away from zero on that decimal value. The text never holds an exponent, "-0", "nan" or "inf".
struct NumberFormat {
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
    bool grouping = false; // a no-break space between groups of three digits from 1 000 up

    QString format(double value) const;
};

// Quantities and plain numbers: up to 4 fraction digits, no grouping.
inline constexpr NumberFormat numberFormatter1{0, 4, false};
// Plain numbers rounded to money: exactly 2 fraction digits, no grouping.
inline constexpr NumberFormat numberFormatter2{2, 2, false};
// Prices: up to 4 fraction digits, grouped.
inline constexpr NumberFormat currencyFormatter{0, 4, true};
// Payable amounts: exactly 2 fraction digits, grouped.
inline constexpr NumberFormat currencyForPayFormatter{2, 2, true};

// Whether a blank stands between an amount and its currency label. Amounts are written with the label straight
// after the number; a few texts (the debt list's amounts) put a blank between.
enum class CurrencyGap { None, Blank };

// The one way an amount and its currency label are joined: "12.5BGN", or "12.5 BGN" with a blank.
QString amountWithCurrency(const QString& amount, const QString& currency, CurrencyGap gap = CurrencyGap::None);
// The amount written in `format` (a plain number, a price, or money with two or four digits), then its currency.
QString amountWithCurrency(
    double value, const NumberFormat& format, const QString& currency, CurrencyGap gap = CurrencyGap::None);

// A number for a request field: 15 significant digits, no trailing zeros, no exponent, no grouping.
QString wireNumber(double value);

// Rounds to the given fraction digits as the formatters do, for comparing and summing money.
double roundDecimal(double value, int fractionDigits);

// A byte count as "1.50 kb": the largest 1024-based unit that fits, exactly two decimals, and with `withUnit`
// a blank and one of "bytes", "kb", "MB", "GB", "TB", "PB". Counts below 1 give 0 bytes; counts beyond the last
// unit stay in petabytes.
QString convertBytes(double bytes, bool withUnit = true);
