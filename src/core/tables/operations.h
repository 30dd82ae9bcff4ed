// The operations the application sends: their numbers and the fixed columns of the operations table.
#pragma once

#include <array>

// Every operation by number. GetPaymentsByPeriodTwin is never sent; GetPaymentsByPeriod is the one in use.
enum class Operation : int {
    Login = 0,
    GetProductsByClient = 1,
    GetAllProducts = 2,
    GetAccentsProducts = 3,
    GetProductsByDivisions = 4,
    GetPromoPackages = 5,
    GetProductDetails = 6,
    GetProductPrice = 7,
    CreateOrderWithDelete = 8,
    AccountConfig = 9,
    GetProductsPrice = 10,
    CloseSession = 11,
    GetOrdersByPeriod = 12,
    GetOrderById = 13,
    GetInvoiceByOrder = 14,
    DeleteOrder = 15,
    CreateInvoiceForPrint = 16,
    OriginalInvoiceIsPrinted = 17,
    GetUnpaidInvoicesByClient = 18,
    GetInvoiceByDocumentNumber = 19,
    CreateOrderForPrint = 20,
    GetProductGroups = 21,
    GetProductsByBarcode = 22,
    KeepOrderInDrafts = 23,
    CreateOrderWithEdit = 24,
    GetOrdersFromDrafts = 25,
    GetOrderFromDrafts = 26,
    DeleteOrderFromDrafts = 27,
    GetProductsBySearch = 28,
    CreatePayment = 29,
    GetPaymentById = 30,
    GetPaymentsByPeriodTwin = 31,
    GetPromoPackageById = 32,
    GetUnpaidInvoices = 33,
    GetAnalysisOfTheMargin = 34,
    GetPaymentsByPeriod = 35,
    GetTransactionById = 36,
    CreateTransactionForPrint = 37,
    CreateTransferWithDelete = 38,
    GetTransferById = 39,
    RequestProfitCalculation = 40,
    GetNotificationsReceivedTransfers = 41,
    GetNotificationsReadyOrders = 42,
    GetNotificationsProfits = 43,
    GetTransfersByPeriod = 44,
    DeleteTransfer = 45,
    KeepTransferInDrafts = 46,
    GetTransfersFromDrafts = 47,
    GetTransferFromDrafts = 48,
    DeleteTransferFromDrafts = 49,
    GetWarehouseOrdersByPeriod = 50,
    GetWarehouseReceiptsByPeriod = 51,
    GetWarehouseReceiptById = 52,
    GetOfflineDatabaseFileParameters = 53,
    UpdateOfflineDatabase = 54,
    CreateOfferWithDelete = 55,
    GetOffersByPeriod = 56,
    GetOfferById = 57,
    DeleteDocument = 58,
    ChangeDocumentStatus = 59,
    CreateOfferForPrint = 60,
    CreateWarehouseReceiptWithDelete = 61,
    GetUnpaidInvoicesByTrader = 62,
    GetAvailabilityInTheWarehouse = 63,
    SendPhysicalInventory = 64,
    GetCustomPropertyValues = 65,
    VatSearch = 66,
    CreateClient = 67,
    CreateObject = 68,
    GetAddressByGpsCoordinates = 69,
    CalculateOrderProfit = 70,
    CalculateProductProfit = 71,
    GetAvailableQuantities = 72,
    CreateTransferForPrint = 73,
    CreateVisit = 74,
    GetVisitsByPeriod = 75,
    EditClient = 76,
    GetSoldToClientProducts = 77,
    GetProductPricesHistoryByClient = 78,
    FiscalServiceDetect = 79,
    FiscalReceipt = 80,
    FiscalReversalReceiptRefund = 81,
    FiscalReversalReceiptOperatorError = 82,
    FiscalCurrentCash = 83,
    FiscalXReport = 84,
    FiscalZReport = 85,
    FiscalDuplicate = 86,
    FiscalReset = 87,
    EditClientObject = 88,
    GetGpsCoordinatesByAddress = 89,
    FiscalPrinterStatus = 90,
    FiscalSetPrinterDatetime = 91,
    PaymentFiscalPrinted = 92,
    GetOrderByDocumentTypeAndNumber = 93,
    CreateReversePayment = 94,
    GetUnpaidInvoicesByDocumentId = 95,
    FiscalPrinters = 96,
    GetUnpaidInvoicesByClientSearch = 97,
    GetObjectsToVisitByDate = 98,
};

inline constexpr int operationCount = static_cast<int>(Operation::GetObjectsToVisitByDate) + 1;

// The server an operation goes to: the business server, the configuration server or the fiscal-printer service.
enum class OperationType { AspData, PhpData, FiscalData };

enum class SendMethod { Post, Get };

// The fixed columns of one operation. Server rows take their action code from the deployment settings, keyed by
// `label`; fiscal rows carry the service path, in which "{PRINTER_ID}" stands for the chosen printer.
struct OperationRow {
    Operation index;
    const char* label;
    OperationType type;
    SendMethod method;
    bool caching; // the answer may come from the local result cache
    const char* fiscalPath;
};

extern const std::array<OperationRow, operationCount> operationsTable;

inline const OperationRow& operationRow(Operation operation)
{
    return operationsTable.at(static_cast<std::size_t>(operation));
}

// The wire name of an operation type: "asp_data", "php_data" or "fiscal_data".
const char* operationTypeName(OperationType type);
