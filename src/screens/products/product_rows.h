// The rows of every product list: name, code and, where products go into a document, the quantity already in it
// and the stepper; made only when a row is shown.
#pragma once

#include "ui/lists/searchable_list.h"

#include <QString>
#include <memory>
#include <pugixml.hpp>

struct Core;
class ProductCatalogue;

// Whether the catalogue context puts products into a document ("open_order", "open_transfer",
// "open_warehouse_receipt"), so rows show the quantity in it and the stepper.
bool productsEditingContext(const Core& core);
// The name of a unit of the login data, empty when it has none.
QString measureUnitName(const Core& core, const QString& unitId);
// The row pitch of product lists: two-line names with account settings Switch::TwoLineNames.
RowType productRowType(const Core& core);

// The list of a catalogue: its rows open the product screen; `area` names it in the large-list report.
ListDescription productListDescription(Core& core, std::shared_ptr<const ProductCatalogue> catalogue, QString area);

// Makes the list ask the business server for the stock of the products on its rows in view: once they are shown
// and each time a scroll comes to rest, with the rows it brought into view. Nothing is sent while the agent chose
// no availability mode.
void productListAsksAvailability(Core& core, ListDescription& list, std::shared_ptr<const ProductCatalogue> catalogue);

// Opens the product of a row: its details are asked and the product screen follows their answer.
void productScreenViewProduct(Core& core, pugi::xml_node row);
