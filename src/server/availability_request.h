// Asks the business server for the available quantities of the product rows on screen, beside the operations.
#pragma once

struct Core;

// Sends the request for core.lists.currentVisibleScrollItems, or only cancels the one in flight.
void getAvailableQuantitiesCheck(Core& core);
void getAvailableQuantitiesLoadingCancel(Core& core);
