// The list of debts (Screen::UnpaidInvoicesByClient): the stored answer of the list's operation, overdue debts in red,
// a search over the debts' own texts, and each debt opened for payment or its invoice printed.
#pragma once

#include "platform/markup.h"
#include "screens/payments/debt_record.h"

struct Core;

void unpaidInvoicesByClientScreenBuild(Core& core);
void unpaidInvoicesByClientScreenRemove(Core& core);

// The debts the list shows: the stored ones less, for the talmuth account, those with nothing left to pay.
std::vector<DebtRecord> unpaidInvoicesListed(const Core& core);
// A debt's row texts and the text its search reads.
Markup unpaidInvoiceRowLabel(const DebtRecord& debt);
Markup unpaidInvoiceRowSubLabel(const Core& core, const DebtRecord& debt, bool withObject);
QString unpaidInvoiceSearchText(const DebtRecord& debt);

// Asks for a debt's related invoice to print it (its answer continues in the print handlers).
void unpaidInvoicesGetInvoice(Core& core, const QString& documentType, const QString& documentNumber);
