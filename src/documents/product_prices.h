// The prices of the product being edited: list, net and sell price, discount percent, the card's sums and the
// provision query, all from the chosen unit, the price answer and the open document.
#pragma once

#include "documents/pricing_switches.h"
#include "documents/quantity_entry.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <pugixml.hpp>

// The net price of a price answer (p elements with i, m and d under its root) for the product in the unit; none
// when the answer holds no price for that pair.
std::optional<double> answeredNetPrice(pugi::xml_node priceAnswerRoot, const QString& productId, const QString& unit);

class ProductLineIndex;

// The net price an open document already has for the product in the unit: of its priced lines in that unit,
// the one in the first preferred lot that has one, else the first; none without such a line.
std::optional<double> documentLineNetPrice(
    const ProductLineIndex& index, const QString& productId, const QString& unit, const QStringList& preferredLots);

struct PriceInputs {
    ProductUnit unit;
    std::optional<double> answeredNetPrice; // from the price answer, for this product and unit
    std::optional<double> lineNetPrice; // from a priced line of this product in this unit in the open document
    double specificDiscount = 0; // percent: positive a discount, negative an overcharge
    PricingSwitches switches;
};

struct ProductPrices {
    double listPrice = 0; // rounded to 4 decimals
    double standardPrice = 0; // unrounded
    double netPrice = 0; // rounded to 4 decimals; the base of the specific discount screen
    std::optional<double> referencePrice; // with discount limits: the larger of standard and net, rounded
    double specificDiscount = 0; // percent, as given
    double sellPrice = 0; // the net price less the specific discount
    std::optional<double> discountPercent; // how far the net price lies below the list price
};

ProductPrices productPrices(const PriceInputs& inputs);

// The sums of the card in an order with a quantity, each none when its row is not shown.
struct PriceSums {
    double sum = 0; // quantity x list price
    std::optional<double> discount; // quantity x (list - net), while net is below list
    bool specificDiscountRow = false; // while a specific discount is set
    std::optional<double> specificDiscount; // quantity x |net - sell|; none when the two prices are equal
    std::optional<double> sumWithDiscount; // quantity x sell price, while it is below the list price
    double vat = 0; // quantity x sell price x 0.2
    double total = 0; // quantity x sell price x 1.2
};
PriceSums priceSums(const ProductPrices& prices, double quantity);

// The gross figure of a price as the card shows it beside the net one.
double grossPrice(double netAmount);

// Whether the sell price, specific discount and sold-at-prices rows are shown and whether they are locked. The
// price they stand on is the net price, or the sell price once the card shows the sums, so that a full specific
// discount counts as no price at all.
struct PriceOptionRows {
    bool shown = false;
    bool locked = false;
};
PriceOptionRows priceOptionRows(const ProductPrices& prices, bool sumsShown, bool editingOff, bool leaveOutLocked);

// What the provision request needs of the line as the card ends with it.
struct ProductProvisionQuery {
    double quantity = 0; // p_q
    double standardPrice = 0; // p_stdp
    double listPrice = 0; // p_p
    double unitPrice = 0; // p_d: the sell price in an order with a quantity, else the net price
    QString discountGroup; // p_dq
};
// Built from the prices of the current build, so a request sent after a fresh price answer carries that answer
// and the current quantity, never the figures of an earlier build.
ProductProvisionQuery productProvisionQuery(const ProductPrices& prices, double quantity, const QString& discountGroup);
// The request's p_t: the current quantity times the query's unit price.
double provisionQueryTotal(const ProductProvisionQuery& query, double currentQuantity);
