// How writers insert, replace and remove the lines of an open document: product and package lines.
#pragma once

#include "documents/order_line.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

// Writes the product line in place of the product's line chosen by the preferred lots (see ProductLineIndex),
// keeping its position, or appends it. The replacement is a whole new element: attributes the record lacks go.
pugi::xml_node upsertProductLine(
    pugi::xml_node productLines, const OrderLineRecord& record, const QStringList& preferredLots);

// The product's line in that lot, or none.
pugi::xml_node findProductLine(pugi::xml_node productLines, const QString& productId, const QString& lot);

// Writes the product line in place of the product's line in the record's lot, or appends it.
pugi::xml_node upsertProductLineInLot(pugi::xml_node productLines, const OrderLineRecord& record);

// Removes the product's line in that lot. When it went and the edited server copy has an ordinary line of the
// product (not a bonus, not a package) and the removed-line list names the product not yet, the list gets an
// entry with that server line's id, the product and the lot, so the server is told to drop it.
// `editState` may be null for documents that are never edited. Returns whether a line was removed.
bool removeProductLine(
    pugi::xml_document& items, pugi::xml_document* editState, const QString& productId, const QString& lot);

// One promo package line; quantity 0 removes the package's line.
struct PackageLineRecord {
    QString packageId;
    QString code;
    std::optional<double> freeQuantity; // none for a copied package: "null"
    double quantity = 0;
    double listPrice = 0;
    double netPrice = 0;
    QString unitText; // the package unit as shown when written
    QString name;
};
void upsertPackageLine(pugi::xml_node packageLines, const PackageLineRecord& record);
// The free quantity of a package: the least among its products, never below 0; 0 for no products.
double packageFreeQuantity(const QList<double>& productFreeQuantities);

// Applies a price answer (p elements with i, m, p, d, atp, aq and ccs under the answer's root) to every product
// line of the same product and unit: p, d, t = d x q, atp, aq and ccs. Looks lines up by id, once. A figure of the
// answer that is not a plain decimal is not taken: a net price that cannot be read leaves the line unpriced
// ("null"), any other figure "null" too. Returns the names of the figures that could not be read, each once.
QStringList applyProductPrices(pugi::xml_node productLines, pugi::xml_node priceAnswerRoot);

// The document's specific discount copied into every product line: sd, and t = (d - sd% of d) x q. A line not
// priced yet keeps its total until it is. Bonus and package lines are left alone.
void applySpecificDiscountToLines(pugi::xml_node productLines, int specificDiscount);
