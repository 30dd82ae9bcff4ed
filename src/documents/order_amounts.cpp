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
    if (!switches.keepListPrice && significantValue(standardPrice) > significantValue(price)) {
        netPrice = price;
        price = standardPrice;
    }
    double net = netPrice ? *netPrice : price - price * discount;
    if (specificDiscount != 0)
        net = net - net * specificDiscount;
    return {price, net};
}

// A stored line's total as the line list shows it.
double lineTotal(pugi::xml_node line, PricingSwitches switches)
{
    const OrderLineView view(line);
    const PriceAndNet prices = priceAndNet(amountOf(view.listPrice()), amountOf(view.standardPrice()), 0,
        amountOf(view.specificDiscount()) / 100, amountOf(view.netPrice()), switches);
    return amountOf(view.quantity()) * prices.net;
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
    const double shownNet = significantValue(net);
    const double shownPrice = significantValue(price);
    double percent = 0;
    if (shownNet < shownPrice) {
        amounts.discountDirection = QStringLiteral("-");
        percent = percentOf(price - net, price);
    } else if (shownNet > shownPrice) {
        amounts.discountDirection = QStringLiteral("+");
        percent = percentOf(net - price, price);
    }
    amounts.discountPercent = numberFormatter1.format(percent);
    amounts.total = quantity * net;
    return amounts;
}

QString lineAmountsText(const LineAmounts& amounts, const QString& currency)
{
    const auto price = [&currency](double value) {
        return amountWithCurrency(
            std::isfinite(value) ? currencyFormatter.format(value) : QStringLiteral("-"), currency);
    };
    QString text = QStringLiteral(" x ") + price(amounts.price);
    if (amounts.discountPercent != QLatin1String("0"))
        text += u'(' + amounts.discountDirection + amounts.discountPercent + QStringLiteral("%)");
    return text + QStringLiteral(" = ") + price(amounts.total);
}

OrderTotals calculateOrderTotalAmount(double linesSubTotal, double grossTotal)
{
    OrderTotals totals;
    totals.total = grossTotal;
    totals.linesSubTotal = roundMoney(linesSubTotal);
    totals.subTotal = roundMoney(grossTotal / grossFactor);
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
    const double extra = std::isfinite(extraAmountPrice) ? extraAmountPrice : 0;
    double net = linesSubTotal;
    if (extraAmountDirection == QLatin1String("-"))
        net -= extra;
    else if (extraAmountDirection == QLatin1String("+"))
        net += extra;
    return net * grossFactor;
}

LinesSubTotal documentLinesSubTotal(const pugi::xml_document& items, PricingSwitches switches, bool withBonusLines)
{
    LinesSubTotal result;
    const DocumentItemsView view(items);
    auto add = [&result](double total) {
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
