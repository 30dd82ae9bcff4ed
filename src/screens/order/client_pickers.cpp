/*
 * Lists the company's clients, or their objects, on an "all" tab and a "today" tab, and hands the
 * tapped record to the screen that opened the picker. A build function gathers both lists into one
 * shared PickerState, which the row and tab callbacks keep alive after the build has returned. A
 * tap runs a set function: it reads the source screen from the navigation state, writes the choice
 * where that screen expects it and goes back. When the server supplies the day's plan,
 * visitPlanLoadFirst holds up the change of screen until the plan has arrived.
 */
#include "screens/order/client_pickers.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "documents/line_bulk_changes.h"
#include "documents/payment_methods.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/open_order_document.h"
#include "screens/order/visit_today.h"
#include "server/account_config.h"
#include "server/error_reports.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/record_filters.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "ui/touch_controls.h"

#include <memory>

namespace {

// Takes the place of a record id on the "select all" row and in the unpaid-invoices filter, so no
// real client or object may have this id.
const QString allId = QStringLiteral("all");

// What one picker shows: the records of each tab and which tab is shown.
struct PickerState {
    // The nodes are handles into the login document and own nothing, so they are valid only as
    // long as that document is.
    std::vector<pugi::xml_node> tabs[2];
    // A position, 0 for the left tab and 1 for the right; which of them holds all records is
    // decided by allTab.
    int shown = 0;
    bool objects = false;
    bool selectAll = false;
    // True from the start of a slide until its delayed step has run; tabsChange ignores taps in
    // between.
    bool sliding = false;
    // Becomes null by itself when the item is destroyed, which showTabLine relies on.
    QPointer<QQuickItem> tabsItem;
};

constexpr qint64 tabSlideMs = 700;

QString company(const Core& core)
{
    return core.user.company.value_or(QString());
}

bool distributor(const Core& core)
{
    return QString::fromUtf8(loginData(core).child("s").attribute("t").value()) == QStringLiteral("distributor");
}

std::vector<pugi::xml_node> companyClients(const Core& core)
{
    return xmlFilterByCompany(core, loginData(core).child("cls"), "c");
}

// An unknown id gives an empty node, which callers can test like a bool.
pugi::xml_node findObject(const Core& core, const QString& id)
{
    return core.dataControls.loginIndex.byId[static_cast<int>(LoginList::Objects)].value(id);
}

pugi::xml_node findClient(const Core& core, const QString& id)
{
    return core.dataControls.loginIndex.byId[static_cast<int>(LoginList::Clients)].value(id);
}

// With Switch::ObjectsToVisitFromServer the day's plan comes from the server; without it each object's weekday and week
// flags decide.
bool planFromServer(const Core& core)
{
    return switchOn(core, Switch::ObjectsToVisitFromServer);
}

QStringList visitPlan(const Core& core)
{
    return visitPlanIds(core.dataControls[Operation::GetObjectsToVisitByDate].result);
}

// The tab order: Switch::AllTabFirst puts "all" first.
int allTab(const Core& core)
{
    // The other tab is 1 minus this one: with the switch on, all records are on tab 0 and the
    // day's on tab 1.
    return switchOn(core, Switch::AllTabFirst) ? 0 : 1;
}

Label tabLabel(const Core& core, int tab, bool objects)
{
    // The day's tab has the same caption in both pickers; only the "all" tab tells clients from
    // objects.
    if (tab != allTab(core))
        return Label::ClientsToVisitToday;
    return objects ? Label::AllObjects : Label::AllClients;
}

void showTab(Core& core, std::shared_ptr<PickerState> state, int tab);
void tabsChange(Core& core, std::shared_ptr<PickerState> state, int tab, qint64 ms);

void tabsBuild(Core& core, QQuickItem* content, std::shared_ptr<PickerState> state)
{
    QQuickItem* tabs = symbolCreate(core, QStringLiteral("Tabs"), content, QStringLiteral("tabs"));
    // Without the symbol tabsItem stays null and the picker still works, with its start tab alone.
    if (!tabs)
        return;
    // The tabs begin 10 units above the lower edge of the bar's height. The negative z draws them
    // behind items of the default z, so the overlap does not cover the bar.
    tabs->setY(actionBarHeight - 10);
    tabs->setZ(-1);
    state->tabsItem = tabs;
    for (int tab = 0; tab < 2; ++tab) {
        QQuickItem* button = child(tabs, tab == 0 ? u"button_1" : u"button_2");
        if (!button)
            continue;
        showText(child(button, u"label"), Markup::plain(labelOf(core, tabLabel(core, tab, state->objects)).toUpper()));
        // The handler holds the state by shared pointer, because the build function's own pointer
        // is gone by the time of a tap.
        buttonSet(core, button, [&core, state, tab] { tabsChange(core, state, tab, tabSlideMs); });
    }
}

QString clientsArea(const PickerState& state)
{
    return state.objects ? QStringLiteral("Clients objects screen") : QStringLiteral("Clients screen");
}

ListDescription describe(Core& core, std::shared_ptr<PickerState> state, int tab)
{
    const std::vector<pugi::xml_node>& records = state->tabs[tab];
    // Shifts list positions against record positions. With "select all" shown, index 0 is that row
    // and index 3 is record 2; without it the two are equal.
    const int head = state->selectAll ? 1 : 0;
    ListDescription list;
    list.type = state->objects ? RowType::LabelSubLabel : RowType::Label;
    list.count = static_cast<int>(records.size()) + head;
    list.area = clientsArea(*state);
    list.heading = head;
    // An empty tab drops the "select all" row too, as there would be nothing to select.
    if (records.empty())
        list.count = 0;
    list.searchText = [state, tab, head](int index) {
        if (index < head)
            return QString();
        pugi::xml_node record = state->tabs[tab][static_cast<std::size_t>(index - head)];
        // Clients are found by name or registration number, objects by name only.
        if (state->objects)
            return loginItemName(LoginList::Objects, record);
        // The zero character keeps a query from matching across the two fields: for the name "Alfa
        // 1" and the number "23", plain joining would let "123" match.
        return loginItemName(LoginList::Clients, record) + QChar(0) + recordField(record, "rn");
    };
    list.row = [&core, state, tab, head](int index) {
        RowDescription row;
        row.type = state->objects ? RowType::LabelSubLabel : RowType::Label;
        row.showFullLabel = true;
        // The "select all" row keeps this id; a record's row replaces it below.
        QString id = allId;
        QString latitude, longitude, address;
        if (index < head) {
            row.label = Markup::plain(labelOf(core, Label::SelectAll));
        } else {
            pugi::xml_node record = state->tabs[tab][static_cast<std::size_t>(index - head)];
            id = recordField(record, "i");
            row.label = Markup::plain(loginItemName(state->objects ? LoginList::Objects : LoginList::Clients, record));
            if (state->objects) {
                address = recordField(record, "a");
                latitude = recordField(record, "gla");
                longitude = recordField(record, "glo");
                // Lower case is for display; the map search below gets the address as it was
                // recorded.
                row.subLabel = Markup::plain(
                    address.isEmpty() ? labelOf(core, Label::NoAddressEntered).toLower() : address.toLower());
            }
        }
        if (state->objects) {
            row.onTap = [&core, id] { clientsObjectsScreenSet(core, id); };
            RowIcon map{.name = QStringLiteral("map")};
            // Coordinates count only as a pair: "42.70" and "23.32" search for "42.70, 23.32",
            // while a latitude alone falls through to the address. With neither, as on the "select
            // all" row, the icon answers with a toast.
            if (!latitude.isEmpty() && !longitude.isEmpty())
                map.onTap = [&core, latitude, longitude] {
                    mapOpen(core, core.settings->mapSearchUrl, latitude + QStringLiteral(", ") + longitude);
                };
            else if (!address.isEmpty())
                map.onTap = [&core, address] { mapOpen(core, core.settings->mapSearchUrl, address); };
            else
                map.onTap = [&core] { toastShow(core, Label::NoContactDetails); };
            row.rightIcons.push_back(map);
            // The "select all" row gets no edit icon, since its id belongs to no record that could
            // be edited.
            if (index >= head && switchOn(core, Switch::ObjectEditIcon))
                row.rightIcons.push_back(RowIcon{.name = QStringLiteral("edit"),
                    .onTap = [&core, id] { clientsObjectsScreenEditObject(core, id); }});
        } else {
            row.onTap = [&core, id] { clientsScreenSet(core, id); };
            if (index >= head && switchOn(core, Switch::ClientEditIcon))
                row.rightIcons.push_back(RowIcon{
                    .name = QStringLiteral("edit"), .onTap = [&core, id] { clientsScreenEditClient(core, id); }});
        }
        return row;
    };
    return list;
}

void showTabLine(std::shared_ptr<PickerState> state, int tab)
{
    if (state->tabsItem)
        for (int each = 0; each < 2; ++each)
            if (QQuickItem* line = child(state->tabsItem, each == 0 ? u"button_1/line" : u"button_2/line"))
                line->setVisible(each == tab);
}

// Shows a tab at once, without the slide. The first list has to come this way: `shown` starts at
// 0, so tabsChange would take tab 0 as already shown and build nothing.
void showTab(Core& core, std::shared_ptr<PickerState> state, int tab)
{
    state->shown = tab;
    showTabLine(state, tab);
    searchableListBuild(core, describe(core, state, tab));
}

// The tab shown slides out to the side away from the one entered, the waiting note slides in from that side, and
// the entered tab's rows take its place. The objects' search stays open over both tabs; the clients' closes and
// their tabs show unfiltered.
void tabsChange(Core& core, std::shared_ptr<PickerState> state, int tab, qint64 ms)
{
    // A second slide started during the first would read a list position that is still moving and
    // take it for the resting one.
    if (state->shown == tab || state->sliding)
        return;
    consoleLine(core, clientsArea(*state) + QStringLiteral(": tabs change"));
    // Set before the slide and not after it, so that the line under the caption moves at the tap.
    state->shown = tab;
    if (state->objects) {
        // Outlives this picker's state: pickerBuild reads it to reopen the objects on the tab they
        // were left on.
        core.lists.searchQueryTab = tab == 0 ? QStringLiteral("button_1") : QStringLiteral("button_2");
    } else {
        searchHide(core);
        core.lists.searchQuery.clear();
    }
    showTabLine(state, tab);
    // The common last step of the direct and the animated change. It also ends the slide, so taps
    // on the tabs count again.
    auto enter = [&core, state, tab] {
        pleaseWaitRemove(core);
        state->sliding = false;
        if (state->objects)
            searchableListBuild(core, describe(core, state, tab));
        else
            searchableListBuild(core, describe(core, state, tab), QString());
    };
    QQuickItem* list = core.navigation.currentScrollContainer;
    QQuickItem* content = core.navigation.currentScreenSubContainer;
    // With no duration, no tweens or no items to move, the rows are swapped directly and `sliding`
    // stays false.
    if (ms <= 0 || !core.platform.tweens || !list || !content) {
        enter();
        return;
    }
    state->sliding = true;
    // Tab 1 comes in from the left, tab 2 from the right.
    const double side = tab == 0 ? -AppConstants::uiMainWidth : AppConstants::uiMainWidth;
    const double listX = list->x();
    // Rows on their way out must not take taps, which would pick a record from the tab being left.
    list->setEnabled(false);
    // If the width were 1000 and tab 0 entered, side would be -1000: a list at 0 moves to 1000 on
    // the right while the waiting note comes from 1000 left of its centre.
    core.platform.tweens->fromTo(list, "x", listX, listX - side, ms, Ease::ExpoInOut);
    if (QQuickItem* wait = pleaseWaitShow(core, content)) {
        const double centre = wait->x();
        core.platform.tweens->fromTo(wait, "x", centre + side, centre, ms, Ease::ExpoInOut);
    }
    // The screen may be removed before the delay is over; the guard then reads null and the list
    // is not touched.
    QPointer<QQuickItem> guarded(list);
    delayedCall(core, ms, [guarded, listX, enter] {
        if (guarded) {
            // The slide left the container a full width aside. It has to be back in place and
            // enabled before it serves the entered tab.
            guarded->setX(listX);
            guarded->setEnabled(true);
        }
        enter();
    });
}

void pickerBuild(Core& core, std::shared_ptr<PickerState> state, Label title)
{
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, title)),
        {IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }},
            IconEntry{QStringLiteral("refresh"), [&core] { dataControlRefresh(core, Operation::Login); }}});
    tabsBuild(core, content, state);
    QQuickItem* list = screenListContainer(core, content);
    // Moves the list 150 units further down to make room for the tabs.
    list->setY(list->y() + 130 + 20);
    screenAssemble(core, content);
    const std::size_t all = state->tabs[allTab(core)].size();
    // The object picker comes back on the tab it was left on; the client picker always opens on the first.
    const int startTab = state->objects && core.lists.searchQueryTab == QStringLiteral("button_2") ? 1 : 0;
    auto listStep = [&core, state, startTab] {
        pleaseWaitRemove(core);
        showTab(core, state, startTab);
    };
    // Building a long list holds up the interface, so from 16 records on the waiting note goes up
    // first and the rows follow 700 ms later; 15 or fewer are built at once. The "all" tab's count
    // decides, whichever tab opens.
    if (all > 15) {
        pleaseWaitShow(core, content);
        delayedCall(core, 700, listStep);
    } else {
        listStep();
    }
}

// Every record goes on the "all" tab and the day's on the other; from the unpaid-invoices filter the list may open
// with "select all".
void pickerOpen(Core& core, std::shared_ptr<PickerState> state, std::vector<pugi::xml_node> all,
    std::vector<pugi::xml_node> due, Screen source, Label title)
{
    state->tabs[allTab(core)] = std::move(all);
    // With Switch::AllTabFirst off, allTab is 1, so all records go to tabs[1] and the day's to
    // tabs[0], which then opens first.
    state->tabs[1 - allTab(core)] = std::move(due);
    state->selectAll = source == Screen::UnpaidInvoicesByClientFilter && switchOn(core, Switch::SelectAllClients);
    pickerBuild(core, state, title);
}

// `store` is the result of pickedTake. As an argument it is evaluated before this body runs, so
// the choice is in place before anything is kept or the screen changes.
void keepAndGoBack(Core& core, bool store)
{
    if (store)
        sharedObjectSet(core);
    actionBarBack(core);
}

// The object's own payment method, delivery and payment days go to the open document with it.
void openDocumentTakeObject(Core& core, OrderDocument& document, pugi::xml_node object, const QString& client)
{
    document.client = client;
    document.clientObject = recordField(object, "i");
    // The document gets what paymentMethodCheck returns for this company, which need not be the
    // method recorded with the object.
    document.paymentMethod = paymentMethodCheck(loginData(core), company(core), recordField(object, "pm"));
    document.deliveryDate = recordField(object, "dd");
    document.endDateForPayment = recordField(object, "pd");
}

// The unpaid-invoices filter's own choice, not yet the client whose debts were asked for: that one is taken over
// only when the agent searches. A new choice replaces both the client and the object.
void unpaidInvoicesFilterTake(Core& core, const QString& client, const QString& object)
{
    core.records.paymentClient = client;
    core.records.paymentClientObject = object;
}

// The chosen client and object go to the document of the screen the picker was opened from; `object` is the
// record of `objectId` when it is known. Only the unpaid-invoices filter keeps its choice out of the store.
bool pickedTake(Core& core, Screen source, const QString& client, const QString& objectId, pugi::xml_node object)
{
    switch (source) {
    case Screen::OpenOrder:
        if (OrderDocument* document = openOrderDocument(core)) {
            // Clearing comes first, because it also empties the client and object fields; after
            // the assignments it would wipe the new choice. It also keeps the earlier client's
            // dates and net prices from passing to the new one.
            openOrderScreenClientClear(core);
            document->client = client;
            // With no object known, the client alone is set: the object and dates stay empty from
            // the clearing, and the payment method, which the clearing does not touch, stays as it
            // was.
            if (!objectId.isEmpty())
                openDocumentTakeObject(core, *document, object, client);
        }
        return true;
    case Screen::UnpaidInvoicesByClientFilter:
        // "All" arrives in one of the two ids, from the client picker as the client and from the
        // object picker as the object, with the other one empty. Both fields are set to it, so the
        // filter has no half choice.
        if (client == allId || objectId == allId)
            unpaidInvoicesFilterTake(core, allId, allId);
        else
            unpaidInvoicesFilterTake(core, client, objectId);
        return false;
    case Screen::OpenWarehouseReceipt:
        core.documents.warehouseReceipt.client = client;
        core.documents.warehouseReceipt.clientObject = objectId;
        return true;
    case Screen::OpenVisit:
        core.documents.openVisit.client = client;
        core.documents.openVisit.clientObject = objectId;
        return true;
    // Other sources have nothing to write here; the set functions have already filled the client
    // administration fields for the screens that use them.
    default:
        return true;
    }
}

} // namespace

void openOrderScreenClientClear(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: client clear"));
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return;
    document->client.clear();
    document->clientObject.clear();
    document->deliveryDate.clear();
    document->endDateForPayment.clear();
    // The lines themselves stay in the document and lose just their net prices, which were tied to
    // the client being removed.
    clearNetPricesOfLines(DocumentItemsView(document->items).productLines());
    // The delivery method belongs to the sales order alone; the offer's client leaves it be.
    if (core.documents.orderType == OrderType::Basket)
        core.customProperties.rows[static_cast<int>(CustomProperty::MethodOfDelivery)].valueId.clear();
}

void clientsScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Clients screen: build"));
    auto state = std::make_shared<PickerState>();
    const std::vector<pugi::xml_node> clients = companyClients(core);
    std::vector<pugi::xml_node> due = planFromServer(core)
        ? clientsInPlan(clients, company(core), visitPlan(core))
        : clientsDueToday(clients, company(core), currentDate(core), distributor(core));
    pickerOpen(core, state, clients, std::move(due), core.navigation.clientsScreenSource, Label::Clients);
}

void clientsScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Clients screen: remove"));
    screenRemoveOld(core);
}

void clientsScreenSet(Core& core, const QString& clientId)
{
    consoleLine(core, QStringLiteral("Clients screen: set"));
    const pugi::xml_node client = findClient(core, clientId);
    const std::vector<pugi::xml_node> objects = companyObjectsOf(client, company(core));
    // An object is taken along only when it is the client's sole one in this company. With two or
    // more, or none, the handle stays empty and the object is left unset for the agent to choose.
    const pugi::xml_node only = objects.size() == 1 ? objects.front() : pugi::xml_node();
    const QString onlyId = only ? recordField(only, "i") : QString();
    const Screen source = core.navigation.clientsScreenSource;
    switch (source) {
    case Screen::AddClientAndObjectTypes:
        core.clientAdmin.editClient = clientId;
        break;
    case Screen::AddObject:
        core.clientAdmin.addClientSelectedClient = clientId;
        break;
    default:
        break;
    }
    keepAndGoBack(core, pickedTake(core, source, clientId, onlyId, only));
}

void clientsObjectsScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Clients objects screen: build"));
    auto state = std::make_shared<PickerState>();
    state->objects = true;
    QString client;
    const Screen source = core.navigation.clientsObjectsScreenSource;
    switch (source) {
    case Screen::OpenOrder:
        if (OrderDocument* document = openOrderDocument(core))
            client = document->client;
        break;
    case Screen::UnpaidInvoicesByClientFilter:
        // "All" is no client to look up, so it becomes empty and leads to the list over every
        // client below.
        client = core.records.paymentClient == allId ? QString() : core.records.paymentClient;
        break;
    case Screen::OpenWarehouseReceipt:
        client = core.documents.warehouseReceipt.client;
        break;
    case Screen::AddClientAndObjectTypes:
        client = core.clientAdmin.editClient;
        break;
    case Screen::OpenVisit:
        client = core.documents.openVisit.client;
        break;
    default:
        break;
    }
    std::vector<pugi::xml_node> objects;
    if (!client.isEmpty()) {
        objects = companyObjectsOf(findClient(core, client), company(core));
    } else {
        // Every client's objects of the company count, also those of a client that the company does not list.
        for (pugi::xml_node each : loginData(core).child("cls").children("c")) {
            const std::vector<pugi::xml_node> own = companyObjectsOf(each, company(core));
            objects.insert(objects.end(), own.begin(), own.end());
        }
    }
    // Sorting mixes the objects of different clients into one order by name. It comes before the
    // day's objects are picked out, so the loop below finds them in that order too.
    sortByName(objects);
    std::vector<pugi::xml_node> due;
    if (planFromServer(core)) {
        due = objectsInPlan(objects, visitPlan(core));
    } else {
        // The day and the distributor flag are read once, so that one list is judged by one date
        // even around midnight.
        const QDate day = currentDate(core);
        const bool isDistributor = distributor(core);
        for (pugi::xml_node object : objects)
            if (objectDueToday(object, day, isDistributor))
                due.push_back(object);
    }
    // The objects are moved away only here, after the day's list has been drawn from them.
    pickerOpen(core, state, std::move(objects), std::move(due), source, Label::Objects);
}

void clientsObjectsScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Clients objects screen: remove"));
    screenRemoveOld(core);
}

void clientsObjectsScreenSet(Core& core, const QString& objectId)
{
    consoleLine(core, QStringLiteral("Clients objects screen: set"));
    const pugi::xml_node object = findObject(core, objectId);
    // The object's client is the record that holds it: cls/c/os/o.
    const QString client = object ? recordField(object.parent().parent(), "i") : QString();
    const Screen source = core.navigation.clientsObjectsScreenSource;
    // The object and its client are set as a pair, so the administration screen does not keep the
    // client of an earlier object. For "all" or an unknown id the client becomes empty.
    if (source == Screen::AddClientAndObjectTypes) {
        core.clientAdmin.editObject = objectId;
        core.clientAdmin.editClient = client;
    }
    keepAndGoBack(core, pickedTake(core, source, client, objectId, object));
}

void clientsScreenEditClient(Core& core, const QString& clientId)
{
    consoleLine(core, QStringLiteral("Clients screen: edit client"));
    // Separate from editClient, which clientsScreenSet fills with a picked client, so opening a
    // record for editing does not change that choice.
    core.clientAdmin.editClient2 = clientId;
    changeScreenTo(core, Screen::EditClient, ChangeType::Forward);
}

void clientsObjectsScreenEditObject(Core& core, const QString& objectId)
{
    consoleLine(core, QStringLiteral("Clients objects screen: edit object"));
    // Without the hook the edit screen would have no object to show, so the picker stays open.
    if (!core.hooks.editObjectScreenLoad)
        return;
    core.hooks.editObjectScreenLoad(objectId);
    changeScreenTo(core, Screen::EditObject, ChangeType::Forward);
}

// Returns true when the plan has been requested and the caller has to put off the change of
// screen. A true talmuthLoadedObjectsToVisit means here that the load is still to be done;
// requestGetObjectsToVisitByDateLoaded sets it to false. Going back to a picker does not ask
// again, and neither does a plan that is worked out from the objects' own flags.
bool visitPlanLoadFirst(Core& core)
{
    const NavigationState& nav = core.navigation;
    const bool toPicker = nav.nextScreen == Screen::Clients || nav.nextScreen == Screen::ClientsObjects;
    if (!planFromServer(core) || nav.changeScreenType == ChangeType::Backward || !nav.talmuthLoadedObjectsToVisit
        || !toPicker)
        return false;
    dataControlSend(core, Operation::GetObjectsToVisitByDate, true);
    return true;
}

void requestGetObjectsToVisitByDateLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: get objects to visit by date loaded"));
    // Cleared before the change of screen is taken up again; while it is true, visitPlanLoadFirst
    // would send the same request once more and the picker would not open.
    core.navigation.talmuthLoadedObjectsToVisit = false;
    changeScreen(core);
}
