// The view of one saved sales order or offer: its header card with the totals, and its lines.
#pragma once

#include "documents/order_amounts.h"

#include <pugixml.hpp>

struct Core;

void closedOrderScreenBuild(Core& core);
void closedOrderScreenRemove(Core& core);

// The totals of a saved order or offer (element o of its answer), as the view shows them and an edit takes over:
// the net sum the server holds (`st`) as the lines' subtotal, against its gross (`ap`) or, for an offer, the net
// with VAT. The lines' own totals play no part.
OrderTotals closedOrderTotals(pugi::xml_node order, bool offer);
