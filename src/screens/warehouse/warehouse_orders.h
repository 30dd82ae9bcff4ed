// The warehouse orders of a period, searchable by number, subject and distributor, each opened for picking.
#pragma once

#include <pugixml.hpp>

struct Core;

void warehouseOrdersScreenBuild(Core& core);
void warehouseOrdersScreenRemove(Core& core);
// The period of the list: two dates, then the orders asked again.
void warehouseOrdersScreenFiltersBuild(Core& core);
void warehouseOrdersScreenFiltersRemove(Core& core);

// The fourth sub-label line of an order: its lines, and the sums of their pieces, kilograms and volume.
struct WarehouseOrderSums {
    int lines = 0;
    double pieces = 0;
    double kilograms = 0;
    double volume = 0;
};
WarehouseOrderSums warehouseOrderSums(pugi::xml_node order);
