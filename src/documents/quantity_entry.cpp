/*
 * Reads a typed quantity and the units under mus, then converts between them. A unit's place in
 * the details, not its id, makes it the default, and defaultUnitQuantity relies on the flag
 * productUnit sets from that.
 */
#include "documents/quantity_entry.h"

#include "documents/decimal_text.h"
#include "documents/order_line.h"
#include "utilities/numbers/number_format.h"

namespace {

constexpr int significantFractionDigits = 15;

ProductUnit unitOf(pugi::xml_node unit, bool isDefault)
{
    ProductUnit result;
    result.id = lineText(unit, "i");
    result.listPrice = lineNumber(unit, "p").value_or(0);
    result.standardPrice = lineNumber(unit, "stdp").value_or(0);
    // Stays none when unreadable, unlike the two prices above, so that productPrices can tell a
    // missing net price from a real 0.
    result.netPrice = parseDecimal(std::string_view(unit.attribute("d").value()));
    result.factor = lineNumber(unit, "c");
    result.isDefault = isDefault;
    return result;
}

} // namespace

QuantityEntry quantityFromText(const QString& text, const QuantityEntry& current)
{
    // A minus sign alone is the start of a negative number, so it is not yet judged malformed.
    if (text == QLatin1String("-"))
        return current;
    if (text.isEmpty())
        return QuantityEntry::number(0);
    QString decimal = text;
    decimal.replace(u',', u'.');
    const std::optional<double> value = parseDecimal(decimal);
    // A quantity is kept to 15 significant digits: a longer one would be sent as another number than was typed.
    if (!value || beyondSignificantDigits(decimal.toStdString()))
        return QuantityEntry::malformed();
    return QuantityEntry::number(*value);
}

std::optional<ProductUnit> productUnit(pugi::xml_node detailsRoot, const QString& unitId)
{
    bool first = true;
    for (pugi::xml_node unit : detailsRoot.child("mus").children("mu")) {
        // An empty id matches at once and yields the first unit; asking for that unit by its id
        // also marks it as default.
        if (unitId.isEmpty() || lineText(unit, "i") == unitId)
            return unitOf(unit, first);
        first = false;
    }
    return std::nullopt;
}

QString defaultUnitId(pugi::xml_node detailsRoot)
{
    return lineText(detailsRoot.child("mus").child("mu"), "i");
}

std::optional<double> defaultUnitQuantity(double quantity, const ProductUnit& unit)
{
    // Tested before the factor, so the default unit converts even when its factor is missing.
    if (unit.isDefault)
        return quantity;
    if (!unit.factor)
        return std::nullopt;
    // Decimal-exact for the short decimals of quantities and factors: 0.1 box of 3 is 0.3, not 0.30000000000000004.
    return roundDecimal(quantity * *unit.factor, significantFractionDigits);
}
