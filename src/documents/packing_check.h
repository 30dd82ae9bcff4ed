// The check before a sales order is sent that lists non-warehouse products without any minimum packing quantity.
#pragma once

#include <QString>
#include <pugixml.hpp>

// The codes of the order's lines whose product is a non-warehouse one (stok "0" or "1") and whose three minimum
// packing quantities are each 0, missing or no number, joined by "," in line order; empty when none fails.
// Orders for an object whose division contains "kam" (any case) are not checked.
QString emptyMinimumPackingQuantityCodes(
    const pugi::xml_document& items, pugi::xml_node loginData, const QString& clientObject);
