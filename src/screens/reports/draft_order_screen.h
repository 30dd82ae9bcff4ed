// The view of one kept draft, its deletion, and its reopening as the open sales order (the same order, or a copy).
#pragma once

#include "documents/order_amounts.h"

#include <pugixml.hpp>

struct Core;

void draftsOrderScreenBuild(Core& core);
void draftsOrderScreenRemove(Core& core);
void draftsOrderScreenEditOrder(Core& core, bool copy);
void draftsOrderDelete(Core& core);

// The totals of the kept order: the line totals its rows show, with the kept extra amount.
OrderTotals draftsOrderTotals(const Core& core, pugi::xml_node kept);

// The kept order inside the draft answer (`data` under `o`); empty while none was loaded.
pugi::xml_node draftsOrderKept(const Core& core);
