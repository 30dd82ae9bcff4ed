/*
 * Lists the orders or the offers of a period, checks the period filter, and opens a single
 * document from the list or from a ready order's notice. The shared core.documents.orderType
 * decides between orders and offers: it selects the operation, and so also the stored answer the
 * rows are read from, the title and the totals. It therefore has to be the same at the build as it
 * was at the request. Opening a ready order changes it for the view and keeps the former kind
 * aside.
 */
#include "screens/reports/orders_screen.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/switches.h"
#include "documents/record_fields.h"
#include "screens/reports/saved_document_card.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/period_report_screens.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

#include <memory>
#include <vector>

namespace {

// Turns a net amount into a gross one: 50 net becomes 60.
constexpr double withVat = 1.2;

bool offers(const Core& core)
{
    return core.documents.orderType == OrderType::Offer;
}

// The result is used both to name the report's operation and to find its stored answer, so the two
// cannot drift apart.
Operation listOperation(const Core& core)
{
    return offers(core) ? Operation::GetOffersByPeriod : Operation::GetOrdersByPeriod;
}

// An id that the table does not hold gives empty text, so the row is still shown, only without a
// status. A status that cannot be read as a number arrives here as 0 and is looked up like the
// rest.
QString statusName(int id, int language)
{
    for (const StatusRow& row : basketStatusList)
        if (row.id == id)
            return bilingualText(row.name, language);
    return {};
}

RowDescription orderRow(Core& core, pugi::xml_node order)
{
    const int language = core.user.language;
    RowDescription row;
    row.type = RowType::LabelTwoSubLabels;
    row.label = Markup::plain(recordAttribute(order, "n") + QStringLiteral(" | ")
        + amountOf(core, ordersRowGrossAmount(core, order), currencyForPayFormatter));
    // Inside an order, "o" is its object, with the shown text as content and the id in "i"; one
    // level up, the same tag stands for the order itself.
    const QString sub = ordersRowDate(recordAttribute(order, "d"), language) + QStringLiteral(" | ")
        + statusName(recordAttribute(order, "s").toInt(), language) + u'\n'
        + QString::fromUtf8(order.child("o").text().get());
    row.subLabel = Markup::plain(sub.toLower());
    row.showFullLabel = true;
    const QString objectId = recordAttribute(order.child("o"), "i");
    const QString id = recordAttribute(order, "i");
    row.onTap = [&core, objectId, id] {
        // An order without an object is still listed, but a tap on it only shows the reason why it
        // does not open.
        if (objectId.isEmpty())
            toastShow(core, Label::OrderHasNoObject);
        else
            closedOrderScreenViewOrder(core, id);
    };
    return row;
}

ListDescription ordersList(Core& core)
{
    const pugi::xml_node list = core.dataControls[listOperation(core)].result.child("data").child("os");
    return periodListOfRecords(
        periodListRecords(list, "o"), RowType::LabelTwoSubLabels,
        [&core](pugi::xml_node order) { return orderRow(core, order); },
        [&core](pugi::xml_node order) {
            // The amount is matched as digits written together, not as the grouped text of the label.
            return recordAttribute(order, "n") + u'\n' + ordersRowDate(recordAttribute(order, "d"), core.user.language)
                + u'\n' + QString::fromUtf8(order.child("o").text().get()) + u'\n'
                + wireNumber(recordAttributeNumber(order, "st") * withVat);
        });
}

// The orders and the offers share their screens; the filter is titled for orders either way.
PeriodReportScreens ordersReport(const Core& core, Label title)
{
    // Area, filter screen and report are the same for both kinds; the operation and the totals
    // follow the current kind, and the title is the caller's choice.
    return {
        .area = QStringLiteral("Orders screen"),
        .title = title,
        .operation = listOperation(core),
        .filters = Screen::OrdersFilters,
        .report = PeriodReport::Orders,
        .totals = !offers(core),
    };
}

QDateTime now(const Core& core)
{
    return currentDateTime(core);
}

} // namespace

// Adds the VAT to the order's net sum, except for one configured document type of one configured
// account, whose sum is returned as it is. An order with "st" of 50 gives 60, or 50 when the
// exception applies; without settings the VAT is added.
double ordersRowGrossAmount(const Core& core, pugi::xml_node order)
{
    const double net = recordAttributeNumber(order, "st");
    if (core.settings) {
        const NetAmountDocumentAccount& account = core.settings->accounts.netAmountDocument;
        // The test for an empty type id matters: without it, an order that carries no "dt" would
        // equal an unset type and be shown net.
        if (isConfiguredAccount(account.code, core.login.accountCode) && !account.documentTypeId.isEmpty()
            && account.documentTypeId == recordAttribute(order, "dt"))
            return net;
    }
    return net * withVat;
}

QString ordersRowDate(const QString& wireDate, int language)
{
    // Only the first ten characters are read, so a time written after the date does no harm. A
    // date that cannot be read gives empty text.
    const std::optional<QDate> date = parseWireDate(QStringView(wireDate).left(10));
    if (!date)
        return {};
    return dayMonthYearText(*date, language, true);
}

// The start may reach back to yesterday's midnight and the end may not pass the present moment. If
// now is Wednesday 14:30, a start on Tuesday 00:00 is allowed and one on Monday 23:59 is not; an
// end at 14:31 is refused. Whether the start lies before the end is not tested here.
bool ordersPeriodAllowed(const QDateTime& from, const QDateTime& to, const QDateTime& now)
{
    const QDateTime yesterday(now.date().addDays(-1), QTime(0, 0));
    return from >= yesterday && to <= now;
}

void ordersScreenBuild(Core& core)
{
    const bool offer = offers(core);
    std::vector<std::optional<IconEntry>> profit;
    // Without the switch, and for offers, the vector stays empty and the list gets no profit icon.
    // The icon leads to a warning first, and the request is handed to that warning as its action.
    if (!offer && switchOn(core, Switch::ProfitAction))
        profit.push_back(IconEntry{QStringLiteral("profit"),
            warningScreenFromButton(
                core, Message::RequestSalaryCalculation, [&core] { ordersScreenRequestProfitCalculation(core); })});
    periodReportListBuild(
        core, ordersReport(core, offer ? Label::Offers : Label::Orders), ordersList(core), std::move(profit));
}

void ordersScreenRemove(Core& core)
{
    periodReportListRemove(core, ordersReport(core, Label::Orders));
}

void ordersScreenFiltersBuild(Core& core)
{
    periodReportFiltersBuild(core, ordersReport(core, Label::Orders),
        [&core](const QDateTime& from, const QDateTime& to) -> std::optional<Message> {
            // The present moment is read when the period is checked, not when the screen is built,
            // so a filter left open for long is judged by the later time. No message means the
            // period is accepted.
            if (switchOn(core, Switch::OrdersFromYesterdayOnly) && !ordersPeriodAllowed(from, to, now(core)))
                return Message::SelectPeriodUpToDayBack;
            return std::nullopt;
        });
}

void ordersScreenFiltersRemove(Core& core)
{
    periodReportFiltersRemove(core, ordersReport(core, Label::Orders));
}

void ordersScreenRequestProfitCalculation(Core& core)
{
    consoleLine(core, QStringLiteral("Orders screen: request profit calculation"));
    // The request names the month itself; the list's own period stays as the list was built for.
    dataControlSend(core, Operation::RequestProfitCalculation);
}

void closedOrderScreenViewOrder(Core& core, const QString& id)
{
    consoleLine(core, QStringLiteral("Closed order screen: view order"));
    core.records.order = id;
    // A ready order is a sales order; the kind the agent was on is kept so that it returns after the view.
    const bool ready = core.navigation.currentScreen == Screen::NotificationsReadyOrders;
    if (ready) {
        // Only the first kind is kept. If another ready order is opened before the kind is
        // restored, orderType is already Basket, and storing it again would lose the one the agent
        // was on.
        if (!core.records.orderTypeBeforeReadyOrder)
            core.records.orderTypeBeforeReadyOrder = core.documents.orderType;
        core.documents.orderType = OrderType::Basket;
    }
    // Set on each opening, so that an ordinary view does not inherit the marking mode of a ready
    // order seen before.
    core.records.closedOrderViewType = ready ? QStringLiteral("mark_ready_order_products") : QStringLiteral("view");
    // The kind is read after the change above, so a ready order is requested with GetOrderById
    // even when the agent came from offers.
    savedDocumentOpen(core, Screen::ClosedOrder, offers(core) ? Operation::GetOfferById : Operation::GetOrderById);
}
