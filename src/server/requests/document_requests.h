// Request fields that create documents on the business server: sales orders, offers, transfers and warehouse
// receipts, with their lines as comma-joined lists.
#pragma once

#include "core/state/documents.h"

struct Core;
class FormFields;

void createOrderWithEditRequestFields(Core& core, FormFields& fields);
void createOrderWithDeleteRequestFields(Core& core, FormFields& fields);
void createOfferRequestFields(Core& core, FormFields& fields);
void createTransferRequestFields(Core& core, FormFields& fields);
// From the open warehouse receipt, or from the picking of a warehouse order when that screen is pending; with
// Switch::TypeOfExpenditure on it also chooses the salesperson-type custom value.
void createWarehouseReceiptRequestFields(Core& core, FormFields& fields);
// Which document that request books: the picking of the chosen warehouse order, or the open receipt.
TokenSlot warehouseReceiptTokenSlot(const Core& core);
