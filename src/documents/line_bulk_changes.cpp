/*
 * Rewrites product lines in place: store, lot and price resets run over every p element, while the
 * lot merge folds two lines of one product into one. Changes go straight into the XML nodes, and
 * OrderLineView reads its node afresh on each call, so a value needed from before a change must be
 * read first. The merge relies on this: it takes the quantities at the start and the net price
 * after scaling.
 */
#include "documents/line_bulk_changes.h"

#include "core/tables/reference_tables.h"
#include "documents/decimal_text.h"
#include "documents/line_writes.h"
#include "documents/order_line.h"

#include <optional>

namespace {

void setText(pugi::xml_node line, const char* name, const QString& value)
{
    pugi::xml_attribute attribute = line.attribute(name);
    if (!attribute)
        attribute = line.append_attribute(name);
    attribute.set_value(value.toUtf8().constData());
}

void setAmount(pugi::xml_node line, const char* name, std::optional<double> value)
{
    setText(line, name, value ? decimalText(*value) : nullText);
}

// A price of the old unit as a price of one default unit; "null" stays "null".
void scalePrice(pugi::xml_node line, const char* name, double factor)
{
    if (lineHolds(line, name, "null"))
        return;
    // A missing or empty price reads as 0 and is written back as a zero, while a text that is no
    // number stays as it is.
    if (const std::optional<double> price = lineNumber(line, name))
        setText(line, name, decimalText(*price * factor));
}

QString lotMethodValue(LotMethod method)
{
    // The enum value serves as the index, so the order of LotMethod must match the order of
    // basketLotsList.
    return QString::fromLatin1(basketLotsList.at(static_cast<std::size_t>(method)).value);
}

} // namespace

void setStoreOfLines(pugi::xml_node productLines, const QString& store, const QString& storageLocation)
{
    for (pugi::xml_node line : productLines.children("p")) {
        setText(line, "s", store);
        setText(line, "sl", storageLocation);
    }
}

void setLotOfLines(pugi::xml_node productLines, const QString& lot, const QString& lotName)
{
    for (pugi::xml_node line : productLines.children("p")) {
        setText(line, "l", lot);
        setText(line, "ln", lotName);
    }
}

void clearNetPricesOfLines(pugi::xml_node productLines)
{
    for (pugi::xml_node line : productLines.children("p")) {
        const OrderLineView view(line);
        setText(line, "d", nullText);
        setAmount(line, "t", lineTotal(view.quantity().value_or(0), view.listPrice()));
    }
}

bool mergeLotIntoAutomatic(pugi::xml_node productLines, const QString& productId, const QString& automaticLotName)
{
    const QString automatic = lotMethodValue(LotMethod::Automatically);
    const QString oneLot = lotMethodValue(LotMethod::OneLot);
    const pugi::xml_node line = findProductLine(productLines, productId, oneLot);
    if (!line)
        return false;
    const OrderLineView view(line);
    const double oldQuantity = view.quantity().value_or(0);
    const double oldDefaultQuantity = view.defaultQuantity().value_or(0);
    double sum = oldDefaultQuantity;
    if (const pugi::xml_node automaticLine = findProductLine(productLines, productId, automatic)) {
        sum = decimalSum(OrderLineView(automaticLine).defaultQuantity().value_or(0), sum);
        // Its quantity has to be in the sum before this, since removing the node ends the life of
        // the handle.
        productLines.remove_child(automaticLine);
    }
    // Without a default quantity there is nothing to divide by, and with equal quantities the
    // factor would be 1.
    if (oldDefaultQuantity != 0 && oldQuantity != oldDefaultQuantity) {
        // With 2 boxes holding 24 pieces the factor is 2 / 24, so a price of 12 per box becomes 1
        // per piece.
        const double factor = oldQuantity / oldDefaultQuantity;
        scalePrice(line, "sp", factor);
        scalePrice(line, "p", factor);
        scalePrice(line, "d", factor);
    }
    setText(line, "q", decimalText(sum));
    setText(line, "dq", decimalText(sum));
    // The view now reads the scaled d, so the new quantity and the price are both in the default
    // unit.
    setAmount(line, "t", lineTotal(sum, view.isPriced() ? view.netPrice() : std::nullopt));
    setText(line, "l", automatic);
    setText(line, "ln", automaticLotName);
    setText(line, "mu", view.defaultUnit());
    return true;
}
