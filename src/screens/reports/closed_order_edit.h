// Turning a saved order or offer back into the open document: an edit of that very document, or a new copy.
#pragma once

struct Core;

// Rebuilds the open document of the current kind from the shown order or offer and opens it. Refused, with the
// open document untouched, when a product stands on more than one line.
void closedOrderScreenEditOrder(Core& core, bool copy);

// Opens the reopened sales order or offer; the order screen prices the lines still without a price on the way in.
void reopenedOrderOpen(Core& core);
