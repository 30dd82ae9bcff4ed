/*
 * Maps each operation to the function that adds its own request fields and hands that choice to
 * the operation's data control. A list of pairs is turned at compile time into an array indexed by
 * operation, so a look-up is a single array access and an operation absent from the list falls
 * back to a function that adds nothing. requestFieldsWire has to run before a request is built
 * through requestCase; from then on the chosen function is called with the Core and the request's
 * form fields.
 */
#include "server/requests/request_fields.h"

#include "core/core.h"
#include "server/account_config.h"
#include "server/request_builder.h"
#include "server/requests/catalogue_requests.h"
#include "server/requests/client_requests.h"
#include "server/requests/document_requests.h"
#include "server/requests/lookup_requests.h"
#include "server/requests/payment_requests.h"
#include "server/requests/print_requests.h"
#include "server/requests/request_sources.h"

#include <array>

namespace {

// Fills the table where an operation has nothing to add, so callers can call whatever
// requestFieldsOf returns without testing for a null pointer.
void noOwnFields(Core&, FormFields&)
{
}

// One pairing in the list below. The order of the rows is free, because makeTable places each
// function by the operation's value and not by its position. Several operations may share a
// function: GetOrderById and DeleteOrder both use orderByIdRequestFields, and GetOffersByPeriod
// uses ordersByPeriodRequestFields, so a change to such a function alters the requests of all its
// operations.
struct RequestCase {
    Operation operation;
    RequestFieldsFn fields;
};

// Operations missing here (the account configuration, the availability request, the fiscal rows and the rows that
// are never sent) have no fields of their own.
constexpr RequestCase requestCases[] = {
    {Operation::Login, loginRequestFields},
    {Operation::GetProductsByClient, productsByClientRequestFields},
    {Operation::GetAllProducts, allProductsRequestFields},
    {Operation::GetAccentsProducts, accentsProductsRequestFields},
    {Operation::GetProductsByDivisions, productsByDivisionsRequestFields},
    {Operation::GetPromoPackages, promoPackagesRequestFields},
    {Operation::GetProductDetails, productDetailsRequestFields},
    {Operation::GetProductPrice, productPriceRequestFields},
    {Operation::CreateOrderWithDelete, createOrderWithDeleteRequestFields},
    {Operation::GetProductsPrice, productsPriceRequestFields},
    {Operation::CloseSession, requestAddCredentials},
    {Operation::GetOrdersByPeriod, ordersByPeriodRequestFields},
    {Operation::GetOrderById, orderByIdRequestFields},
    {Operation::GetInvoiceByOrder, invoiceByOrderRequestFields},
    {Operation::DeleteOrder, orderByIdRequestFields},
    {Operation::CreateInvoiceForPrint, invoiceForPrintRequestFields},
    {Operation::OriginalInvoiceIsPrinted, originalInvoiceIsPrintedRequestFields},
    {Operation::GetUnpaidInvoicesByClient, unpaidInvoicesByClientRequestFields},
    {Operation::GetInvoiceByDocumentNumber, invoiceByDocumentNumberRequestFields},
    {Operation::CreateOrderForPrint, orderForPrintRequestFields},
    {Operation::GetProductGroups, productGroupsRequestFields},
    {Operation::GetProductsByBarcode, productsByBarcodeRequestFields},
    {Operation::KeepOrderInDrafts, keepOrderInDraftsRequestFields},
    {Operation::CreateOrderWithEdit, createOrderWithEditRequestFields},
    {Operation::GetOrdersFromDrafts, ordersFromDraftsRequestFields},
    {Operation::GetOrderFromDrafts, draftByIdRequestFields},
    {Operation::DeleteOrderFromDrafts, draftByIdRequestFields},
    {Operation::GetProductsBySearch, productsBySearchRequestFields},
    {Operation::CreatePayment, createPaymentRequestFields},
    {Operation::GetPromoPackageById, promoPackageByIdRequestFields},
    {Operation::GetUnpaidInvoices, unpaidInvoicesRequestFields},
    {Operation::GetAnalysisOfTheMargin, analysisOfTheMarginRequestFields},
    {Operation::GetPaymentsByPeriod, paymentsByPeriodRequestFields},
    {Operation::CreateTransactionForPrint, transactionForPrintRequestFields},
    {Operation::CreateTransferWithDelete, createTransferRequestFields},
    {Operation::GetTransferById, transferByIdRequestFields},
    {Operation::RequestProfitCalculation, profitCalculationRequestFields},
    {Operation::GetNotificationsReceivedTransfers, notificationsReceivedTransfersRequestFields},
    {Operation::GetNotificationsReadyOrders, notificationsReadyOrdersRequestFields},
    {Operation::GetNotificationsProfits, notificationsProfitsRequestFields},
    {Operation::GetTransfersByPeriod, transfersByPeriodRequestFields},
    {Operation::DeleteTransfer, transferByIdRequestFields},
    {Operation::GetWarehouseOrdersByPeriod, warehouseOrdersByPeriodRequestFields},
    {Operation::GetWarehouseReceiptsByPeriod, warehouseReceiptsByPeriodRequestFields},
    {Operation::GetWarehouseReceiptById, warehouseReceiptByIdRequestFields},
    {Operation::GetOfflineDatabaseFileParameters, offlineDatabaseRequestFields},
    {Operation::UpdateOfflineDatabase, offlineDatabaseRequestFields},
    {Operation::CreateOfferWithDelete, createOfferRequestFields},
    {Operation::GetOffersByPeriod, ordersByPeriodRequestFields},
    {Operation::GetOfferById, offerByIdRequestFields},
    {Operation::CreateOfferForPrint, offerForPrintRequestFields},
    {Operation::CreateWarehouseReceiptWithDelete, createWarehouseReceiptRequestFields},
    {Operation::GetUnpaidInvoicesByTrader, unpaidInvoicesByTraderRequestFields},
    {Operation::GetAvailabilityInTheWarehouse, availabilityInTheWarehouseRequestFields},
    {Operation::SendPhysicalInventory, physicalInventoryRequestFields},
    {Operation::GetCustomPropertyValues, customPropertyValuesRequestFields},
    {Operation::VatSearch, vatSearchRequestFields},
    {Operation::CreateClient, createClientRequestFields},
    {Operation::CreateObject, createObjectRequestFields},
    {Operation::GetAddressByGpsCoordinates, addressByGpsRequestFields},
    {Operation::CalculateOrderProfit, orderProfitRequestFields},
    {Operation::CalculateProductProfit, productProfitRequestFields},
    {Operation::CreateTransferForPrint, transferForPrintRequestFields},
    {Operation::CreateVisit, createVisitRequestFields},
    {Operation::GetVisitsByPeriod, visitsByPeriodRequestFields},
    {Operation::EditClient, editClientRequestFields},
    {Operation::GetSoldToClientProducts, soldToClientProductsRequestFields},
    {Operation::GetProductPricesHistoryByClient, productPricesHistoryRequestFields},
    {Operation::EditClientObject, editClientObjectRequestFields},
    {Operation::GetGpsCoordinatesByAddress, gpsByAddressRequestFields},
    {Operation::PaymentFiscalPrinted, paymentFiscalPrintedRequestFields},
    {Operation::GetOrderByDocumentTypeAndNumber, orderByDocumentTypeAndNumberRequestFields},
    {Operation::CreateReversePayment, createReversePaymentRequestFields},
    {Operation::GetUnpaidInvoicesByDocumentId, unpaidInvoicesByDocumentIdRequestFields},
    {Operation::GetUnpaidInvoicesByClientSearch, unpaidInvoicesByClientSearchRequestFields},
    {Operation::GetObjectsToVisitByDate, objectsToVisitByDateRequestFields},
};

// Builds the array in two passes: first the fallback everywhere, then the listed functions over
// it. If an operation were listed twice, the later row would win without a message.
constexpr std::array<RequestFieldsFn, operationCount> makeTable()
{
    std::array<RequestFieldsFn, operationCount> table{};
    // Value initialisation leaves null pointers, so each slot gets the fallback before the listed
    // rows are applied; in the reverse order this loop would wipe them out.
    for (RequestFieldsFn& fields : table)
        fields = noOwnFields;
    // With Login at value n, slot n ends up holding loginRequestFields. A value of operationCount
    // or more would index past the array, which the compiler rejects because the table is a
    // constant expression.
    for (const RequestCase& row : requestCases)
        table[static_cast<std::size_t>(row.operation)] = row.fields;
    return table;
}

constexpr std::array<RequestFieldsFn, operationCount> requestFieldsTable = makeTable();

} // namespace

RequestFieldsFn requestFieldsOf(Operation operation)
{
    const auto index = static_cast<std::size_t>(operation);
    // The bound check covers values outside the table: if operationCount were 80, index 79 would
    // read the last slot and index 80 would give noOwnFields.
    return index < requestFieldsTable.size() ? requestFieldsTable[index] : noOwnFields;
}

// Goes through operationsTable rather than the list above, so operations without fields of their
// own get a request case too, one that adds nothing.
void requestFieldsWire(Core& core)
{
    for (const OperationRow& row : operationsTable) {
        // The fiscal rows carry a JSON text built by the payments area, which sets their cases itself.
        if (row.type == OperationType::FiscalData)
            continue;
        const RequestFieldsFn fields = requestFieldsOf(row.index);
        // The pointer is captured by value because fields lives only for this pass of the loop,
        // while the request case is kept and called later. The lambda uses its own core parameter,
        // not the one passed to this function.
        core.dataControls[row.index].requestCase
            = [fields](Core& core, OperationRequest& request) { fields(core, request.fields); };
    }
}
