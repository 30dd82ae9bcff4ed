// Changes that reach every product line of a document at once: store, lot method, client and the lot merge.
#pragma once

#include <QString>
#include <pugixml.hpp>

// The chosen store and storage location on every line; their shown names stay as they were.
void setStoreOfLines(pugi::xml_node productLines, const QString& store, const QString& storageLocation);

// The chosen lot method on every line.
void setLotOfLines(pugi::xml_node productLines, const QString& lot, const QString& lotName);

// The client was cleared: every line is unpriced again (d "null") and keeps list price x quantity as its total,
// "null" while the list price is.
void clearNetPricesOfLines(pugi::xml_node productLines);

// After the server refused to take the product from one lot: its "one" line absorbs its "auto" line and becomes
// the automatic line, in the default unit. Its prices are scaled from its old unit to the default one (old q / old
// dq) so pieces are not priced as boxes, and its total is the new quantity x net price, "null" while that is.
// Returns whether the product had a "one" line.
bool mergeLotIntoAutomatic(pugi::xml_node productLines, const QString& productId, const QString& automaticLotName);
