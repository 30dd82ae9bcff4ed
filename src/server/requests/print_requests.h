// Request fields of the invoice look-ups and of the printable documents (invoice, order, transfer, offer and
// payment transaction) sent to the configuration server for printing.
#pragma once

#include "core/tables/operations.h"

#include <QString>
#include <pugixml.hpp>

struct Core;
class FormFields;

void invoiceByOrderRequestFields(Core& core, FormFields& fields);
void invoiceByDocumentNumberRequestFields(Core& core, FormFields& fields);
// Also remembers which invoice it sends, for the notice that its original was printed.
void invoiceForPrintRequestFields(Core& core, FormFields& fields);
void originalInvoiceIsPrintedRequestFields(Core& core, FormFields& fields);
void orderForPrintRequestFields(Core& core, FormFields& fields);
void transferForPrintRequestFields(Core& core, FormFields& fields);
void offerForPrintRequestFields(Core& core, FormFields& fields);
void transactionForPrintRequestFields(Core& core, FormFields& fields);

// The printable documents as XML text, before their Base64 encoding.
QString invoicePrintDocument(Core& core);
QString orderPrintDocument(Core& core);
QString transferPrintDocument(Core& core);
QString offerPrintDocument(Core& core);
QString transactionPrintDocument(Core& core);

// The look-up that found the invoice being printed: by order from a closed order's print menu, else by document
// number; and the invoice it returned (none when it found nothing).
Operation printInvoiceLookup(const Core& core);
pugi::xml_node printInvoiceOfLookup(const Core& core, Operation lookup);
