// Emptying the open sales order or offer as a whole or in part: the whole document, the edit of a server
// document, the note, the client's own order date and number, the specific discount, one line, and the lot merge
// after the server could not take a product from one lot.
#pragma once

#include "core/tables/screens.h"

#include <QString>

struct Core;

// Back to a fresh document (type, payment method, status and lot stay); the sales order's delivery method goes.
// With `rebuild` the screen is built again in place.
void openOrderScreenClear(Core& core, bool rebuild = true);
// Drops the edit of the server document: its bonus lines and extra amount go, the product and package lines stay.
void openOrderScreenEditOrderClear(Core& core);
void openOrderScreenNoteClear(Core& core);
void openOrderScreenDateCustomClear(Core& core);
void openOrderScreenNumberOfCustomClear(Core& core);
// The document's specific discount back to 0; with `lines` ("Yes") every product line's as well.
void openOrderScreenSpecificDiscountClear(Core& core, bool lines);
// The sales order's "one" line of the product absorbs its "auto" line and becomes automatic, in the default unit.
void openOrderScreenSetProductLotToAutomatically(Core& core, const QString& productId);
// Removes the product's line in that lot (recording it for the server when it stood on the edited document).
void openOrderScreenProductRemove(
    Core& core, const QString& productId, const QString& lot, Screen next = Screen::OpenOrder);
void openOrderScreenPromoPackageRemove(Core& core, const QString& packageId, Screen next = Screen::OpenOrder);

// Saves the settings and builds `next` again in place.
void openOrderRebuild(Core& core, Screen next = Screen::OpenOrder);
