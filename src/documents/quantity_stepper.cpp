/*
 * Totals are taken over every lot of a product, but a press changes only the line in the given
 * lot. With 2 in that lot and 5 in another, the row starts from 7, and two steps down remove the
 * first line and leave 5.
 */
#include "documents/quantity_stepper.h"

#include "documents/decimal_text.h"
#include "documents/line_index.h"
#include "documents/line_writes.h"
#include "documents/order_line.h"

std::optional<AddedQuantity> addedQuantity(const ProductLineIndex& index, const QString& productId)
{
    const QList<pugi::xml_node>& lines = index.linesOf(productId);
    if (lines.isEmpty())
        return std::nullopt;
    // The unit is only a label taken from the first line; the quantities are summed without
    // comparing units.
    return AddedQuantity{stepperStartingTotal(index, productId), OrderLineView(lines.first()).defaultUnit()};
}

double stepperStartingTotal(const ProductLineIndex& index, const QString& productId)
{
    // A line without a readable default quantity adds 0.
    double total = 0;
    for (pugi::xml_node line : index.linesOf(productId))
        total = decimalSum(total, OrderLineView(line).defaultQuantity().value_or(0));
    return total;
}

double stepperRunningTotal(double startingTotal, int steps)
{
    return decimalSum(startingTotal, steps);
}

StepperWrite stepperWriteLine(OpenDocumentFields document, const SteppedProduct& product, int steps)
{
    if (!document.items)
        return StepperWrite::Nothing;
    pugi::xml_node productLines = DocumentItemsView(*document.items).productLines();
    const pugi::xml_node own = findProductLine(productLines, product.productId, product.lot);
    const double ownQuantity = own ? OrderLineView(own).defaultQuantity().value_or(0) : 0;
    const double quantity = decimalSum(ownQuantity, steps);

    // Only exactly 0 removes the line. An own quantity of 2 with three steps down is written as
    // -1.
    if (quantity == 0) {
        if (!own)
            return StepperWrite::Nothing;
        removeProductLine(*document.items, document.editState, product.productId, product.lot);
        return StepperWrite::Removed;
    }

    // Filled from the stepped product; only the quantity builds on the existing line.
    OrderLineRecord record;
    record.productId = product.productId;
    record.code = product.code;
    record.freeQuantity = nullText;
    record.quantity = quantity;
    // Equal to the quantity because the line is written in the default unit, so no factor applies.
    record.defaultQuantity = quantity;
    record.standardPrice = product.standardPrice;
    record.specificDiscount = product.specificDiscount;
    record.store = product.store;
    record.storageLocation = product.storageLocation;
    record.lot = product.lot;
    record.lotName = product.lotName;
    record.unit = product.unit;
    record.defaultUnit = product.unit;
    record.name = product.name;
    upsertProductLineInLot(productLines, record);
    // Here own only tells whether a line existed before the write; its content is not read again
    // after the upsert.
    return own ? StepperWrite::Replaced : StepperWrite::Appended;
}
