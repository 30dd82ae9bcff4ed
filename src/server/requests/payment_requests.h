// Request fields of the payments and margin reports, one order or offer, the unpaid documents, and payments with
// their reversal and fiscal notice.
#pragma once

#include "core/state/fiscal.h"

struct Core;
class FormFields;

void paymentsByPeriodRequestFields(Core& core, FormFields& fields);
void analysisOfTheMarginRequestFields(Core& core, FormFields& fields);
void orderByIdRequestFields(Core& core, FormFields& fields); // also the deletion of an order
void offerByIdRequestFields(Core& core, FormFields& fields);
void unpaidInvoicesByClientRequestFields(Core& core, FormFields& fields);
void unpaidInvoicesByClientSearchRequestFields(Core& core, FormFields& fields);
void unpaidInvoicesByDocumentIdRequestFields(Core& core, FormFields& fields);
void unpaidInvoicesByTraderRequestFields(Core& core, FormFields& fields);
void unpaidInvoicesRequestFields(Core& core, FormFields& fields);
void createPaymentRequestFields(Core& core, FormFields& fields);
void orderByDocumentTypeAndNumberRequestFields(Core& core, FormFields& fields);
void createReversePaymentRequestFields(Core& core, FormFields& fields);
// The notice of the print just verified: the viewed transaction, the print's record and the status it leaves.
FiscalNotice fiscalNoticeOfPrint(const Core& core);
void paymentFiscalPrintedRequestFields(Core& core, FormFields& fields);
