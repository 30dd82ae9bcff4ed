// Turning what the product screen shows into a line of the open document: the refusals, the stored prices and
// the document and key the line goes to by context.
#pragma once

#include "core/state/documents.h"
#include "core/texts/labels.h"
#include "documents/pricing_switches.h"
#include "documents/quantity_entry.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <pugixml.hpp>

// Where the product screen was opened from.
enum class ProductContext { None, OpenOrder, Reports, OpenTransfer, OpenWarehouseReceipt, Inventory, Picking };
// From the stored context text ("open_order", "availability_in_the_warehouse", ...); None for any other.
ProductContext productContextFromText(const QString& text);

// The figures stored with a product line. Unlike the card they are not rounded, the list price is the unit's
// own, and the net price comes from the price answer or the unit, never from an earlier line.
struct ProductLineValues {
    double standardPrice = 0;
    double listPrice = 0;
    double netPrice = 0;
    double sellPrice = 0;
    double defaultQuantity = 0;
    double total = 0;
    // Neither the price answer nor the unit gives a readable net price: the line is written unpriced ("null").
    bool unpriced = false;
};
// None when the unit's factor is no number.
std::optional<ProductLineValues> productLineValues(const ProductUnit& unit, std::optional<double> answeredNetPrice,
    double specificDiscount, double quantity, PricingSwitches switches);

struct ProductLineInput {
    ProductContext context = ProductContext::None;
    OrderType orderType = OrderType::None; // names the sales order or offer of the order context
    pugi::xml_node details; // root of the product details answer
    pugi::xml_node loginData; // root of the login answer: store, storage-location and unit names
    std::optional<double> answeredNetPrice; // of the price answer, for this product and unit
    QString productId;
    QString code;
    QString name;
    QuantityEntry quantity;
    QString unit; // empty: the product's first unit
    QString store;
    QString storageLocation;
    QString lot;
    QString lotName;
    double specificDiscount = 0;
    PricingSwitches switches;
    // Which of several lines of the product the new one replaces: the first of these lots that has one.
    QStringList preferredLots;
    // Picking a warehouse order: the order and its line (element l under lines) being picked.
    QString warehouseOrderId;
    pugi::xml_node warehouseOrderLine;
};

// A pick typed in another unit than its order line's, as a quantity of the order line's unit (4 decimals); none
// when the product's details lack either unit or its size.
std::optional<double> pickInOrderLineUnit(const ProductLineInput& input);

// The toast that refuses the line, or none: no usable quantity (0 is a valid count in the inventory; text that
// is no number never is), no usable unit (an id under 3 characters, or one the details lack), a pick above the
// requested quantity.
std::optional<Label> productLineRefusal(const ProductLineInput& input);

// Checks, then writes the line into the context's document in place of the product's line, or appends it.
// Returns the refusal when nothing was written. The reports context writes nothing.
std::optional<Label> addProductLine(DocumentsState& documents, const ProductLineInput& input);
