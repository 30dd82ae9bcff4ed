/*
 * Inserts, replaces and removes product and package lines, and copies price answers and the
 * specific discount into lines already there. Upserts first look for the line to replace, then
 * swap in a fresh element at the same position and fill it, so node handles to the old line are
 * dead afterwards. Removing a product line can also record the deletion in the edit state. The
 * price and discount passes keep the p elements and change only their content.
 */
#include "documents/line_writes.h"

#include "core/state/document_templates.h"
#include "documents/decimal_text.h"
#include "documents/line_index.h"

#include <QStringList>
#include <algorithm>
#include <string_view>

namespace {

pugi::xml_node replaceOrAppend(pugi::xml_node parent, pugi::xml_node existing, const char* name)
{
    if (!existing)
        return parent.append_child(name);
    // The old node marks the position, so the new one goes in before it is removed. The fresh
    // element is empty, which the writers need because they append attributes and children.
    pugi::xml_node fresh = parent.insert_child_before(name, existing);
    parent.remove_child(existing);
    return fresh;
}

void setText(pugi::xml_node element, const char* name, const QString& value)
{
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        attribute = element.append_attribute(name);
    attribute.set_value(value.toUtf8().constData());
}

bool sameText(pugi::xml_node node, const char* attribute, const QString& value)
{
    return lineText(node, attribute) == value;
}

} // namespace

pugi::xml_node upsertProductLine(
    pugi::xml_node productLines, const OrderLineRecord& record, const QStringList& preferredLots)
{
    QList<pugi::xml_node> lines;
    for (pugi::xml_node line : productLines.children("p")) {
        if (sameText(line, "i", record.productId))
            lines.append(line);
    }
    // With no line of the product preferredOf gives an empty node, and the new line is appended at
    // the end.
    pugi::xml_node element = replaceOrAppend(productLines, preferredOf(lines, preferredLots), "p");
    writeOrderLine(element, record);
    return element;
}

pugi::xml_node findProductLine(pugi::xml_node productLines, const QString& productId, const QString& lot)
{
    const QByteArray id = productId.toUtf8();
    const QByteArray lotValue = lot.toUtf8();
    for (pugi::xml_node line : productLines.children("p")) {
        if (lineHolds(line, "i", id.constData()) && lineHolds(line, "l", lotValue.constData()))
            return line;
    }
    return {};
}

pugi::xml_node upsertProductLineInLot(pugi::xml_node productLines, const OrderLineRecord& record)
{
    // The lookup uses the lot of the record itself, so a line of the same product in another lot
    // is left alone and a second line can stand beside it.
    const pugi::xml_node existing = findProductLine(productLines, record.productId, record.lot);
    pugi::xml_node element = replaceOrAppend(productLines, existing, "p");
    writeOrderLine(element, record);
    return element;
}

bool removeProductLine(
    pugi::xml_document& items, pugi::xml_document* editState, const QString& productId, const QString& lot)
{
    pugi::xml_node productLines = DocumentItemsView(items).productLines();
    const pugi::xml_node line = findProductLine(productLines, productId, lot);
    if (!line)
        return false;
    productLines.remove_child(line);
    if (!editState)
        return true;

    EditStateView edit(*editState);
    // The list is matched by product id alone, not by lot, so removing a second lot of the same
    // product adds no further entry. The result is still true, because the line itself is gone.
    for (pugi::xml_node removed : edit.deletedLines().children("l")) {
        if (sameText(removed, "pi", productId))
            return true;
    }
    for (pugi::xml_node serverLine : edit.serverCopy().child("o").child("ls").children("l")) {
        // The p flag must be exactly "0": a server line that lacks it reads as an empty text and
        // does not count as ordinary.
        const bool ordinary = !sameText(serverLine, "b", QStringLiteral("P")) && sameText(serverLine, "p", "0");
        if (ordinary && sameText(serverLine, "pi", productId)) {
            pugi::xml_node removed = edit.deletedLines().append_child("l");
            setText(removed, "li", lineText(serverLine, "li"));
            setText(removed, "pi", productId);
            // This is the lot of the line just removed, not one read from the server line. The
            // loop stops after the first match, so one removal adds at most one entry.
            setText(removed, "l", lot);
            break;
        }
    }
    return true;
}

void upsertPackageLine(pugi::xml_node packageLines, const PackageLineRecord& record)
{
    pugi::xml_node existing;
    for (pugi::xml_node line : packageLines.children("pp")) {
        if (sameText(line, "i", record.packageId)) {
            existing = line;
            break;
        }
    }
    // Removing a package that has no line is no error and changes nothing.
    if (record.quantity == 0) {
        if (existing)
            packageLines.remove_child(existing);
        return;
    }
    pugi::xml_node element = replaceOrAppend(packageLines, existing, "pp");
    setText(element, "i", record.packageId);
    setText(element, "c", record.code);
    setText(element, "aq", record.freeQuantity ? decimalText(*record.freeQuantity) : nullText);
    setText(element, "q", decimalText(record.quantity));
    setText(element, "p", decimalText(record.listPrice));
    setText(element, "d", decimalText(record.netPrice));
    setText(element, "t", decimalText(record.netPrice * record.quantity));
    setText(element, "mu", record.unitText);
    // Appending the name without a lookup is right only because the element is always fresh here;
    // on a reused one a second n would pile up.
    element.append_child("n").text().set(record.name.toUtf8().constData());
}

double packageFreeQuantity(const QList<double>& productFreeQuantities)
{
    // An empty list has no least element to dereference, so it must be caught first.
    if (productFreeQuantities.isEmpty())
        return 0;
    // Free quantities 5, 2 and 8 give 2; with -1 and 4 the least is below zero and the result is
    // 0.
    return std::max(0.0, *std::min_element(productFreeQuantities.begin(), productFreeQuantities.end()));
}

QStringList applyProductPrices(pugi::xml_node productLines, pugi::xml_node priceAnswerRoot)
{
    QStringList unreadable;
    // The figure as the answer gives it, or "null" where the answer's text is no plain decimal.
    // An absent figure other than the net price stays absent.
    auto figure = [&unreadable](pugi::xml_node price, const char* name) {
        const QString text = lineText(price, name);
        const bool absent = text.isEmpty() && std::string_view(name) != "d";
        // A missing net price is not let through as absent, unlike the other figures, because an
        // empty d would later read as a price of 0 and make the line look priced.
        if (absent || readableFigure(price.attribute(name).value()))
            return text;
        if (!unreadable.contains(QLatin1String(name)))
            unreadable.append(QLatin1String(name));
        return nullText;
    };
    // The index stays valid through the loop, as only attributes and the ccs child of the lines
    // change.
    const ProductLineIndex index(productLines);
    for (pugi::xml_node price : priceAnswerRoot.children("p")) {
        const QString unit = lineText(price, "m");
        const QString net = figure(price, "d");
        const std::optional<double> netPrice = parseDecimal(QStringView(net));
        const QString list = figure(price, "p");
        const QString available = figure(price, "atp");
        const QString free = figure(price, "aq");
        for (pugi::xml_node line : index.linesOf(lineText(price, "i"))) {
            OrderLineView view(line);
            // A price holds for one unit, so a line in boxes must not take a price per piece.
            // Lines of the product in several lots with this unit all get the figures.
            if (view.unit() != unit)
                continue;
            setText(line, "p", list);
            setText(line, "d", net);
            // This total is d x q without sd; applySpecificDiscountToLines is the pass that takes
            // sd off, so it has to run after this one to count.
            const std::optional<double> total = lineTotal(view.quantity().value_or(0), netPrice);
            setText(line, "t", total ? decimalText(*total) : nullText);
            setText(line, "atp", available);
            setText(line, "aq", free);
            // The old property set goes even when the answer brings none, so a line never mixes
            // old properties with new prices. The copy is deep and does not depend on the answer
            // document.
            line.remove_child("ccs");
            if (pugi::xml_node properties = price.child("ccs"))
                line.append_copy(properties);
        }
    }
    return unreadable;
}

void applySpecificDiscountToLines(pugi::xml_node productLines, int specificDiscount)
{
    for (pugi::xml_node line : productLines.children("p")) {
        OrderLineView view(line);
        // Written before the price check, so an unpriced line carries the discount too.
        setText(line, "sd", decimalText(specificDiscount));
        const std::optional<double> net = view.netPrice();
        if (!view.isPriced() || !net)
            continue;
        // With d 20, sd 10 and q 3 the unit price is 18 and the total 54. The stored d is not
        // changed, so applying another discount later starts from the full net price instead of
        // stacking.
        const double afterDiscount = *net - specificDiscount / 100.0 * *net;
        setText(line, "t", decimalText(afterDiscount * view.quantity().value_or(0)));
    }
}
