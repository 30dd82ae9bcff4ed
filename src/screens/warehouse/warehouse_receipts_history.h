// The warehouse receipts of the chosen company and store in a period, searchable by number, subject and
// distributor, each opened in the closed receipt view; and the filter that chooses the period.
#pragma once

#include <QString>
#include <pugixml.hpp>

struct Core;

void warehouseReceiptsScreenBuild(Core& core);
void warehouseReceiptsScreenRemove(Core& core);
void warehouseReceiptsScreenFiltersBuild(Core& core);
void warehouseReceiptsScreenFiltersRemove(Core& core);

QString warehouseReceiptsSearchText(pugi::xml_node receipt);
