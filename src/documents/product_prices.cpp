/*
 * Works out a product's prices and everything the card derives from them. Net prices found in the
 * price answer and in the document's lines enter productPrices through PriceInputs; it picks one,
 * applies the limits and rounds. The sums, the option rows and the provision query then start from
 * its ProductPrices and never go back to the unit. No state is kept between calls, so a changed
 * input shows only after productPrices has run again.
 */
#include "documents/product_prices.h"

#include "documents/decimal_text.h"
#include "documents/line_index.h"
#include "documents/order_line.h"
#include "utilities/numbers/number_format.h"

#include <cmath>

namespace {

constexpr int priceDecimals = 4;
constexpr double vatRate = 0.2;
// Kept as 1 + vatRate: the VAT row uses one constant and the total the other, so both must change
// together.
constexpr double grossFactor = 1.2;

} // namespace

std::optional<double> answeredNetPrice(pugi::xml_node priceAnswerRoot, const QString& productId, const QString& unit)
{
    // The first p matching product and unit decides. If its d is unreadable the result is none,
    // without trying a later duplicate.
    for (pugi::xml_node price : priceAnswerRoot.children("p")) {
        // An empty net price is no price either: the answer leaves the unit's own in place, never 0.
        if (lineText(price, "i") == productId && lineText(price, "m") == unit)
            return parseDecimal(std::string_view(price.attribute("d").value()));
    }
    return std::nullopt;
}

std::optional<double> documentLineNetPrice(
    const ProductLineIndex& index, const QString& productId, const QString& unit, const QStringList& preferredLots)
{
    QList<pugi::xml_node> priced;
    for (pugi::xml_node line : index.linesOf(productId)) {
        const OrderLineView view(line);
        if (view.unit() == unit && view.isPriced() && view.netPrice())
            priced.append(line);
    }
    const pugi::xml_node chosen = preferredOf(priced, preferredLots);
    return chosen ? OrderLineView(chosen).netPrice() : std::nullopt;
}

ProductPrices productPrices(const PriceInputs& inputs)
{
    ProductPrices prices;
    double list = inputs.unit.listPrice;
    const double standard = inputs.unit.standardPrice;
    prices.standardPrice = standard;
    if (!inputs.switches.keepListPrice && significantValue(standard) > significantValue(list))
        list = standard;

    // A unit without a readable net price shows its list price until the server prices it.
    double net = inputs.unit.netPrice.value_or(list);
    // The price answer outranks the document's line, which outranks the unit's own price. An
    // answered price of 0 still counts as an answer.
    if (inputs.answeredNetPrice)
        net = *inputs.answeredNetPrice;
    else if (inputs.lineNetPrice)
        net = *inputs.lineNetPrice;

    // With no list price the net price stands in, so no discount is shown against a list of 0.
    if (list == 0)
        list = net;

    if (inputs.switches.discountLimits) {
        // Net 8 under standard 10 gives reference 10. With a specific discount of 5 percent, net
        // and list both become 10 and the sell price 9.5, so the discount is not taken off the
        // already lower 8.
        if (significantValue(net) < significantValue(standard)) {
            prices.referencePrice = roundDecimal(standard, priceDecimals);
            if (inputs.specificDiscount != 0) {
                net = standard;
                list = standard;
            }
        } else {
            prices.referencePrice = roundDecimal(net, priceDecimals);
        }
    }

    prices.listPrice = roundDecimal(list, priceDecimals);
    prices.netPrice = roundDecimal(net, priceDecimals);
    prices.specificDiscount = inputs.specificDiscount;
    // Built on the rounded net price but not rounded itself. A negative percent raises it: -10 on
    // 50 gives 55.
    prices.sellPrice = prices.netPrice - inputs.specificDiscount / 100 * prices.netPrice;
    if (prices.netPrice < prices.listPrice)
        prices.discountPercent = (prices.listPrice - prices.netPrice) / (prices.listPrice / 100);
    return prices;
}

PriceSums priceSums(const ProductPrices& prices, double quantity)
{
    // Quantity 3 with list 20, net 15 and sell 13.5 gives sum 60, discount 15, specific discount
    // 4.5, sum with discount 40.5, VAT 8.1 and total 48.6.
    PriceSums sums;
    sums.sum = quantity * prices.listPrice;
    if (prices.netPrice < prices.listPrice)
        sums.discount = quantity * (prices.listPrice - prices.netPrice);
    sums.specificDiscountRow = prices.specificDiscount != 0;
    if (sums.specificDiscountRow && prices.sellPrice != prices.netPrice)
        sums.specificDiscount = quantity * std::abs(prices.netPrice - prices.sellPrice);
    // From here on the card works with the sell price.
    if (prices.sellPrice < prices.listPrice)
        sums.sumWithDiscount = quantity * prices.sellPrice;
    sums.vat = quantity * prices.sellPrice * vatRate;
    sums.total = quantity * prices.sellPrice * grossFactor;
    return sums;
}

double grossPrice(double netAmount)
{
    return netAmount * grossFactor;
}

PriceOptionRows priceOptionRows(const ProductPrices& prices, bool sumsShown, bool editingOff, bool leaveOutLocked)
{
    const double price = sumsShown ? prices.sellPrice : prices.netPrice;
    if (!editingOff && price != 0)
        return {.shown = true, .locked = false};
    // A price of 0 hides the rows in every case. Otherwise editing is off here, and the rows show
    // locked unless leaveOutLocked drops them.
    return {.shown = price != 0 && !leaveOutLocked, .locked = true};
}

ProductProvisionQuery productProvisionQuery(const ProductPrices& prices, double quantity, const QString& discountGroup)
{
    return {
        .quantity = quantity,
        .standardPrice = prices.standardPrice,
        .listPrice = prices.listPrice,
        .unitPrice = quantity != 0 ? prices.sellPrice : prices.netPrice,
        .discountGroup = discountGroup,
    };
}

double provisionQueryTotal(const ProductProvisionQuery& query, double currentQuantity)
{
    // Uses the quantity passed in, not query.quantity, while the unit price stays the one chosen
    // when the query was built.
    return currentQuantity * query.unitPrice;
}
