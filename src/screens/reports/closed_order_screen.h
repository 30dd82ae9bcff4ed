// The view of one saved sales order or offer: its header card with the totals, and its lines.
#pragma once

struct Core;

void closedOrderScreenBuild(Core& core);
void closedOrderScreenRemove(Core& core);
