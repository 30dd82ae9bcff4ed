// The shown amounts of a sales document: one line's price, net price, discount and total, and the document's
// net sum, VAT and extra amount. Plain functions of their arguments and of one account switch.
#pragma once

#include "documents/pricing_switches.h"

#include <QString>
#include <cmath>
#include <optional>
#include <pugixml.hpp>

struct LineAmounts {
    QString quantity; // up to 4 decimals, no grouping
    QString measureUnit; // as passed
    double price = 0; // the shown price: the list price, or the standard price above it
    double discountPrice = 0; // the net price of one unit after every discount
    QString discountDirection; // "-" below the price, "+" above it, empty when equal
    QString discountPercent; // the distance from the price in percent, up to 4 decimals; "0" when equal
    double total = 0; // quantity x net price, unrounded

    // A line not priced yet has no total: the document's sums leave it out, and so does its row.
    bool priced() const { return std::isfinite(total); }
};

// `discount` and `specificDiscount` are fractions of 1 (0.1 is 10 percent). A net price that is not a number
// (a line not priced yet) carries through to the net price and the total. Only `keepListPrice` is read.
LineAmounts calculateLineQuantitiesAndPrices(double quantity, const QString& measureUnit, double price,
    double standardPrice, double discount, double specificDiscount, std::optional<double> netPrice,
    PricingSwitches switches);

// The amounts of a stored product or bonus line, read as the document's sums read it, so that its row shows the
// total the sums add. A line whose net price `d` holds "null" is not priced: it has no net price and no total.
LineAmounts storedLineAmounts(pugi::xml_node line, const QString& measureUnit, PricingSwitches switches);

// A stored promo package line as its row shows it: its quantity, its unit text `mu`, its net price `d` and its
// stored total `t`, the figure the sums add.
LineAmounts packageLineAmounts(pugi::xml_node package);

// How a line's figures are shown: "2.5 kg x 12.5BGN(-14.5%) = 32.0625BGN", the price and the total in the price
// format with the currency straight after them, the direction and percent only when the net price differs from the
// price. A line not priced yet shows its quantity and unit alone ("2.5 kg"): no figure that the sums do not hold.
QString lineAmountsText(const LineAmounts& amounts, const QString& currency);

struct OrderTotals {
    double linesSubTotal = 0; // rounded to 2 decimals
    double subTotal = 0; // the gross total / 1.2, rounded to 2 decimals
    double vat = 0; // gross total - sub total
    QString extraAmountDirection; // "-" a discount, "+" a surcharge, empty for none
    double extraAmountPercent = 0; // of the lines' subtotal, to a whole number, halves upwards
    double extraAmountPrice = 0;
    double total = 0; // the gross total as passed
};

OrderTotals calculateOrderTotalAmount(double linesSubTotal, double grossTotal);

// The gross total of an open document: its lines' subtotal less or plus its stored extra amount, with VAT.
double documentGrossTotal(double linesSubTotal, const QString& extraAmountDirection, double extraAmountPrice);

// The net sum of a document's lines: product lines (and bonus lines when asked) as the line list prices them,
// plus the promo packages' totals. A line not priced yet counts as 0 and is counted apart.
struct LinesSubTotal {
    double amount = 0;
    int unpricedLines = 0;
};
LinesSubTotal documentLinesSubTotal(const pugi::xml_document& items, PricingSwitches switches, bool withBonusLines);
