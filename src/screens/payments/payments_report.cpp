/*
 * Shows the payments of a period as a searchable list and takes the answer that fills it. The list
 * is drawn straight from the stored answer of GetPaymentsByPeriod, with party names looked up in
 * the stored login answer. One constant description serves both the list and its period screen, so
 * building and removing agree. When a new answer comes, requestGetPaymentsByPeriodLoaded turns the
 * payment and print flags into a backward move, changes the screen, and after a fiscal print adds
 * a delayed confirmation.
 */
#include "screens/payments/payments_report.h"

#include "core/core.h"
#include "screens/payments/debt_record.h"
#include "screens/payments/report_requests.h"
#include "screens/payments/transaction_view.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/kinds/period_report_screens.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

#include <memory>

namespace {

// The time between the screen change and the print confirmation, in milliseconds.
constexpr qint64 confirmationDelayMs = 700;
const QString incomeColour = QStringLiteral("#33b5e5");
const QString expenseColour = QStringLiteral("#ff0000");

// The party paid by or to: an object's client and the object, else a client alone, else nobody known.
QString partyName(const Core& core, const QString& party)
{
    // pugixml hands out attribute values as UTF-8 bytes, so the id is converted once here and not
    // at every comparison.
    const QByteArray wanted = party.toUtf8();
    QString client;
    // The search does not stop at a matching client, because an object found later takes
    // precedence. If client 7 comes first and a later client has an object 7, the result is that
    // later client's name, a comma and the object's name.
    for (pugi::xml_node c = storedAnswer(core, Operation::Login).child("cls").child("c"); c; c = c.next_sibling("c")) {
        for (pugi::xml_node o = c.child("os").child("o"); o; o = o.next_sibling("o"))
            if (wanted == o.attribute("pi").value())
                return loginItemName(LoginList::Clients, c) + QStringLiteral(", ")
                    + loginItemName(LoginList::Objects, o);
        // The first matching client is kept as the fallback; the null check stops a later one from
        // replacing it.
        if (client.isNull() && wanted == c.attribute("pi").value())
            client = loginItemName(LoginList::Clients, c);
    }
    // Null when nobody matched; paymentsRowSubLabel then leaves out the last separator too.
    return client;
}

ListDescription describe(Core& core)
{
    // The row and search functions outlive this call, so they share ownership of the vector. The
    // nodes in it are only handles into the stored answer: they hold as long as that document
    // does, and the list must be built anew after each reload.
    auto transactions = std::make_shared<std::vector<pugi::xml_node>>();
    for (pugi::xml_node t = storedAnswer(core, Operation::GetPaymentsByPeriod).child("ts").child("t"); t;
         t = t.next_sibling("t"))
        transactions->push_back(t);
    // The row index is the position in the answer, so rows keep the server's order, and `row` and
    // `searchText` must read the same vector for a search to find the right row.
    ListDescription list;
    list.type = RowType::LabelSubLabel;
    list.count = static_cast<int>(transactions->size());
    list.row = [&core, transactions](int index) {
        const pugi::xml_node t = transactions->at(static_cast<std::size_t>(index));
        RowDescription row;
        row.type = RowType::LabelSubLabel;
        row.label = Markup::plain(attributeText(t, "n") + QStringLiteral(" | ")
            + amountOf(core, debtAmount(attributeText(t, "ta")), currencyFormatter));
        row.subLabel = paymentsRowSubLabel(core, t);
        row.showFullLabel = true;
        // The tap keeps its own copy of the node handle, not the index.
        row.onTap = [&core, t] { transactionScreenSetViewTransaction(core, t); };
        row.name = QStringLiteral("transaction_") + QString::number(index);
        return row;
    };
    list.searchText
        = [transactions](int index) { return paymentsSearchText(transactions->at(static_cast<std::size_t>(index))); };
    return list;
}

// The report's list and its period screen, whose "set" sends the report again; the answer goes back to the list.
const PeriodReportScreens paymentsReport{
    .area = QStringLiteral("Payments screen"),
    .title = Label::PaymentAccount,
    .operation = Operation::GetPaymentsByPeriod,
    .filters = Screen::PaymentsFilters,
    .report = PeriodReport::Payments,
};

} // namespace

Markup paymentsRowSubLabel(const Core& core, const pugi::xml_node& transaction)
{
    // Only "R" is income; any other direction, a missing one included, is shown as expense.
    const bool income = attributeText(transaction, "di") == QLatin1String("R");
    const QString party = partyName(core, attributeText(transaction, "pi"));
    // The parts are joined as separate pieces so that the colour falls on the income or expense
    // word alone. A row reads like "day | income | client, object".
    return Markup::plain(
               debtDateText(attributeText(transaction, "d"), core.user.language).toLower() + QStringLiteral(" | "))
        + Markup::plain(labelOf(core, income ? Label::Income : Label::Expense).toLower())
              .coloured(income ? incomeColour : expenseColour)
        + Markup::plain(party.isEmpty() ? QString() : QStringLiteral(" | ") + party.toLower());
}

QString paymentsSearchText(const pugi::xml_node& transaction)
{
    // The line breaks keep the values apart: without them number 12 and a date starting with 30
    // would also hold the text "1230".
    return attributeText(transaction, "n") + u'\n' + attributeText(transaction, "d") + u'\n'
        + attributeText(transaction, "ta");
}

void paymentsScreenBuild(Core& core)
{
    // A copy, since the totals action needs `core` and the shared description is constant.
    // Removing the list and the period screen work without that action and use the constant
    // itself.
    PeriodReportScreens screens = paymentsReport;
    // The totals are asked of the server before they are shown.
    screens.onTotals = [&core] { reportsScreenGetPayments(core, Screen::Total); };
    periodReportListBuild(core, screens, describe(core));
}

void paymentsScreenRemove(Core& core)
{
    periodReportListRemove(core, paymentsReport);
}

void paymentsScreenFiltersBuild(Core& core)
{
    periodReportFiltersBuild(core, paymentsReport);
}

void paymentsScreenFiltersRemove(Core& core)
{
    periodReportFiltersRemove(core, paymentsReport);
}

void requestGetPaymentsByPeriodLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: get payments by period loaded"));
    // Both flags are read before they are cleared below. A payment alone gives the backward slide
    // without a message, a fiscal print gives both, and with neither flag the move prepared by
    // whoever sent the request stands.
    const bool announce = core.fiscal.fiscalPrintFromTransaction;
    const bool returning = core.documents.payment.createdPayment || announce;
    // Clearing the flags here makes them count for one answer only; the next ordinary load of the
    // report neither slides back nor announces a print. The direction has to be set before
    // changeScreen runs.
    if (returning) {
        core.documents.payment.createdPayment = false;
        core.fiscal.fiscalPrintFromTransaction = false;
        core.navigation.changeScreenType = ChangeType::Backward;
    }
    if (core.hooks.changeScreen)
        core.hooks.changeScreen();
    // A reverse payment booked without its receipt only reloads; success is said only of a verified print.
    if (!announce || !core.platform.clock)
        return;
    // The hook is looked up when the delay ends, not now, so the one in place at that moment shows
    // the message.
    core.link.handlerDelay = core.platform.clock->after(confirmationDelayMs, [&core] {
        if (core.hooks.showError)
            core.hooks.showError(Message::PrintingSuccessful, {});
    });
}
