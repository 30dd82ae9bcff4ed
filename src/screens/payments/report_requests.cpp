/*
 * Starts the requests for the period reports. Each starter first sets what its answer will depend
 * on, then goes through requestPeriodList, which logs and sends. Only the payments starter
 * prepares the screen move itself; the orders and offers starters set the document type instead,
 * and the rest set nothing.
 */
#include "screens/payments/report_requests.h"

#include "core/core.h"
#include "server/operation_loader.h"
#include "ui/console.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"

namespace {

// Every starter logs the list it asks for and sends its operation behind the loading screen with Cancel; the
// request builder gives the list its period.
void requestPeriodList(Core& core, const char* list, Operation operation)
{
    consoleLine(core, QStringLiteral("Reports screen: get ") + QString::fromLatin1(list));
    dataControlSend(core, operation, true);
}

} // namespace

void reportsScreenGetOrders(Core& core)
{
    // Set before sending, as orders and offers share this one field and the last starter called
    // decides it.
    core.documents.orderType = OrderType::Basket;
    requestPeriodList(core, "orders", Operation::GetOrdersByPeriod);
}

void reportsScreenGetOffers(Core& core)
{
    core.documents.orderType = OrderType::Offer;
    requestPeriodList(core, "offers", Operation::GetOffersByPeriod);
}

void reportsScreenGetPayments(Core& core, Screen next)
{
    // The caller names the target because the same answer serves several screens: the payments
    // report passes Screen::Total to reach its totals. The move is prepared before the request
    // leaves, for requestGetPaymentsByPeriodLoaded changes the screen without choosing one.
    core.navigation.nextScreen = next;
    core.navigation.changeScreenType = ChangeType::Forward;
    requestPeriodList(core, "payments", Operation::GetPaymentsByPeriod);
}

void reportsScreenGetTransfers(Core& core)
{
    requestPeriodList(core, "transfers", Operation::GetTransfersByPeriod);
}

void reportsScreenGetWarehouseReceipts(Core& core)
{
    requestPeriodList(core, "warehouse receipts", Operation::GetWarehouseReceiptsByPeriod);
}

void reportsScreenGetVisits(Core& core)
{
    requestPeriodList(core, "visits", Operation::GetVisitsByPeriod);
}

void reportsScreenGetAnalysisOfTheMargin(Core& core)
{
    requestPeriodList(core, "analysis of the margin", Operation::GetAnalysisOfTheMargin);
}
