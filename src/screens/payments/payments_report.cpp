#include "screens/payments/payments_report.h"

#include "core/core.h"
#include "screens/payments/debt_record.h"
#include "screens/payments/transaction_view.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

#include <memory>

namespace {

constexpr qint64 rowsDelayMs = 800;
constexpr qint64 confirmationDelayMs = 700;
const QString incomeColour = QStringLiteral("#33b5e5");
const QString expenseColour = QStringLiteral("#ff0000");

QString partyName(const Core& core, const QString& party)
{
    const QByteArray wanted = party.toUtf8();
    for (pugi::xml_node c = storedAnswer(core, Operation::Login).child("cls").child("c"); c; c = c.next_sibling("c")) {
        if (wanted == c.attribute("pi").value())
            return nodeText(c.child("n"));
        for (pugi::xml_node o = c.child("os").child("o"); o; o = o.next_sibling("o"))
            if (wanted == o.attribute("pi").value())
                return nodeText(o.child("n"));
    }
    return {};
}

ListDescription describe(Core& core)
{
    auto transactions = std::make_shared<std::vector<pugi::xml_node>>();
    for (pugi::xml_node t = storedAnswer(core, Operation::GetPaymentsByPeriod).child("ts").child("t"); t;
         t = t.next_sibling("t"))
        transactions->push_back(t);
    ListDescription list;
    list.type = RowType::LabelSubLabel;
    list.count = static_cast<int>(transactions->size());
    list.area = QStringLiteral("Payments screen");
    list.row = [&core, transactions](int index) {
        const pugi::xml_node t = transactions->at(static_cast<std::size_t>(index));
        const bool income = attributeText(t, "di") == QLatin1String("R");
        RowDescription row;
        row.type = RowType::LabelSubLabel;
        row.label = Markup::plain(attributeText(t, "n") + QStringLiteral(" | ")
            + currencyFormatter.format(debtAmount(attributeText(t, "ta"))) + u' ' + labelOf(core, Label::CurrencyBgn));
        row.subLabel = Markup::plain(labelOf(core, income ? Label::Income : Label::Expense).toLower())
                           .coloured(income ? incomeColour : expenseColour)
            + (QStringLiteral(" | ") + debtDateText(attributeText(t, "d"), core.user.language).toLower()
                + QStringLiteral(" | ") + partyName(core, attributeText(t, "pi")).toLower());
        row.showFullLabel = true;
        row.onTap = [&core, t] { transactionScreenSetViewTransaction(core, t); };
        row.name = QStringLiteral("transaction_") + QString::number(index);
        return row;
    };
    list.searchText
        = [transactions](int index) { return paymentsSearchText(transactions->at(static_cast<std::size_t>(index))); };
    return list;
}

} // namespace

QString paymentsSearchText(const pugi::xml_node& transaction)
{
    return attributeText(transaction, "n") + u'\n' + attributeText(transaction, "d") + u'\n'
        + attributeText(transaction, "ta");
}

void paymentsScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Payments screen: build"));
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::PaymentAccount)),
        {IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }},
            IconEntry{
                QStringLiteral("refresh"), [&core] { dataControlRefresh(core, Operation::GetPaymentsByPeriod); }}});
    QQuickItem* list = screenListContainer(core, content);
    list->setVisible(false);
    pleaseWaitShow(core, content);
    screenAssemble(core, content);
    delayedCall(core, rowsDelayMs, [&core] {
        consoleLine(core, QStringLiteral("Payments screen: list build"));
        pleaseWaitRemove(core);
        if (QQuickItem* shown = core.navigation.currentScrollContainer)
            shown->setVisible(true);
        searchableListBuild(core, describe(core));
    });
}

void paymentsScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Payments screen: remove"));
    screenRemoveOld(core);
}

void reportsScreenGetPayments(Core& core, Screen next)
{
    consoleLine(core, QStringLiteral("Reports screen: get payments"));
    core.navigation.nextScreen = next;
    core.navigation.changeScreenType = ChangeType::Forward;
    dataControlSend(core, Operation::GetPaymentsByPeriod, true);
}

void requestGetPaymentsByPeriodLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: get payments by period loaded"));
    const bool announce = core.fiscal.fiscalPrintFromTransaction;
    const bool returning = core.documents.payment.createdPayment || announce;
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
    core.link.handlerDelay = core.platform.clock->after(confirmationDelayMs, [&core] {
        if (core.hooks.showError)
            core.hooks.showError(static_cast<int>(Message::PrintingSuccessful), {});
    });
}
