// The open order or offer screen: every header value, the lines and the totals, with the send, clear and add icons.
#pragma once

struct Core;

void openOrderScreenBuild(Core& core);
void openOrderScreenListBuild(Core& core);
void openOrderScreenRemove(Core& core);

// The status that switch 15 gives a sales order: released when it holds only the configured package codes.
int openOrderScreenStatusByPromoPackage(Core& core);
// The "Obligations of the object" row: the debts of the sales order's client and object.
void openOrderScreenGetUnpaidInvoicesByClient(Core& core);
// The unique sale number's checkbox in point-of-sale mode.
void openOrderScreenSetUsn(Core& core, bool checked);
