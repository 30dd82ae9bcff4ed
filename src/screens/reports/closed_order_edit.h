// Turning a saved order or offer back into the open document: an edit of that very document, or a new copy.
#pragma once

struct Core;

// Rebuilds the open document of the current kind from the shown order or offer and opens it. Refused, with the
// open document untouched, when a product stands on more than one line.
void closedOrderScreenEditOrder(Core& core, bool copy);

// Opens the reopened sales order or offer: an order's unpriced lines are priced first when the order entry answers
// the price request, else the order opens at once and its screen prices them.
void reopenedOrderOpen(Core& core, bool priceFirst);
