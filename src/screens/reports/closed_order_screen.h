// The view of one saved sales order or offer: its header card with the totals, and its lines.
#pragma once

#include "documents/order_amounts.h"

#include <pugixml.hpp>

struct Core;

void closedOrderScreenBuild(Core& core);
void closedOrderScreenRemove(Core& core);

// The totals of a saved order or offer (element o of its answer), as the view shows them and an edit takes over:
// the lines' own totals against the gross the server holds, or for an offer its net with VAT.
OrderTotals closedOrderTotals(pugi::xml_node order, bool offer);
