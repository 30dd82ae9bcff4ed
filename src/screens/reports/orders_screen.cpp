#include "screens/reports/orders_screen.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/switches.h"
#include "core/texts/languages_list.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "translations/translations.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/lists/search_bar.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

#include <memory>
#include <vector>

namespace {

constexpr double withVat = 1.2;
const QString area = QStringLiteral("Orders screen");
const QString filtersArea = QStringLiteral("Orders screen filters");

bool offers(const Core& core)
{
    return core.documents.orderType == OrderType::Offer;
}

Operation listOperation(const Core& core)
{
    return offers(core) ? Operation::GetOffersByPeriod : Operation::GetOrdersByPeriod;
}

QString attribute(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

QString statusName(int id, int language)
{
    const char* languageId = languageRow(language).id;
    for (const StatusRow& row : basketStatusList)
        if (row.id == id)
            return QString::fromUtf8(row.name.in(languageId));
    return {};
}

ListDescription ordersList(Core& core)
{
    auto rows = std::make_shared<std::vector<pugi::xml_node>>();
    const pugi::xml_node list = core.dataControls[listOperation(core)].result.child("data").child("os");
    for (pugi::xml_node order = list.child("o"); order; order = order.next_sibling("o"))
        rows->push_back(order);

    ListDescription description;
    description.type = RowType::LabelTwoSubLabels;
    description.count = static_cast<int>(rows->size());
    description.area = area;
    description.row = [&core, rows](int index) {
        const pugi::xml_node order = rows->at(static_cast<std::size_t>(index));
        const int language = core.user.language;
        RowDescription row;
        row.type = RowType::LabelTwoSubLabels;
        row.label = Markup::plain(attribute(order, "n") + QStringLiteral(" | ")
            + currencyForPayFormatter.format(ordersRowGrossAmount(core, order)) + labelOf(core, Label::CurrencyBgn));
        const QString sub = ordersRowDate(attribute(order, "d"), language) + QStringLiteral(" | ")
            + statusName(attribute(order, "s").toInt(), language) + u'\n'
            + QString::fromUtf8(order.child("o").text().get());
        row.subLabel = Markup::plain(sub.toLower());
        row.showFullLabel = true;
        const QString objectId = attribute(order.child("o"), "i");
        const QString id = attribute(order, "i");
        row.onTap = [&core, objectId, id] {
            if (objectId.isEmpty())
                toastShow(core, Label::OrderHasNoObject);
            else
                closedOrderScreenViewOrder(core, id);
        };
        return row;
    };
    description.searchText = [&core, rows](int index) {
        const pugi::xml_node order = rows->at(static_cast<std::size_t>(index));
        // The amount is matched as digits written together, not as the grouped text of the label.
        return attribute(order, "n") + u'\n' + ordersRowDate(attribute(order, "d"), core.user.language) + u'\n'
            + QString::fromUtf8(order.child("o").text().get()) + u'\n'
            + wireNumber(attribute(order, "st").toDouble() * withVat);
    };
    return description;
}

QDateTime now(const Core& core)
{
    return core.platform.clock ? core.platform.clock->now() : QDateTime::currentDateTime();
}

} // namespace

double ordersRowGrossAmount(const Core& core, pugi::xml_node order)
{
    const double net = order.attribute("st").as_double();
    if (core.settings) {
        const NetAmountDocumentAccount& account = core.settings->accounts.netAmountDocument;
        if (isConfiguredAccount(account.code, core.login.accountCode) && !account.documentTypeId.isEmpty()
            && account.documentTypeId == attribute(order, "dt"))
            return net;
    }
    return net * withVat;
}

QString ordersRowDate(const QString& wireDate, int language)
{
    const std::optional<QDate> date = parseWireDate(QStringView(wireDate).left(10));
    if (!date)
        return {};
    return QStringLiteral("%1 %2 %3")
        .arg(date->day(), 2, 10, QLatin1Char('0'))
        .arg(Translations::read(date->month() - 1, language))
        .arg(date->year());
}

bool ordersPeriodAllowed(const QDateTime& from, const QDateTime& to, const QDateTime& now)
{
    const QDateTime yesterday(now.date().addDays(-1), QTime(0, 0));
    return from >= yesterday && to <= now;
}

void ordersScreenBuild(Core& core)
{
    const bool offer = offers(core);
    const Operation operation = listOperation(core);
    std::vector<std::optional<IconEntry>> icons{
        IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }}};
    if (!offer)
        icons.push_back(IconEntry{QStringLiteral("info"), changeScreenAction(core, {.nextScreen = Screen::Total})});
    icons.push_back(
        IconEntry{QStringLiteral("filter"), changeScreenAction(core, {.nextScreen = Screen::OrdersFilters})});
    if (!offer && switchOn(core, Switch::ProfitAction))
        icons.push_back(IconEntry{QStringLiteral("profit"),
            warningScreenFromButton(
                core, Message::RequestSalaryCalculation, [&core] { ordersScreenRequestProfitCalculation(core); })});
    icons.push_back(IconEntry{QStringLiteral("refresh"), [&core, operation] { dataControlRefresh(core, operation); }});
    periodListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, offer ? Label::Offers : Label::Orders)),
            .icons = std::move(icons),
            .list = ordersList(core),
        });
}

void ordersScreenRemove(Core& core)
{
    periodListScreenRemove(core, area);
}

void ordersScreenFiltersBuild(Core& core)
{
    periodFilterScreenBuild(core,
        {
            .area = filtersArea,
            .title
            = Markup::plain(labelOf(core, Label::Orders) + QStringLiteral(" | ") + labelOf(core, Label::Filtering)),
            .report = PeriodReport::Orders,
            .send = [&core] { dataControlSend(core, listOperation(core)); },
            .limit = [&core](const QDateTime& from, const QDateTime& to) -> std::optional<Message> {
                if (switchOn(core, Switch::OrdersFromYesterdayOnly) && !ordersPeriodAllowed(from, to, now(core)))
                    return Message::SelectPeriodUpToDayBack;
                return std::nullopt;
            },
        });
}

void ordersScreenFiltersRemove(Core& core)
{
    periodFilterScreenRemove(core, filtersArea);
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
        if (!core.records.orderTypeBeforeReadyOrder)
            core.records.orderTypeBeforeReadyOrder = core.documents.orderType;
        core.documents.orderType = OrderType::Basket;
    }
    core.records.closedOrderViewType = ready ? QStringLiteral("mark_ready_order_products") : QStringLiteral("view");
    core.navigation.nextScreen = Screen::ClosedOrder;
    core.navigation.changeScreenType = ChangeType::Forward;
    dataControlSend(core, offers(core) ? Operation::GetOfferById : Operation::GetOrderById);
}
