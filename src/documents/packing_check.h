// The packing checks before a sales order is sent: non-warehouse products without any minimum packing quantity,
// lines that fit none of their packing quantities, and lines from the unpacked stores beyond the free quantity.
#pragma once

#include <QString>
#include <pugixml.hpp>

// The codes of the order's lines whose product is a non-warehouse one (stok "0" or "1") and whose three minimum
// packing quantities are each 0, missing or no number, joined by "," in line order; empty when none fails.
// Orders for an object whose division contains "kam" (any case) are not checked.
QString emptyMinimumPackingQuantityCodes(
    const pugi::xml_document& items, pugi::xml_node loginData, const QString& clientObject);

// The codes of the non-warehouse lines (stok "0" or "1") outside the unpacked stores whose default-unit quantity
// `dq` is a whole multiple of none of their packing quantities (a packing quantity of 0 or no number never fits).
// Orders for an object whose division contains "kam" (any case) are not checked.
QString minimumPackingQuantityCodes(
    const pugi::xml_document& items, pugi::xml_node loginData, const QString& clientObject);

// The codes of the lines from the unpacked stores whose `dq` is above their free quantity `aq`; a line whose free
// quantity is not known is not listed. No division is exempt.
QString exceededFreeQuantityCodes(const pugi::xml_document& items);

// Whether the store is one of the two kept unpacked.
bool isUnpackedStore(const QString& storeId);
