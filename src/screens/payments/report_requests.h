// The requests behind the reports menu's entries, each asking for a period list whose answer opens its screen, the
// removals of the small report screens and the deletion of a kept draft order.
#pragma once

#include "core/tables/screens.h"

struct Core;

void reportsScreenGetOrders(Core& core);
void reportsScreenGetOffers(Core& core);
// From the reports menu `next` is the payments report; from the report's "info" icon it is the totals.
void reportsScreenGetPayments(Core& core, Screen next);
void reportsScreenGetTransfers(Core& core);
void reportsScreenGetWarehouseReceipts(Core& core);
void reportsScreenGetVisits(Core& core);
void reportsScreenGetAnalysisOfTheMargin(Core& core);
