// Request fields of the product look-ups, the order drafts, visits, the profit calculation, the notification
// lists, transfers, warehouse orders and receipts, the stock count and the offline database.
#pragma once

#include <QString>

struct Core;
class FormFields;

void productGroupsRequestFields(Core& core, FormFields& fields);
void productsByBarcodeRequestFields(Core& core, FormFields& fields);
void productsBySearchRequestFields(Core& core, FormFields& fields);
void promoPackageByIdRequestFields(Core& core, FormFields& fields);
void keepOrderInDraftsRequestFields(Core& core, FormFields& fields);
void ordersFromDraftsRequestFields(Core& core, FormFields& fields);
void draftByIdRequestFields(Core& core, FormFields& fields); // get and delete
void createVisitRequestFields(Core& core, FormFields& fields);
void profitCalculationRequestFields(Core& core, FormFields& fields);
void notificationsReceivedTransfersRequestFields(Core& core, FormFields& fields);
void notificationsReadyOrdersRequestFields(Core& core, FormFields& fields);
void notificationsProfitsRequestFields(Core& core, FormFields& fields);
void transfersByPeriodRequestFields(Core& core, FormFields& fields);
void transferByIdRequestFields(Core& core, FormFields& fields); // get and delete
void warehouseOrdersByPeriodRequestFields(Core& core, FormFields& fields);
void warehouseReceiptsByPeriodRequestFields(Core& core, FormFields& fields);
void warehouseReceiptByIdRequestFields(Core& core, FormFields& fields);
void physicalInventoryRequestFields(Core& core, FormFields& fields);
void offlineDatabaseRequestFields(Core& core, FormFields& fields);

// The snapshot of the open sales order kept as a draft, as the XML text that travels Base64-encoded.
QString draftOrderXml(Core& core);
