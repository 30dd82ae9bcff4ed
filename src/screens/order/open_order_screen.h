// The open order or offer screen: every header value, the lines and the totals, with the send, clear and add icons.
#pragma once

#include <QString>

struct Core;

void openOrderScreenBuild(Core& core);
void openOrderScreenListBuild(Core& core);
void openOrderScreenRemove(Core& core);

// The "order" icon: the refusals, then the confirmation whose "Yes" sends.
void openOrderScreenSend(Core& core);
// The confirmation's "Yes": the create request of the order or the offer.
void openOrderScreenCreateOrderWithDelete(Core& core);

// Back to a fresh document (type, payment method, status and lot stay); the sales order's delivery method goes.
// With `rebuild` the screen is built again in place.
void openOrderScreenClear(Core& core, bool rebuild = true);
// Removes the product's line in that lot and rebuilds the screen.
void openOrderScreenProductRemove(Core& core, const QString& productId, const QString& lot);

// The status that switch 15 gives a sales order: released when it holds only the configured package codes.
int openOrderScreenStatusByPromoPackage(Core& core);

// Result handlers of the create requests of an order (24) and an offer (55).
void requestCreateOrderWithEditLoaded(Core& core);
void requestCreateOfferWithDeleteLoaded(Core& core);
// "View" after a create: the closed document's screen.
void openOrderScreenGotoOrder(Core& core);
