/*
 * Each check walks the order's product lines through codesOfLines with its own test and returns
 * the codes of the failing lines; an empty text means that none failed. The two minimum-quantity
 * checks first ask divisionExempt and then look at non-warehouse lines only.
 * minimumPackingQuantityCodes skips the lines of the unpacked stores, and
 * exceededFreeQuantityCodes looks at nothing else, so those two never list the same line. The
 * order is only read, and nothing is kept between calls.
 */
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
    // Zero has to be refused before the division below. A quantity under one pack also ends here:
    // 0 ordered in packs of 6 does not fit, although 0 / 6 is a whole number.
    if (!pack || *pack == 0 || quantity < *pack)
        return false;
    // 18 in packs of 6 gives 3, which equals its floor and fits; 20 gives 3.33, whose floor is 3,
    // and does not.
    const double packs = significantValue(quantity / *pack);
    return packs == std::floor(packs);
}

bool hasPackingQuantity(const OrderLineView& line)
{
    for (const char* name : packingQuantities) {
        const QString text = line.property(name);
        // An empty text counts as 0, and an unreadable one gives no value. Both let the loop go on
        // to the next property, because a single non-zero number is enough.
        const std::optional<double> value = text.isEmpty() ? 0.0 : parseDecimal(text);
        if (value && *value != 0)
            return true;
    }
    return false;
}

// The codes of the product lines that `fails` picks out, in line order and joined with commas.
template <typename Check> QString codesOfLines(const pugi::xml_document& items, Check fails)
{
    QStringList codes;
    for (pugi::xml_node node : DocumentItemsView(items).productLines().children("p"))
        if (fails(node))
            codes.append(OrderLineView(node).code());
    return codes.join(u',');
}

} // namespace

QString emptyMinimumPackingQuantityCodes(
    const pugi::xml_document& items, pugi::xml_node loginData, const QString& clientObject)
{
    if (divisionExempt(loginData, clientObject))
        return {};
    return codesOfLines(items, [](pugi::xml_node node) {
        const OrderLineView line(node);
        return isNonWarehouseProduct(line) && !hasPackingQuantity(line);
    });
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
    return codesOfLines(items, [](pugi::xml_node node) {
        const OrderLineView line(node);
        if (!isNonWarehouseProduct(line) || isUnpackedStore(lineText(node, "s")))
            return false;
        // An unreadable quantity becomes 0, which is below any positive pack, so such a line is
        // listed rather than passed over.
        const double quantity = line.defaultQuantity().value_or(0);
        // One fit is enough: 10 with packs of 4, 5 and 0 passes through the 5.
        for (const char* name : packingQuantities)
            if (fitsPacking(quantity, line.property(name)))
                return false;
        return true;
    });
}

QString exceededFreeQuantityCodes(const pugi::xml_document& items)
{
    return codesOfLines(items, [](pugi::xml_node node) {
        if (!isUnpackedStore(lineText(node, "s")) || lineHolds(node, "aq", "null"))
            return false;
        const std::optional<double> free = lineNumber(node, "aq");
        const std::optional<double> quantity = lineNumber(node, "dq");
        // Both numbers must be readable for a line to be listed, and an equal quantity passes: 10
        // against 10 free is accepted, 12 is not.
        return free && quantity && significantValue(*quantity) > significantValue(*free);
    });
}
