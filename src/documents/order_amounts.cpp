/*
 * Computes the figures shown for order lines and for the whole document. Stored product and bonus
 * lines are read into plain numbers and priced by one shared rule, priceAndNet, which both the row
 * texts and the document sum go through, so the two agree. Package lines skip that rule and use
 * their stored total. Missing figures travel as not a number through the arithmetic and are caught
 * at the end, where a row hides its total and the sum counts the line as unpriced.
 */
#include "documents/order_amounts.h"

#include "core/state/document_templates.h"
#include "documents/decimal_text.h"
#include "documents/order_line.h"
#include "utilities/numbers/number_format.h"

#include <cmath>
#include <limits>

namespace {

constexpr double grossFactor = 1.2;
constexpr int moneyDecimals = 2;
const double notANumber = std::numeric_limits<double>::quiet_NaN();

double roundMoney(double value)
{
    // Values that are not finite skip the rounding and pass through unchanged.
    return std::isfinite(value) ? roundDecimal(value, moneyDecimals) : value;
}

// The share of `part` in `base` in percent; 0 when the base is 0, where no share exists.
double percentOf(double part, double base)
{
    return base == 0 ? 0 : part / (base / 100);
}

// Nearest whole number, halves upwards: 2.5 gives 3, -2.5 gives -2.
double roundHalfUp(double value)
{
    return std::floor(significantValue(value) + 0.5);
}

double amountOf(std::optional<double> value)
{
    // Not a number rather than 0, so that an unknown figure spoils the total instead of passing
    // for a free item.
    return value.value_or(notANumber);
}

struct PriceAndNet {
    double price = 0;
    double net = 0;
};

// The shown price and the net price of one unit: the standard price rule, the discount, the specific discount.
PriceAndNet priceAndNet(double price, double standardPrice, double discount, double specificDiscount,
    std::optional<double> netPrice, PricingSwitches switches)
{
    // With price 8 and standard price 10 the line shows 10 as its price and 8 as its net price, a
    // discount of 20 percent. Any net price passed in is replaced here, and keepListPrice turns
    // the rule off.
    if (!switches.keepListPrice && significantValue(standardPrice) > significantValue(price)) {
        netPrice = price;
        price = standardPrice;
    }
    // A given net price wins and the discount is then ignored; the discount counts only when there
    // is none.
    double net = netPrice ? *netPrice : price - price * discount;
    // The specific discount is taken from the net price, not from the list price: 100 less 10
    // percent is 90, and 5 percent off that gives 85.5.
    if (specificDiscount != 0)
        net = net - net * specificDiscount;
    return {price, net};
}

// The figures of a stored product or bonus line; a value that is "null" or no number reads as not a number, so
// that an unpriced line carries no total.
struct StoredLine {
    double quantity = 0;
    double price = 0;
    double standardPrice = 0;
    double specificDiscount = 0; // a fraction of 1
    double netPrice = 0;
};

StoredLine storedLine(pugi::xml_node line)
{
    const OrderLineView view(line);
    // The line stores sd in percent while priceAndNet expects a fraction, so 10 becomes 0.1.
    return {amountOf(view.quantity()), amountOf(view.listPrice()), amountOf(view.standardPrice()),
        amountOf(view.specificDiscount()) / 100, amountOf(view.netPrice())};
}

// A stored line's total, the figure its row shows: the sums need it alone, without the row's texts.
double lineTotal(pugi::xml_node node, PricingSwitches switches)
{
    const StoredLine line = storedLine(node);
    // The discount is 0 because a stored line always passes a net price, which would override it.
    // storedLineAmounts passes the same arguments, and both must stay alike for rows and sums to
    // match.
    const PriceAndNet prices
        = priceAndNet(line.price, line.standardPrice, 0, line.specificDiscount, line.netPrice, switches);
    return line.quantity * prices.net;
}

} // namespace

LineAmounts calculateLineQuantitiesAndPrices(double quantity, const QString& measureUnit, double price,
    double standardPrice, double discount, double specificDiscount, std::optional<double> netPrice,
    PricingSwitches switches)
{
    const PriceAndNet prices = priceAndNet(price, standardPrice, discount, specificDiscount, netPrice, switches);
    price = prices.price;
    const double net = prices.net;

    LineAmounts amounts;
    amounts.quantity = numberFormatter1.format(quantity);
    amounts.measureUnit = measureUnit;
    amounts.price = price;
    amounts.discountPrice = net;
    // Only the comparison uses these values; the percent and the total are worked out from the
    // unrounded net price.
    const double shownNet = significantValue(net);
    const double shownPrice = significantValue(price);
    double percent = 0;
    if (shownNet < shownPrice) {
        amounts.discountDirection = QStringLiteral("-");
        // Price 12.5 and net 10 give 2.5 / 0.125 = 20 with direction "-". The percent itself is
        // never negative for a positive price, as the direction carries the sign.
        percent = percentOf(price - net, price);
    } else if (shownNet > shownPrice) {
        amounts.discountDirection = QStringLiteral("+");
        percent = percentOf(net - price, price);
    }
    amounts.discountPercent = numberFormatter1.format(percent);
    amounts.total = quantity * net;
    return amounts;
}

LineAmounts storedLineAmounts(pugi::xml_node node, const QString& measureUnit, PricingSwitches switches)
{
    const StoredLine line = storedLine(node);
    return calculateLineQuantitiesAndPrices(
        line.quantity, measureUnit, line.price, line.standardPrice, 0, line.specificDiscount, line.netPrice, switches);
}

LineAmounts packageLineAmounts(pugi::xml_node package)
{
    const PackageLineView view(package);
    LineAmounts amounts;
    amounts.quantity = numberFormatter1.format(view.quantity().value_or(0));
    amounts.measureUnit = lineText(package, "mu");
    amounts.price = amountOf(lineNumber(package, "d"));
    // Both prices are the same, so the percent is "0" and lineAmountsText leaves out the bracket.
    amounts.discountPrice = amounts.price;
    amounts.discountPercent = QStringLiteral("0");
    amounts.total = amountOf(view.total());
    return amounts;
}

QString lineAmountsText(const LineAmounts& amounts, const QString& currency)
{
    QString text = amounts.quantity + u' ' + amounts.measureUnit;
    if (!amounts.priced())
        return text;
    const auto price = [&currency](double value) {
        // A priced line whose list price is unknown still shows its total; the price it lacks is a dash.
        return amountWithCurrency(
            std::isfinite(value) ? currencyFormatter.format(value) : QStringLiteral("-"), currency);
    };
    text += QStringLiteral(" x ") + price(amounts.price);
    // This compares the formatted text, so a difference too small for the formatter to show does
    // not print an empty-looking percent.
    if (amounts.discountPercent != QLatin1String("0"))
        text += u'(' + amounts.discountDirection + amounts.discountPercent + QStringLiteral("%)");
    return text + QStringLiteral(" = ") + price(amounts.total);
}

OrderTotals calculateOrderTotalAmount(double linesSubTotal, double grossTotal)
{
    OrderTotals totals;
    totals.total = grossTotal;
    totals.linesSubTotal = roundMoney(linesSubTotal);
    // Lines of 100 and a gross total of 108 give a subtotal of 90, VAT of 18 and an extra amount
    // of "-" 10, which is 10 percent.
    totals.subTotal = roundMoney(grossTotal / grossFactor);
    // Taken as a difference, not as a rate, so that subtotal and VAT add up to the gross total
    // after rounding.
    totals.vat = grossTotal - totals.subTotal;
    const double net = significantValue(totals.subTotal);
    const double lines = significantValue(totals.linesSubTotal);
    if (net < lines) {
        totals.extraAmountDirection = QStringLiteral("-");
        totals.extraAmountPrice = totals.linesSubTotal - totals.subTotal;
        totals.extraAmountPercent = percentOf(totals.extraAmountPrice, totals.linesSubTotal);
    } else if (net > lines) {
        totals.extraAmountDirection = QStringLiteral("+");
        totals.extraAmountPrice = totals.subTotal - totals.linesSubTotal;
        totals.extraAmountPercent = percentOf(totals.extraAmountPrice, totals.linesSubTotal);
        // On a negative document the sign moves into the amount: lines of -100 and a gross total
        // of -108 give -90, an empty direction and an extra amount of -10.
        if (net < 0) {
            totals.extraAmountDirection.clear();
            totals.extraAmountPrice = -totals.extraAmountPrice;
        }
    }
    totals.extraAmountPrice = significantValue(totals.extraAmountPrice);
    totals.extraAmountPercent = roundHalfUp(totals.extraAmountPercent);
    return totals;
}

double documentGrossTotal(double linesSubTotal, const QString& extraAmountDirection, double extraAmountPrice)
{
    // An extra amount that is not finite counts as 0, so it cannot spoil the whole total.
    const double extra = std::isfinite(extraAmountPrice) ? extraAmountPrice : 0;
    double net = linesSubTotal;
    if (extraAmountDirection == QLatin1String("-"))
        net -= extra;
    else if (extraAmountDirection == QLatin1String("+"))
        net += extra;
    // Undoes the split above: lines of 100 with "-" 10 give 90 x 1.2 = 108. Any other direction
    // leaves the lines' sum as it is.
    return net * grossFactor;
}

LinesSubTotal documentLinesSubTotal(const pugi::xml_document& items, PricingSwitches switches, bool withBonusLines)
{
    LinesSubTotal result;
    const DocumentItemsView view(items);
    auto add = [&result](double total) {
        // One total that is not a number would turn the whole sum into one, so such lines are only
        // counted, packages and bonus lines included.
        if (std::isfinite(total))
            result.amount += total;
        else
            ++result.unpricedLines;
    };
    for (pugi::xml_node line : view.productLines().children("p"))
        add(lineTotal(line, switches));
    if (withBonusLines) {
        for (pugi::xml_node line : view.bonusLines().children("bp"))
            add(lineTotal(line, switches));
    }
    for (pugi::xml_node package : view.packageLines().children("pp"))
        add(amountOf(PackageLineView(package).total()));
    return result;
}
