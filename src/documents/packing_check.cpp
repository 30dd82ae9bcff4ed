#include "documents/packing_check.h"

#include "core/state/document_templates.h"
#include "documents/client_properties.h"
#include "documents/decimal_text.h"
#include "documents/order_line.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace {

constexpr std::array<const char*, 3> packingQuantities{"vpe1", "vpe2", "vpe3"};

// The stores whose goods are sold out of their boxes; their lines are held to the free quantity instead.
constexpr std::array<const char*, 2> unpackedStores{
    "991882b2-826b-46dd-b7ab-d6894bae5902", "332db205-5fe3-4d43-9a5a-9b81096ddf0a"};

bool divisionExempt(pugi::xml_node loginData, const QString& clientObject)
{
    return recordProperty(loginObject(loginData, clientObject), "div").toLower().contains(QLatin1String("kam"));
}

bool isNonWarehouseProduct(const OrderLineView& line)
{
    const QString stock = line.property("stok");
    return stock == QLatin1String("0") || stock == QLatin1String("1");
}

// A quantity fits a packing quantity when it is at least one pack and a whole number of packs.
bool fitsPacking(double quantity, const QString& packing)
{
    const std::optional<double> pack = parseDecimal(packing);
    if (!pack || *pack == 0 || quantity < *pack)
        return false;
    const double packs = significantValue(quantity / *pack);
    return packs == std::floor(packs);
}

bool hasPackingQuantity(const OrderLineView& line)
{
    for (const char* name : packingQuantities) {
        const QString text = line.property(name);
        const std::optional<double> value = text.isEmpty() ? 0.0 : parseDecimal(text);
        if (value && *value != 0)
            return true;
    }
    return false;
}

} // namespace

QString emptyMinimumPackingQuantityCodes(
    const pugi::xml_document& items, pugi::xml_node loginData, const QString& clientObject)
{
    if (divisionExempt(loginData, clientObject))
        return {};
    QStringList codes;
    for (pugi::xml_node node : DocumentItemsView(items).productLines().children("p")) {
        const OrderLineView line(node);
        if (!isNonWarehouseProduct(line))
            continue;
        if (!hasPackingQuantity(line))
            codes.append(line.code());
    }
    return codes.join(u',');
}

bool isUnpackedStore(const QString& storeId)
{
    for (const char* store : unpackedStores)
        if (storeId == QLatin1String(store))
            return true;
    return false;
}

QString minimumPackingQuantityCodes(
    const pugi::xml_document& items, pugi::xml_node loginData, const QString& clientObject)
{
    if (divisionExempt(loginData, clientObject))
        return {};
    QStringList codes;
    for (pugi::xml_node node : DocumentItemsView(items).productLines().children("p")) {
        const OrderLineView line(node);
        if (!isNonWarehouseProduct(line) || isUnpackedStore(lineText(node, "s")))
            continue;
        const double quantity = line.defaultQuantity().value_or(0);
        bool fits = false;
        for (const char* name : packingQuantities)
            fits = fits || fitsPacking(quantity, line.property(name));
        if (!fits)
            codes.append(line.code());
    }
    return codes.join(u',');
}

QString exceededFreeQuantityCodes(const pugi::xml_document& items)
{
    QStringList codes;
    for (pugi::xml_node node : DocumentItemsView(items).productLines().children("p")) {
        if (!isUnpackedStore(lineText(node, "s")) || lineHolds(node, "aq", "null"))
            continue;
        const std::optional<double> free = lineNumber(node, "aq");
        const std::optional<double> quantity = lineNumber(node, "dq");
        if (free && quantity && significantValue(*quantity) > significantValue(*free))
            codes.append(OrderLineView(node).code());
    }
    return codes.join(u',');
}
