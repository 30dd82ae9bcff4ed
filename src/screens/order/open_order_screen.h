// The open order or offer screen: every header value, the lines and the totals, with the send, clear and add icons.
#pragma once

// What the screen starts, for the areas that reach the open document through it.
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_send.h"
#include "screens/order/order_entry_handlers.h"

#include <QString>

struct Core;

void openOrderScreenBuild(Core& core);
void openOrderScreenListBuild(Core& core);
void openOrderScreenRemove(Core& core);

// The status that Switch::StatusSetBySystem gives a sales order: released when it holds only the configured package
// codes.
int openOrderScreenStatusByPromoPackage(Core& core);
// The "Obligations of the object" row: the debts of the sales order's client and object.
void openOrderScreenGetUnpaidInvoicesByClient(Core& core);
// The unique sale number's checkbox in point-of-sale mode.
void openOrderScreenSetUsn(Core& core, bool checked);
// The shown value of a delivery method by its id: from the account's loaded values, else from the fixed three;
// empty for an id known to neither.
QString openOrderScreenDeliveryMethodValue(const Core& core, const QString& valueId);
