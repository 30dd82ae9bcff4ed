// The ways into a client's debts: the choice of view, the client and object filter, the search by client, and
// the request starters that ask for each list (also called again to reload a list after a payment).
#pragma once

struct Core;

void unpaidInvoicesViewTypesScreenBuild(Core& core);
void unpaidInvoicesByClientFilterScreenBuild(Core& core);
void unpaidInvoicesByClientSearchScreenBuild(Core& core);
void debtViewsScreenRemove(Core& core);

// Empties the filter's client and object; `rebuild` redraws the filter in place (the delete icon's Yes).
void unpaidInvoicesByClientFilterScreenClientClear(Core& core, bool rebuild);

// The starters. `touched` is false for the reload after a payment: the filter's starter then asks again for the
// client and object the list was last asked for.
void unpaidInvoicesViewTypesScreenGetUnpaidInvoicesByTrader(Core& core);
void unpaidInvoicesViewTypesScreenGetUnpaidInvoicesByDocumentId(Core& core);
void unpaidInvoicesByClientFilterScreenGetUnpaidInvoicesByClient(Core& core, bool touched);
void unpaidInvoicesByClientSearchScreenGetUnpaidInvoicesByClientSearch(Core& core);
