// Reading and writing the decimal texts that document lines and number inputs hold.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

// The stored text of a value its writer does not have yet; readers compare with it, never parse it.
inline const QString nullText = QStringLiteral("null");

// A plain decimal: an optional leading "-", digits, and at most one "." with digits on at least one side of it.
// Anything else (blanks, exponents, grouping, a second point, a comma) is not a number.
std::optional<double> parseDecimal(std::string_view text);
std::optional<double> parseDecimal(QStringView text);
// A number from a server answer or a stored record read by the same rule, with `fallback` where the text is none.
double decimalOr(std::string_view text, double fallback = 0);
double decimalOr(QStringView text, double fallback = 0);
// Whether a figure of an answer can be taken: a plain decimal, or "null" for one the server does not have yet.
bool readableFigure(std::string_view text);
// Whether a plain decimal carries more than 15 significant digits, more than an amount keeps.
bool beyondSignificantDigits(std::string_view text);

// A stored or sent amount: 15 significant digits, "." as separator, no exponent, never "-0".
QString decimalText(double value);

// The value as shown, sent and compared: taken to 15 significant digits; not-a-number stays not-a-number.
double significantValue(double value);

// A + b, decimal-exact for operands of up to 15 significant digits: 0.1 + 1 - 1 - 0.1 is exactly 0.
double decimalSum(double a, double b);
