/*
 * A product entry is checked, priced and written to the document its context names. addProductLine
 * asks productLineRefusal before it writes anything. A pick is then converted to the order line's
 * unit and stored through PickingDocument; for other contexts documentLines finds the target,
 * productLineValues works out the figures, and upsertProductLine stores the finished record. Names
 * of stores, storage locations and units are looked up in the login data and saved with the line.
 */
#include "documents/product_line.h"

#include "core/state/login_index.h"
#include "documents/decimal_text.h"
#include "documents/line_writes.h"
#include "documents/order_line.h"
#include "documents/picking/warehouse_picking.h"
#include "utilities/numbers/number_format.h"

namespace {

constexpr qsizetype shortestUnitId = 3;

QString referenceName(LoginList list, pugi::xml_node entries, const char* element, const QString& id)
{
    const QByteArray key = id.toUtf8();
    return loginItemName(list, entries.find_child_by_attribute(element, "i", key.constData()));
}

QString storageLocationName(pugi::xml_node loginData, const QString& store, const QString& storageLocation)
{
    if (storageLocation.isEmpty())
        return {};
    const QByteArray storeKey = store.toUtf8();
    // Storage locations are nested under their store, so the store has to be found before the
    // location can be.
    const pugi::xml_node storeNode = loginData.child("ss").find_child_by_attribute("s", "i", storeKey.constData());
    return referenceName(LoginList::StorageLocations, storeNode, "sb", storageLocation);
}

pugi::xml_node documentLines(DocumentsState& documents, const ProductLineInput& input)
{
    switch (input.context) {
    case ProductContext::OpenOrder: {
        OpenDocumentFields fields = openDocument(documents, input.orderType);
        return fields.order ? DocumentItemsView(*fields.items).productLines() : pugi::xml_node();
    }
    case ProductContext::OpenTransfer:
        return DocumentItemsView(documents.transfer.items).productLines();
    case ProductContext::OpenWarehouseReceipt:
        return DocumentItemsView(documents.warehouseReceipt.items).productLines();
    case ProductContext::Inventory:
        return DocumentItemsView(documents.availabilityInTheWarehouseItems).productLines();
    // Picks do not come through here: addProductLine stores them before it asks for the lines.
    case ProductContext::Picking:
    case ProductContext::Reports:
    case ProductContext::None:
        break;
    }
    return {};
}

} // namespace

std::optional<double> pickInOrderLineUnit(const ProductLineInput& input)
{
    const double typed = input.quantity.value();
    const QString lineUnit = lineText(input.warehouseOrderLine.child("mu"), "i");
    // When either unit is not given, or both are the same, the typed number passes through
    // unconverted and unrounded.
    if (input.unit.isEmpty() || lineUnit.isEmpty() || input.unit == lineUnit)
        return typed;
    // Through the default unit: the typed unit's size in default units, then the order line unit's.
    const std::optional<ProductUnit> chosen = productUnit(input.details, input.unit);
    const std::optional<ProductUnit> ordered = productUnit(input.details, lineUnit);
    if (!chosen || !ordered)
        return std::nullopt;
    const std::optional<double> inDefault = defaultUnitQuantity(typed, *chosen);
    if (!inDefault)
        return std::nullopt;
    // The default unit needs no factor, so this is settled before the factor is required below.
    if (ordered->isDefault)
        return roundDecimal(*inDefault, 4);
    if (!ordered->factor || *ordered->factor <= 0)
        return std::nullopt;
    // 2 boxes of 12 for an order line counted in packs of 6 are 24 default units, and 24 / 6 gives
    // 4 packs.
    return roundDecimal(*inDefault / *ordered->factor, 4);
}

ProductContext productContextFromText(const QString& text)
{
    if (text == QLatin1String("open_order"))
        return ProductContext::OpenOrder;
    if (text == QLatin1String("reports"))
        return ProductContext::Reports;
    if (text == QLatin1String("open_transfer"))
        return ProductContext::OpenTransfer;
    if (text == QLatin1String("open_warehouse_receipt"))
        return ProductContext::OpenWarehouseReceipt;
    if (text == QLatin1String("availability_in_the_warehouse"))
        return ProductContext::Inventory;
    if (text == QLatin1String("closed_warehouse_order"))
        return ProductContext::Picking;
    // Unknown text selects a context without document lines, so addProductLine writes nothing for
    // it.
    return ProductContext::None;
}

std::optional<ProductLineValues> productLineValues(const ProductUnit& unit, std::optional<double> answeredNetPrice,
    double specificDiscount, double quantity, PricingSwitches switches)
{
    const std::optional<double> defaultQuantity = defaultUnitQuantity(quantity, unit);
    if (!defaultQuantity)
        return std::nullopt;
    ProductLineValues values;
    values.standardPrice = unit.standardPrice;
    values.listPrice = unit.listPrice;
    // The presence of an answer is tested, not its value, so an answered price of 0 still wins
    // over the unit's own.
    const std::optional<double> net = answeredNetPrice ? answeredNetPrice : unit.netPrice;
    // This is recorded before the price falls back to 0, so a missing price can be told from a
    // real 0 later on.
    values.unpriced = !net;
    values.netPrice = net.value_or(0);
    // The lift must come before the discount is taken. With net 90, standard 100 and a discount of
    // 10, the net and list prices become 100 and the sell price 90; without the switch it would be
    // 81.
    if (switches.discountLimits && specificDiscount != 0
        && significantValue(values.netPrice) < significantValue(values.standardPrice)) {
        values.netPrice = values.standardPrice;
        values.listPrice = values.standardPrice;
    }
    values.sellPrice = values.netPrice - specificDiscount / 100 * values.netPrice;
    values.defaultQuantity = *defaultQuantity;
    // The prices are those of the chosen unit, so the total takes the quantity as typed and not
    // the converted one: 3 boxes at 90 make 270, however many pieces a box holds.
    values.total = values.sellPrice * quantity;
    return values;
}

std::optional<Label> productLineRefusal(const ProductLineInput& input)
{
    const QuantityEntry& quantity = input.quantity;
    if (!quantity.isNumber() || (quantity.value() == 0 && input.context != ProductContext::Inventory))
        return Label::PleaseEnterQuantity;
    const QString unit = input.unit.isEmpty() ? defaultUnitId(input.details) : input.unit;
    if (unit.size() < shortestUnitId)
        return Label::ErrorTryAgain;
    // A pick is judged wholly in the order line's unit and returns from this block, so the checks
    // after it concern the other contexts.
    if (input.context == ProductContext::Picking) {
        const std::optional<double> picked = pickInOrderLineUnit(input);
        if (!picked)
            return Label::ErrorTryAgain;
        // A pick not above 0 would send the line with its whole ordered quantity.
        if (*picked <= 0)
            return Label::PleaseEnterQuantity;
        // setPick replaces an earlier pick instead of adding to it, so the new quantity alone is
        // held against the requested one.
        if (*picked > WarehouseOrderLineView(input.warehouseOrderLine).requested())
            return Label::QuantityExceedsRequested;
        return std::nullopt;
    }
    const std::optional<ProductUnit> chosen = productUnit(input.details, unit);
    // The unit must be in the details and also have a usable size, since the line stores its
    // quantity in default units too.
    if (!chosen || !defaultUnitQuantity(quantity.value(), *chosen))
        return Label::ErrorTryAgain;
    return std::nullopt;
}

std::optional<Label> addProductLine(DocumentsState& documents, const ProductLineInput& input)
{
    if (const std::optional<Label> refusal = productLineRefusal(input))
        return refusal;
    const double quantity = input.quantity.value();
    if (input.context == ProductContext::Picking) {
        // A temporary is enough: it indexes the existing picks and writes straight into the
        // document it refers to. The conversion can be dereferenced because the refusal check ran
        // it on the same input and turned away an empty result.
        PickingDocument(documents.closedWarehouseOrder)
            .setPick(input.warehouseOrderId, WarehouseOrderLineView(input.warehouseOrderLine),
                decimalText(*pickInOrderLineUnit(input)));
        return std::nullopt;
    }
    pugi::xml_node lines = documentLines(documents, input);
    // Contexts without lines, such as Reports, end here with no refusal, so an empty result does
    // not prove that a line was written.
    if (!lines)
        return std::nullopt;

    const ProductUnit unit = *productUnit(input.details, input.unit);
    const ProductLineValues values
        = *productLineValues(unit, input.answeredNetPrice, input.specificDiscount, quantity, input.switches);
    // One element supplies two figures: its own text is the free quantity, and the aq inside it
    // the available one.
    const pugi::xml_node freeQuantity = input.details.child("aq");
    const QString defaultUnit = defaultUnitId(input.details);

    OrderLineRecord record;
    record.productId = input.productId;
    record.code = input.code;
    record.freeQuantity = QString::fromUtf8(freeQuantity.child_value());
    record.availableQuantity = lineText(freeQuantity, "aq");
    record.quantity = quantity;
    record.defaultQuantity = values.defaultQuantity;
    record.standardPrice = values.standardPrice;
    record.listPrice = values.listPrice;
    // An unpriced line stores no net price and no total, so it is not mistaken for goods that cost
    // 0. This holds even if the discount limit has lifted the calculated price.
    record.netPrice = values.unpriced ? std::nullopt : std::optional<double>(values.netPrice);
    record.specificDiscount = input.specificDiscount;
    record.total = values.unpriced ? std::nullopt : std::optional<double>(values.total);
    record.store = input.store;
    record.storeName = referenceName(LoginList::Stores, input.loginData.child("ss"), "s", input.store);
    record.storageLocation = input.storageLocation;
    record.storageLocationName = storageLocationName(input.loginData, input.store, input.storageLocation);
    record.lot = input.lot;
    record.lotName = input.lotName;
    record.unit = unit.id;
    record.defaultUnit = defaultUnit;
    record.defaultUnitName = referenceName(LoginList::MeasureUnits, input.loginData.child("mus"), "mu", defaultUnit);
    record.properties = input.details.child("ccs");
    record.name = input.name;
    // The lines handle points into the open document, so this call changes that document directly
    // and nothing has to be copied back.
    upsertProductLine(lines, record, input.preferredLots);
    return std::nullopt;
}
