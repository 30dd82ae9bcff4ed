// The stock of the user's store as the business server reports it, and the physical count entered per product:
// one inventory document that is sent whole or thrown away.
#pragma once

#include <QString>
#include <pugixml.hpp>

struct Core;

void availabilityInTheWarehouseScreenBuild(Core& core);
void availabilityInTheWarehouseScreenRemove(Core& core);
// Throws the entered counts away and, with `rebuild`, shows the stock again without reloading it.
void availabilityInTheWarehouseScreenClear(Core& core, bool rebuild = true);
void availabilityInTheWarehouseScreenSendPhysicalInventory(Core& core);

// What a search of the stock matches for one product: its name and its code.
QString availabilitySearchText(pugi::xml_node product);
