/*
 * Leads from a one-row menu to the list of kept drafts and from there to a single draft. The
 * list's rows are built from the stored answer of GetOrdersFromDrafts, so that request has to be
 * answered before the list is built. A tap on a row stores the draft's id in core.records and then
 * opens the view. draftsScreensWire ties the list into back navigation: going back from a draft
 * sends the list request again.
 */
#include "screens/reports/drafts_screens.h"

#include "core/core.h"
#include "documents/record_fields.h"
#include "screens/reports/saved_document_card.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/search_bar.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

namespace {

// Named by both the list's build and its removal, which have to mean the same area.
const QString listArea = QStringLiteral("Drafts orders screen");

ListDescription draftsList(Core& core)
{
    // An answer that lacks one of these elements gives an empty node at the end of the chain, not
    // an error, because child() of an empty pugixml node is again empty.
    const pugi::xml_node list = core.dataControls[Operation::GetOrdersFromDrafts].result.child("data").child("os");
    ListDescription description = periodListOfRecords(
        periodListRecords(list, "o"), RowType::Label,
        [&core](pugi::xml_node draft) {
            RowDescription row;
            row.type = RowType::Label;
            row.label = Markup::plain(draftsOrderRowLabel(
                core, recordAttribute(draft, "ci"), recordAttribute(draft, "oi"), recordAttribute(draft, "d")));
            row.showFullLabel = true;
            // The tap keeps the id as a string of its own rather than the node, so it does not
            // depend on the answer's tree still being there.
            const QString id = recordAttribute(draft, "i");
            row.onTap = [&core, id] { draftsOrderScreenViewOrder(core, id); };
            return row;
        },
        // Only the date is searched: the names are the login data's, not the draft's.
        [](pugi::xml_node draft) { return recordAttribute(draft, "d"); });
    description.area = listArea;
    return description;
}

} // namespace

// With both entries found the label reads "client, object"; with one found it is that name alone,
// without the comma. The choice of the date rests on the entries and not on the text, so a found
// entry with an empty name does not bring the date in.
QString draftsOrderRowLabel(const Core& core, const QString& clientId, const QString& objectId, const QString& date)
{
    const pugi::xml_node client = loginEntry(core, LoginList::Clients, clientId);
    const pugi::xml_node object = loginEntry(core, LoginList::Objects, objectId);
    QString label = client ? loginItemName(LoginList::Clients, client) : QString();
    if (object)
        label += (client ? QStringLiteral(", ") : QString()) + loginItemName(LoginList::Objects, object);
    return client || object ? label : date;
}

void draftsScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Drafts screen: build"));
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::Drafts)));
    QQuickItem* list = screenListContainer(core, content);
    listBuild(core, list,
        RowDescription{
            .type = RowType::Label,
            .label = Markup::plain(labelOf(core, Label::Orders)),
            .showFullLabel = true,
            .onTap = [&core] { draftsScreenGetOrdersFromDrafts(core); },
        });
    screenAssemble(core, content);
    scrollBuild(core);
    scrollCheck(core, ScrollKind::Static);
}

void draftsScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Drafts screen: remove"));
    screenRemoveOld(core);
}

// The order kind set here is shared state: the orders screens read it too, so after this call they
// work on sales orders even if they showed offers before.
void draftsScreenGetOrdersFromDrafts(Core& core)
{
    consoleLine(core, QStringLiteral("Drafts screen: get orders from drafts"));
    // Drafts are kept of sales orders only.
    core.documents.orderType = OrderType::Basket;
    dataControlSend(core, Operation::GetOrdersFromDrafts);
}

void draftsOrdersScreenBuild(Core& core)
{
    periodListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, Label::Orders)),
            .icons = {IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }},
                IconEntry{
                    QStringLiteral("refresh"), [&core] { dataControlRefresh(core, Operation::GetOrdersFromDrafts); }}},
            .list = draftsList(core),
        });
}

void draftsOrdersScreenRemove(Core& core)
{
    periodListScreenRemove(core, listArea);
}

void draftsOrderScreenViewOrder(Core& core, const QString& id)
{
    consoleLine(core, QStringLiteral("Drafts order screen: view order"));
    // savedDocumentOpen is given a screen and an operation but no id, so the id has to be stored
    // before that call.
    core.records.draftsOrder = id;
    savedDocumentOpen(core, Screen::DraftsOrder, Operation::GetOrderFromDrafts);
}

void draftsScreensWire(Core& core)
{
    // The hook already in place is copied into the new one before it is replaced. Other pairs of
    // screens are passed on to it, and an empty one counts as false without being called; without
    // this chain, hooks set earlier would be lost.
    core.uiHooks.backReload = [&core, before = core.uiHooks.backReload](Screen current, Screen previous) {
        if (current == Screen::DraftsOrder && previous == Screen::DraftsOrders) {
            draftsScreenGetOrdersFromDrafts(core);
            return true;
        }
        return before && before(current, previous);
    };
    // Acts only when the failure finds the draft still open, which is the case of a return to the
    // list. The test of the last entry keeps the list from being added twice in a row, and empty()
    // has to come first because back() must not be called on an empty history.
    core.dataControls[Operation::GetOrdersFromDrafts].failureFunction = [](Core& c) {
        ScreensHistoryList& history = c.navigation.screensHistoryList;
        if (c.navigation.currentScreen == Screen::DraftsOrder
            && (history.empty() || history.back() != Screen::DraftsOrders))
            history.push_back(Screen::DraftsOrders);
    };
}
