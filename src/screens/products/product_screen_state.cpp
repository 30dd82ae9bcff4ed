/*
 * Fills the shared editing state when a product row is opened, and finds the line that product
 * already has in the current document. Opening prefers the row's own attributes and falls back to
 * the open document, the basket or the user's settings. The line lookup and the quantity prefill
 * read the product, lot and context back from that state, so opening has to run first. Picking
 * follows its own path in both, because it opens a warehouse order line instead of a plain product
 * row.
 */
#include "screens/products/product_screen_state.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "documents/decimal_text.h"
#include "documents/line_index.h"
#include "documents/order_line.h"
#include "documents/picking/warehouse_picking.h"
#include "documents/product_line.h"
#include "screens/products/product_catalogue.h"

#include <optional>

namespace {

// A row attribute that is there, even empty: an empty storage location or lot of a line means "without".
std::optional<QString> present(pugi::xml_node row, const char* name)
{
    // pugixml gives an empty string for a missing attribute too, so the handle itself has to be
    // tested to tell missing from empty.
    const pugi::xml_attribute attribute = row.attribute(name);
    if (!attribute)
        return std::nullopt;
    return QString::fromUtf8(attribute.value());
}

const LotMethodRow& orderLotMode(const Core& core)
{
    // The basket's lot setting is a position in this table, so its values and the order of the
    // rows must stay in step.
    return basketLotsList.at(static_cast<std::size_t>(core.documents.basket.lot));
}

QString lotModeName(const Core& core, const LotMethodRow& row)
{
    return bilingualText(row.name, core.user.language);
}

// A row without "sd" gets the fallback, "sd" of 5 gives 5, and an "sd" that yields no number gives
// 0 rather than the fallback.
double rowSpecificDiscount(pugi::xml_node row, double otherwise)
{
    return present(row, "sd") ? lineNumber(row, "sd").value_or(0) : otherwise;
}

// Reads the nested elements of a warehouse order line. The store comes from the user and the
// discount from the basket, while location, lot and unit come from the line.
void openWarehouseOrderLine(Core& core, pugi::xml_node line)
{
    ProductEditState& editing = core.editing;
    const pugi::xml_node product = line.child("p");
    const pugi::xml_node lot = line.child("lot");
    editing.product = ProductRecord{
        .id = lineText(product, "i"),
        .code = lineText(product, "c"),
        .name = lineText(product, "n"),
        .lineId = lineText(line, "i"),
        .lot = lineText(lot, "i"),
        .lotName = QString::fromUtf8(lot.child_value()),
        .requestedQuantity = WarehouseOrderLineView(line).requested(),
        .unitName = QString::fromUtf8(line.child("mu").child_value()),
    };
    editing.basketProductStore = core.user.store.value_or(QString());
    editing.basketProductStorageLocation = lineText(line.child("sb"), "i");
    editing.basketProductSpecificDiscount = core.documents.basket.specificDiscount;
    // Copied from the record assigned above, so that assignment has to stay first.
    editing.basketProductLot = editing.product->lot;
    editing.basketProductLotName = editing.product->lotName;
    editing.measureUnit = lineText(line.child("mu"), "i");
}

} // namespace

void productScreenOpen(Core& core, pugi::xml_node row)
{
    ProductEditState& editing = core.editing;
    const ProductContext context = productContextFromText(editing.choiseAddProductType.value_or(QString()));
    editing.quantity = QuantityEntry();
    // The editing state outlives a single product: without these resets the profit list and the
    // price answers of the previous one would still be there.
    editing.basketProductCalculateProfitList.reset();
    core.dataControls[Operation::GetProductPrice].result.reset();
    core.dataControls[Operation::CalculateProductProfit].result.reset();
    if (context == ProductContext::Picking) {
        openWarehouseOrderLine(core, row);
        return;
    }
    editing.product = ProductRecord{.id = productIdOf(row), .code = productCode(row), .name = productName(row)};

    const QString defaultStore = core.user.store.value_or(QString());
    const std::optional<QString> rowStore = present(row, "s");
    const std::optional<QString> rowLocation = present(row, "sl");
    const double basketDiscount = core.documents.basket.specificDiscount;
    switch (context) {
    case ProductContext::OpenOrder: {
        const OpenDocumentFields document = openDocument(core.documents, core.documents.orderType);
        // Only a missing "s" leads to the default store; an "s" that is present but empty is kept
        // as an empty store.
        editing.basketProductStore = rowStore.value_or(defaultStore);
        editing.basketProductStorageLocation = rowLocation.value_or(core.user.storageLocation);
        // The open order's discount replaces the basket's as fallback, but only when there is an
        // order to read.
        editing.basketProductSpecificDiscount
            = rowSpecificDiscount(row, document.order ? document.order->specificDiscount : basketDiscount);
        break;
    }
    case ProductContext::OpenTransfer:
        editing.basketProductStore = rowStore.value_or(core.documents.transfer.warehouseFrom);
        // A transfer ignores the row's "sl"; clearing also drops the location left by the product
        // opened before.
        editing.basketProductStorageLocation.clear();
        editing.basketProductSpecificDiscount = rowSpecificDiscount(row, basketDiscount);
        break;
    case ProductContext::OpenWarehouseReceipt:
        editing.basketProductStore = rowStore.value_or(core.documents.warehouseReceipt.warehouse);
        editing.basketProductStorageLocation.clear();
        editing.basketProductSpecificDiscount = rowSpecificDiscount(row, basketDiscount);
        break;
    case ProductContext::Inventory:
        // A count belongs to the agent's own store and storage location, never to a product opened before.
        editing.basketProductStore = defaultStore;
        editing.basketProductStorageLocation = core.user.storageLocation;
        editing.basketProductSpecificDiscount = rowSpecificDiscount(row, basketDiscount);
        break;
    default:
        editing.basketProductStore = defaultStore;
        editing.basketProductStorageLocation = core.user.storageLocation;
        editing.basketProductSpecificDiscount = rowSpecificDiscount(row, basketDiscount);
        break;
    }

    // An empty "l" still counts as the row's lot, so the basket's lot mode applies only when the
    // attribute is missing.
    if (const std::optional<QString> lot = present(row, "l")) {
        editing.basketProductLot = *lot;
        editing.basketProductLotName = lineText(row, "ln");
    } else {
        editing.basketProductLot = QString::fromUtf8(orderLotMode(core).value);
        editing.basketProductLotName = lotModeName(core, orderLotMode(core));
    }
    const QString scannedUnit = lineText(row, "bcmu");
    // The unit in "bcmu" wins: with "bcmu" BOX and "mu" PCS the product opens in BOX.
    editing.measureUnit = scannedUnit.isEmpty() ? lineText(row, "mu") : scannedUnit;
}

QStringList productScreenPreferredLots(const Core& core)
{
    // The opened lot comes before the basket's lot mode; both are the same when the row had no
    // lot.
    return {core.editing.basketProductLot, QString::fromUtf8(orderLotMode(core).value)};
}

// Returns an empty node when there is no product, document or matching line. A found node is a
// handle into the live document, not a copy, so edits through it change the document.
pugi::xml_node productScreenLine(Core& core)
{
    if (!core.editing.product)
        return {};
    const ProductContext context = productContextFromText(core.editing.choiseAddProductType.value_or(QString()));
    const ProductRecord& product = *core.editing.product;
    pugi::xml_document* items = nullptr;
    switch (context) {
    case ProductContext::OpenOrder:
    case ProductContext::OpenTransfer:
    case ProductContext::OpenWarehouseReceipt:
        items = openDocument(core.documents, core.documents.orderType).items;
        break;
    case ProductContext::Inventory:
        items = &core.documents.availabilityInTheWarehouseItems;
        break;
    case ProductContext::Picking: {
        // The picks of every warehouse order share one document: only this order's pick of the line counts.
        const QByteArray order = core.records.warehouseOrder.value_or(QString()).toUtf8();
        // Named arrays keep the UTF-8 bytes alive for the pointers compared in the loop.
        const QByteArray line = product.lineId.toUtf8();
        const QByteArray id = product.id.toUtf8();
        for (pugi::xml_node pick : DocumentItemsView(core.documents.closedWarehouseOrder).productLines().children("p"))
            if (lineHolds(pick, "woi", order.constData()) && lineHolds(pick, "li", line.constData())
                && lineHolds(pick, "i", id.constData()))
                return pick;
        return {};
    }
    default:
        return {};
    }
    if (!items)
        return {};
    // Built anew on each call, so it reflects the lines as they are now. The product may have
    // several lines, and the preferred lots decide between them.
    const ProductLineIndex index(DocumentItemsView(*items).productLines());
    return preferredOf(index.linesOf(product.id), productScreenPreferredLots(core));
}

void productScreenPrefillQuantity(Core& core)
{
    // A quantity that is already set is left alone, along with its unit.
    if (core.editing.quantity.state() != QuantityEntry::State::NotSet)
        return;
    const pugi::xml_node line = productScreenLine(core);
    if (!line) {
        core.editing.quantity = QuantityEntry::number(0);
        return;
    }
    core.editing.quantity = QuantityEntry::number(lineNumber(line, "q").value_or(0));
    const QString unit = lineText(line, "mu");
    // The quantity is counted in the line's unit, so both are taken together: a line of 3 BOX
    // opened from a PCS row must show 3 BOX, not 3 PCS.
    if (!unit.isEmpty())
        core.editing.measureUnit = unit;
}
