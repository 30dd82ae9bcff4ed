// The rows of the open document's lines, the same on the order screen and on the lists of its own lines: product,
// promo package and bonus lines with their figures, taps and icons.
#pragma once

#include "core/tables/screens.h"
#include "ui/lists/list_rows.h"

#include <QString>
#include <pugixml.hpp>

struct Core;

// The three lines under a product's name: code and lot, store and storage location, and its figures.
QString openOrderProductLineText(Core& core, pugi::xml_node line);
// A product line: opens on the product screen once an object is chosen; its delete icon asks and then removes the
// line of that product and lot and rebuilds `next`.
RowDescription openOrderProductRow(Core& core, pugi::xml_node line, Screen next, RowType type);
// A promo package line: opens on the package screen, shows its products, and removes after a question.
RowDescription openOrderPackageRow(Core& core, pugi::xml_node line, Screen next, RowType type);
// A bonus line: code and lot, and its figures; it only shows.
RowDescription openOrderBonusRow(Core& core, pugi::xml_node line);
