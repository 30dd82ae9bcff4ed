// Payments sent without an answer, recognised in a reloaded list of debts.
#pragma once

#include "core/tables/operations.h"

struct Core;

// Ends every unanswered payment that the list just loaded by `list` shows booked: its debt's balance moved by its
// amount, or its debt gone from the same list it was paid from. Gives how many it ended.
int unansweredPaymentsSettledBy(Core& core, Operation list);
