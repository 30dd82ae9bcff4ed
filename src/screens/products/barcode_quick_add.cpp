/*
 * Turns one scan into one complete line record. A line of the product already in the document
 * supplies the amounts to extend, and upsertProductLine then writes the new record in its place,
 * or as a new line when there was none. Nothing is kept between calls, so repeated scans add up
 * only through the document itself.
 */
#include "screens/products/barcode_quick_add.h"

#include "documents/decimal_text.h"
#include "documents/line_index.h"
#include "documents/line_writes.h"
#include "documents/order_line.h"
#include "screens/products/product_catalogue.h"

pugi::xml_node barcodeQuickAdd(const QuickAddTarget& target, pugi::xml_node product)
{
    if (!target.document.items)
        return {};
    pugi::xml_node productLines = DocumentItemsView(*target.document.items).productLines();
    if (!productLines)
        return {};
    const QString productId = productIdOf(product);
    const QString defaultUnit = lineText(product, "mu");
    const QString scannedUnit = lineText(product, "bcmu");
    const double perScanned = lineNumber(product, "bcc").value_or(0);

    // With no line yet, the record holds one scanned unit: a package with `bcc` 12 gives quantity
    // 1 and default quantity 12.
    double quantity = 1;
    double defaultQuantity = perScanned;
    QString unit = scannedUnit;
    const ProductLineIndex index(productLines);
    const pugi::xml_node existing = preferredOf(index.linesOf(productId), QStringList{target.lot});
    if (existing) {
        const OrderLineView line(existing);
        defaultQuantity = decimalSum(line.defaultQuantity().value_or(0), perScanned);
        if (line.unit() == scannedUnit) {
            quantity = decimalSum(line.quantity().value_or(0), 1);
        } else {
            // A line kept in another unit cannot count packages, so its quantity becomes the
            // default-unit total: a line worth 5 default units and a package of 12 give 17 in
            // `mu`.
            quantity = defaultQuantity;
            unit = defaultUnit;
        }
    }

    OrderLineRecord record;
    record.productId = productId;
    record.code = productCode(product);
    record.freeQuantity = nullText;
    record.quantity = quantity;
    record.defaultQuantity = defaultQuantity;
    record.standardPrice = lineNumber(product, "stdp").value_or(0);
    record.specificDiscount = target.specificDiscount;
    record.store = target.store;
    record.storageLocation = target.storageLocation;
    record.lot = target.lot;
    record.lotName = target.lotName;
    record.unit = unit;
    record.defaultUnit = defaultUnit;
    record.name = productName(product);
    // The line replaced is the one extended, whatever its lot; the scan writes it in the order's lot mode.
    const QStringList replaced{existing ? OrderLineView(existing).lot() : target.lot};
    return upsertProductLine(productLines, record, replaced);
}
