/*
 * Joins the payments screens, their answers and the back step to the rest of the application.
 * paymentsAreaRegister fills the screen table, while paymentsAreaWire puts handlers on the
 * operations and wraps the hooks already there. After a payment, `createdPayment` carries the
 * state across the reload: paymentsBackReload reads it and asks for the list or the report again.
 * A debt list's answer then arrives in paymentsDebtListLoaded, or in paymentsDebtListFailed, which
 * ends the wait. The payments report has its own handler, which clears the same flags.
 */
#include "screens/payments/payments_area.h"

#include "core/core.h"
#include "screens/payments/debt_detail.h"
#include "screens/payments/debt_views.h"
#include "screens/payments/payments_report.h"
#include "screens/payments/print_answers.h"
#include "screens/payments/report_requests.h"
#include "screens/payments/transaction_view.h"
#include "screens/payments/unanswered_payments.h"
#include "screens/payments/unpaid_invoices_list.h"
#include "server/operation_loader.h"
#include "server/result_handlers.h"
#include "server/server_errors.h"
#include "ui/console.h"
#include "ui/navigation.h"

namespace {

// The operations that paymentsAreaWire gives the shared debt-list handlers. An operation added
// here also needs its own case in loadedLine, or it is logged as the client search.
constexpr Operation debtLists[]
    = {Operation::GetUnpaidInvoicesByClient, Operation::GetUnpaidInvoices, Operation::GetUnpaidInvoicesByTrader,
        Operation::GetUnpaidInvoicesByDocumentId, Operation::GetUnpaidInvoicesByClientSearch};

// The default stands for GetUnpaidInvoicesByClientSearch, the one operation of debtLists without a
// case of its own.
const char* loadedLine(Operation operation)
{
    switch (operation) {
    case Operation::GetUnpaidInvoicesByClient:
        return "Request: get unpaid invoices by client loaded";
    case Operation::GetUnpaidInvoices:
        return "Request: get unpaid invoices loaded";
    case Operation::GetUnpaidInvoicesByTrader:
        return "Request: get unpaid invoices by trader loaded";
    case Operation::GetUnpaidInvoicesByDocumentId:
        return "Request: get unpaid invoices by document id loaded";
    default:
        return "Request: get unpaid invoices by client search loaded";
    }
}

} // namespace

void paymentsAreaRegister(ScreensList& screens)
{
    // Both functions are set together, so a screen's build always has its matching remove. The
    // three screens that choose or filter debts share debtViewsScreenRemove; the others have their
    // own.
    const auto set = [&screens](Screen screen, void (*build)(Core&), void (*remove)(Core&)) {
        ScreenEntry& entry = screenEntry(screens, screen);
        entry.build = build;
        entry.remove = remove;
    };
    set(Screen::UnpaidInvoicesViewTypes, unpaidInvoicesViewTypesScreenBuild, debtViewsScreenRemove);
    set(Screen::UnpaidInvoicesByClientFilter, unpaidInvoicesByClientFilterScreenBuild, debtViewsScreenRemove);
    set(Screen::UnpaidInvoicesByClientSearch, unpaidInvoicesByClientSearchScreenBuild, debtViewsScreenRemove);
    set(Screen::UnpaidInvoicesByClient, unpaidInvoicesByClientScreenBuild, unpaidInvoicesByClientScreenRemove);
    set(Screen::UnpaidInvoice, unpaidInvoiceScreenBuild, unpaidInvoiceScreenRemove);
    set(Screen::Transaction, transactionScreenBuild, transactionScreenRemove);
    set(Screen::Payments, paymentsScreenBuild, paymentsScreenRemove);
    set(Screen::PaymentsFilters, paymentsScreenFiltersBuild, paymentsScreenFiltersRemove);
}

bool paymentsBackReload(Core& core, Screen current, Screen previous)
{
    // Back to the payments report after a payment or print from the transaction view: the report is asked again.
    if (current == Screen::Transaction && previous == Screen::Payments
        && (core.documents.payment.createdPayment || core.fiscal.fiscalPrintFromTransaction)) {
        // The answer slides back to the report; the reload runs without Cancel so the return cannot be lost.
        consoleLine(core, QStringLiteral("Transaction screen: reload payments"));
        // The target is set before the request leaves, since the answer's handler changes the
        // screen without naming one. The two flags stay set here: requestGetPaymentsByPeriodLoaded
        // needs them to choose the backward slide and the print message, and clears them itself.
        core.navigation.nextScreen = Screen::Payments;
        dataControlSend(core, Operation::GetPaymentsByPeriod, false);
        return true;
    }
    // The second reload is only for the step from a debt's detail to the client list after a
    // payment. A fiscal print alone does not ask for the debts again, unlike in the report's case
    // above.
    if (previous != Screen::UnpaidInvoicesByClient || current != Screen::UnpaidInvoice
        || !core.documents.payment.createdPayment)
        return false;
    // The list is asked again in the way it was first asked. A kind that is not set becomes an
    // empty text and, like any unlisted kind, takes the last branch, the client filter.
    const QString kind = core.records.unpaidInvoicesType.value_or(QString());
    if (kind == QLatin1String("trader"))
        unpaidInvoicesViewTypesScreenGetUnpaidInvoicesByTrader(core);
    else if (kind == QLatin1String("client_search"))
        unpaidInvoicesByClientSearchScreenGetUnpaidInvoicesByClientSearch(core);
    else
        unpaidInvoicesByClientFilterScreenGetUnpaidInvoicesByClient(core, false);
    return true;
}

void paymentsDebtListLoaded(Core& core, Operation operation)
{
    // A payment whose answer never came and that the reloaded debts show booked is told and ended, so that a
    // payment made now is a new one.
    const bool unansweredBooked = unansweredPaymentsSettledBy(core, operation) > 0;
    // The settling runs before the list is shown because its result travels with the showing: a
    // count of 0 shows the list alone, and 1 or more also tells the agent, once for all of them.
    if (unansweredBooked)
        consoleLine(core, QStringLiteral("Unpaid invoices: an unanswered payment shows booked"));
    paymentsDebtListShown(core, operation, unansweredBooked);
}

void paymentsDebtListShown(Core& core, Operation operation, bool unansweredPaymentBooked)
{
    // A refresh on the detail whose answer no longer holds the debt (settled elsewhere) returns to the list.
    if (!core.documents.payment.createdPayment && core.navigation.currentScreen == Screen::UnpaidInvoice
        && core.navigation.nextScreen == Screen::UnpaidInvoice && !unpaidInvoiceSelectedRecord(core)) {
        // This branch has to log the line itself; on the ordinary path debtListLoaded is handed
        // the same text.
        consoleLine(core, QString::fromLatin1(loadedLine(operation)));
        ScreensHistoryList& history = core.navigation.screensHistoryList;
        // The way back is the last screen of the history, taken off as it is used so that the next
        // back step goes one further. With an empty history the target stays the detail screen.
        if (!history.empty()) {
            core.navigation.nextScreen = history.back();
            history.pop_back();
            core.navigation.changeScreenType = ChangeType::Backward;
        }
        if (core.hooks.changeScreen)
            core.hooks.changeScreen();
        // Told here because this path returns before debtListLoaded, which is otherwise given the
        // flag.
        if (unansweredPaymentBooked)
            showMessage(core, Message::UnansweredPaymentBooked);
        return;
    }
    debtListLoaded(core, loadedLine(operation), unansweredPaymentBooked);
}

void paymentsDebtListFailed(Core& core)
{
    PaymentDocument& payment = core.documents.payment;
    // Without a payment no reload was waiting, so a plain list request that fails leaves flags and
    // history untouched.
    if (!payment.createdPayment)
        return;
    consoleLine(core, QStringLiteral("Unpaid invoices: reload after payment failed"));
    // Left set, `createdPayment` would make the next back step send the reload again instead of
    // simply going back, and the print flag would make a later answer of the payments report
    // announce a successful print.
    payment.createdPayment = false;
    core.fiscal.fiscalPrintFromTransaction = false;
    // The back step took the list off the history before asking for it; the agent stays on the detail with the
    // way back to the list as it was.
    ScreensHistoryList& history = core.navigation.screensHistoryList;
    // The last entry is checked first, so the list is not put on the history twice when it is
    // still there.
    if (core.navigation.currentScreen == Screen::UnpaidInvoice
        && (history.empty() || history.back() != Screen::UnpaidInvoicesByClient))
        history.push_back(Screen::UnpaidInvoicesByClient);
}

// Handlers are either replaced, filled in only where empty, or chained to the one before. The
// chained ones keep what they found at this moment, so a hook set earlier goes on working, and one
// assigned later without chaining would cut this area's part off. A second call would chain the
// handlers to themselves and run their steps twice.
void paymentsAreaWire(Core& core)
{
    for (const Operation operation : debtLists) {
        DataControl& control = core.dataControls[operation];
        // The operation is captured by value, as each handler needs its own after the loop has
        // ended.
        control.successFunction = [operation](Core& c) { paymentsDebtListLoaded(c, operation); };
        // `previous` is copied out before the assignment replaces it. This area's clean-up runs
        // first, so the earlier handler already finds the payment flags cleared and the history
        // restored.
        control.failureFunction = [previous = control.failureFunction](Core& c) {
            paymentsDebtListFailed(c);
            if (previous)
                previous(c);
        };
    }
    // Set outright, whatever stood there before, unlike the report's handler below.
    core.dataControls[Operation::CreatePayment].successFunction = requestCreatePaymentLoaded;
    printAnswersWire(core);
    // The never-sent twin of the payments report keeps the report's handler, so an answer to it would be read alike.
    for (const Operation operation : {Operation::GetPaymentsByPeriod, Operation::GetPaymentsByPeriodTwin}) {
        // A handler already registered wins; this one only fills an empty place.
        DataControl& payments = core.dataControls[operation];
        if (!payments.successFunction)
            payments.successFunction = requestGetPaymentsByPeriodLoaded;
    }
    core.hooks.transactionScreenGoToTransaction = [&core] { transactionScreenGoToTransaction(core); };
    // This area is asked first and an earlier hook only when it declines, so one back step starts
    // at most one reload from this chain. With no earlier hook the answer is false: nothing to
    // reload.
    core.uiHooks.backReload = [&core, previous = core.uiHooks.backReload](Screen current, Screen before) {
        if (paymentsBackReload(core, current, before))
            return true;
        return previous && previous(current, before);
    };
    // payRemove runs ahead of the earlier clean-up on a screen change, and again in the hook below
    // when the native inputs are closed, so it can be called when it has already run.
    core.uiHooks.changeScreenCleanUp = [&core, previous = core.uiHooks.changeScreenCleanUp] {
        payRemove(core);
        if (previous)
            previous();
    };
    core.uiHooks.closeNativeInputs = [&core, previous = core.uiHooks.closeNativeInputs] {
        payRemove(core);
        if (previous)
            previous();
    };
}
