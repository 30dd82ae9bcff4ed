// What the product screen starts from when a row is opened: the product, its store, storage location, specific
// discount, lot and unit by catalogue context, and the quantity taken from the product's line in the document.
#pragma once

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

struct Core;

// Sets the screen state from the tapped row (a list product, a barcode product, a line of the open document, or a
// warehouse order line when picking). The quantity becomes "not set", the price and provision answers go.
void productScreenOpen(Core& core, pugi::xml_node row);

// The lots whose line the screen works on, in order: the product's own lot, then the order's lot mode.
QStringList productScreenPreferredLots(const Core& core);

// The product's line in the context's document that the screen edits, or none.
pugi::xml_node productScreenLine(Core& core);

// A quantity not set yet takes the product's line in the context's document, with that line's unit, since a
// quantity means nothing without it; with no line it becomes 0. A quantity already set is kept, whatever number.
void productScreenPrefillQuantity(Core& core);
