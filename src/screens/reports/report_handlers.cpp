/*
 * Chooses the screen to show once a report by period, or an order or offer fetched by id, has been
 * answered. The period reports other than payments share one routine driven by a
 * PeriodReportRoute; payments and fetched documents have handlers of their own. The handlers log a
 * line, look at the current screen and move by way of core.navigation, which also carries choices
 * made before the request was sent. reportHandlersRegister stores them in core.dataControls first
 * and then passes the period operations to periodFilterWire.
 */
#include "screens/reports/report_handlers.h"

#include "core/core.h"
#include "core/tables/switches.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "ui/console.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/navigation.h"

#include <initializer_list>

namespace {

bool on(const Core& core, Screen screen)
{
    return core.navigation.currentScreen == screen;
}

// changeScreen is given no destination, so the screen and the direction must both be in
// core.navigation before the call.
void moveTo(Core& core, Screen screen, ChangeType type)
{
    core.navigation.nextScreen = screen;
    core.navigation.changeScreenType = type;
    changeScreen(core);
}

// Sets the direction alone and leaves nextScreen as it was.
void backward(Core& core)
{
    core.navigation.changeScreenType = ChangeType::Backward;
    changeScreen(core);
}

// What a report by period does on each screen it may answer on.
struct PeriodReportRoute {
    Screen filter;
    Screen menu; // the screen it opens its list from
    Screen list;
    bool fromTotals; // the totals screen sums it, and is rebuilt in place when it answers there
    bool elsewhereBackward; // any other screen: backward, or nothing where no other screen sends it
};

// The first match wins. With orders answering on the totals screen, fromTotals leads to a rebuild
// in place; warehouse receipts answering there have it false and go backward; visits answering on
// an unlisted screen do nothing.
void periodReportLoaded(Core& core, const char* line, const PeriodReportRoute& route)
{
    consoleLine(core, QString::fromLatin1(line));
    if (on(core, route.filter))
        actionBarBack(core);
    else if (on(core, route.menu))
        moveTo(core, route.list, ChangeType::Forward);
    else if (on(core, route.list) || (route.fromTotals && on(core, Screen::Total)))
        moveTo(core, core.navigation.currentScreen, ChangeType::None);
    else if (route.elsewhereBackward)
        backward(core);
}

// The handler keeps the pointer to `line`, not a copy of the text, so pass a string literal or
// something that lives as long. The route is copied.
ResultHandler periodReport(const char* line, PeriodReportRoute route)
{
    return [line, route](Core& core) { periodReportLoaded(core, line, route); };
}

void requestGetPaymentsByPeriodLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: get payments by period loaded"));
    if (core.documents.payment.createdPayment || core.fiscal.fiscalPrintFromTransaction) {
        // Only a print from the transaction screen has something to report as printed.
        const bool printed = core.fiscal.fiscalPrintFromTransaction;
        // Both flags are cleared before leaving, so the next payments answer takes the ordinary
        // route below. `printed` was read first because the message still depends on it.
        core.documents.payment.createdPayment = false;
        core.fiscal.fiscalPrintFromTransaction = false;
        backward(core);
        if (printed)
            delayedCall(core, slideDurationMs, [&core] {
                // The hook is tested when the delay has run out, not when the call is scheduled.
                // The lambda holds core by reference, so core must outlive the delay.
                if (core.hooks.showError)
                    core.hooks.showError(Message::PrintingSuccessful, {});
            });
        return;
    }
    // From the reports menu, or with the totals screen already set as the next one, changeScreen
    // runs on the destination and direction found in core.navigation. Whoever sent the request
    // must have set them.
    if (on(core, Screen::PaymentsFilters))
        actionBarBack(core);
    else if (on(core, Screen::Reports) || core.navigation.nextScreen == Screen::Total)
        changeScreen(core);
    else if (on(core, Screen::Payments) || on(core, Screen::Total))
        moveTo(core, core.navigation.currentScreen, ChangeType::None);
    else
        backward(core);
}

void requestGetOrderByIdLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: get order by id loaded"));
    // A fetched order with provisions switched on does not change the screen here: the profit
    // calculation is sent instead. Offers skip that step even with the switch on, so orderType
    // must be right before the answer arrives.
    if (switchOn(core, Switch::Provisions) && core.documents.orderType != OrderType::Offer) {
        core.editing.orderCalculateProfitType = QStringLiteral("closed_order");
        dataControlSend(core, Operation::CalculateOrderProfit);
        return;
    }
    changeScreen(core);
}

} // namespace

void reportHandlersRegister(Core& core)
{
    // The braces fill PeriodReportRoute by position: filter, menu, list, fromTotals,
    // elsewhereBackward. Swapping the two flags would still compile. Orders and offers share the
    // same screens.
    const std::pair<Operation, ResultHandler> handlers[] = {
        {Operation::GetOrdersByPeriod,
            periodReport("Request: get orders by period loaded",
                {Screen::OrdersFilters, Screen::Reports, Screen::Orders, true, true})},
        {Operation::GetOffersByPeriod,
            periodReport("Request: get offers by period loaded",
                {Screen::OrdersFilters, Screen::Reports, Screen::Orders, true, true})},
        {Operation::GetVisitsByPeriod,
            periodReport("Request: get visits by period loaded",
                {Screen::VisitsFilters, Screen::Reports, Screen::Visits, true, false})},
        {Operation::GetWarehouseOrdersByPeriod,
            periodReport("Request: get warehouse orders by period loaded",
                {Screen::WarehouseOrdersFilters, Screen::Warehouse, Screen::WarehouseOrders, false, true})},
        {Operation::GetWarehouseReceiptsByPeriod,
            periodReport("Request: get warehouse receipts by period loaded",
                {Screen::WarehouseReceiptsFilters, Screen::Reports, Screen::WarehouseReceipts, false, true})},
        {Operation::GetAnalysisOfTheMargin,
            periodReport("Request: get analysis of the margin by period loaded",
                {Screen::AnalysisOfTheMarginFilters, Screen::Reports, Screen::AnalysisOfTheMargin, true, false})},
        {Operation::GetPaymentsByPeriod, requestGetPaymentsByPeriodLoaded},
        {Operation::GetOrderById, requestGetOrderByIdLoaded},
        {Operation::GetOfferById, requestGetOrderByIdLoaded},
    };
    for (const auto& [operation, handler] : handlers) {
        core.dataControls[operation].successFunction = handler;
    }
    // A filter's period stands only once its list has answered.
    for (Operation operation :
        {Operation::GetOrdersByPeriod, Operation::GetOffersByPeriod, Operation::GetVisitsByPeriod,
            Operation::GetWarehouseOrdersByPeriod, Operation::GetWarehouseReceiptsByPeriod,
            Operation::GetAnalysisOfTheMargin, Operation::GetPaymentsByPeriod})
        periodFilterWire(core, operation);
}
