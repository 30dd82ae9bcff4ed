// What the agent does with a saved order or offer from its view: delete it, print it or its invoice, list its
// debts; and the answers of the delete and invoice look-up.
#pragma once

#include <QString>

struct Core;

void closedOrderDelete(Core& core);
// The print icon: the order at once when the account says so, else the order's or the offer's print menu.
void closedOrderPrintMenu(Core& core);
// `copy` is "default", "original" or "duplicate": which invoice copy the print says it is.
void closedOrderGetInvoice(Core& core, const QString& copy);
void closedOrderGenerateOrderForPrint(Core& core);
void closedOrderGenerateOfferForPrint(Core& core);
// The unpaid invoices of the shown order.
void closedOrderPayments(Core& core);

// The handlers of the delete and the invoice look-up, and the return of the document kind after a ready order.
void closedOrderActionsWire(Core& core);
