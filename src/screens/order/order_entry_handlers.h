// What order entry does with the answers of its operations: the create answers of orders and offers, the prices of
// the open document's unpriced lines and the provision of an order.
#pragma once

struct Core;

void requestCreateOrderWithEditLoaded(Core& core);
void requestCreateOrderWithDeleteLoaded(Core& core);
void requestCreateOfferWithDeleteLoaded(Core& core);
void requestGetProductsPriceLoaded(Core& core);
void requestCalculateOrderProfitLoaded(Core& core);

// Before a change to the open order screen with an object chosen: the unpriced lines are priced first, and the
// change goes on with the answer. Returns whether the price request was sent.
bool openOrderPriceLinesBeforeChange(Core& core);
