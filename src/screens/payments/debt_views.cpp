/*
 * Builds the three screens that lead to a debt list and starts the requests that fill it. A build
 * turns core.records into rows, whose taps change screen, show a message or call a starter; the
 * starters all end in debtsRequestStart, which notes the operation and moves on to the list. The
 * filter works with two pairs of client and object: the one being chosen (paymentClient,
 * paymentClientObject) and the one the list was last asked for (unpaidInvoicesClient,
 * unpaidInvoicesClientObject). Its build must run before its Search tap, because the build picks
 * the operation that the starter sends.
 */
#include "screens/payments/debt_views.h"

#include "core/core.h"
#include "screens/order/visit_today.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

namespace {

// Stands in the filter's client or object field in place of an id. It is not empty, so it passes
// the filter's checks for a missing choice.
const QString all = QStringLiteral("all");

Markup plain(const Core& core, Label label)
{
    return Markup::plain(labelOf(core, label));
}

RowDescription row(const Core& core, Label label, Action onTap, const QString& name)
{
    RowDescription row;
    row.type = RowType::Label;
    row.label = plain(core, label);
    row.showFullLabel = true;
    row.onTap = std::move(onTap);
    row.name = name;
    return row;
}

RowDescription valueRow(const Core& core, Label label, const QString& value, Action onTap, const QString& name)
{
    RowDescription described = row(core, label, std::move(onTap), name);
    described.type = RowType::LabelSubLabel;
    // Only the shown copy is put in lower case; the record the value came from keeps its spelling.
    described.subLabel = Markup::plain(value.toLower());
    return described;
}

// The three views share one look: the title, no icons, a column of rows.
void rowsScreenBuild(Core& core, const std::vector<RowDescription>& rows)
{
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, plain(core, Label::UnpaidBills));
    QQuickItem* list = screenListContainer(core, content);
    for (const RowDescription& described : rows)
        listBuild(core, list, described);
    screenAssembleRows(core, content, list);
}

// The object wins when both ids are given. The filter passes one id and leaves the other empty to
// say which login list to search.
QString clientOrObjectName(const Core& core, const QString& clientId, const QString& objectId)
{
    return objectId.isEmpty() ? loginName(core, LoginList::Clients, clientId)
                              : loginName(core, LoginList::Objects, objectId);
}

// The fixed texts come before the name, because callers look the name up beforehand even when the
// value is "all" or empty and no real id was searched for.
QString choiceText(const Core& core, const QString& value, const QString& name)
{
    if (value == all)
        return labelOf(core, Label::All);
    if (value.isEmpty())
        return labelOf(core, Label::NotSelectedMasculine);
    return name;
}

// Steps common to every starter: the list's operation, a forward move to the list, and the loading screen that
// cannot be cancelled while a payment's reload is under way.
void debtsRequestStart(Core& core, Operation operation)
{
    // Noted before the move, since a reload after a payment reads it to ask for the same kind of
    // list again.
    core.records.unpaidInvoicesSourceControl = operation;
    dataControlSendForward(core, operation, Screen::UnpaidInvoicesByClient, !core.documents.payment.createdPayment);
}

} // namespace

void unpaidInvoicesViewTypesScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoices view types screen: build"));
    std::vector<RowDescription> rows;
    rows.push_back(row(core, Label::ToClientAndObject,
        changeScreenAction(core, {.nextScreen = Screen::UnpaidInvoicesByClientFilter, .type = ChangeType::Forward}),
        QStringLiteral("client_object")));
    rows.push_back(row(
        core, Label::ToMyClients, [&core] { unpaidInvoicesViewTypesScreenGetUnpaidInvoicesByTrader(core); },
        QStringLiteral("trader")));
    // Three outcomes: with SearchByClient on, the row opens the search; with it off, the row is
    // still shown but only answers with a message; with it off and LeaveOutLocked on, there is no
    // row.
    if (switchOn(core, Switch::SearchByClient))
        rows.push_back(row(core, Label::SearchByClient,
            changeScreenAction(core, {.nextScreen = Screen::UnpaidInvoicesByClientSearch, .type = ChangeType::Forward}),
            QStringLiteral("client_search")));
    else if (!switchOn(core, Switch::LeaveOutLocked))
        rows.push_back(row(core, Label::SearchByClient,
            toastFromButton(core, plain(core, Label::FeatureNotAvailableForYou)), QStringLiteral("client_search")));
    rowsScreenBuild(core, rows);
}

void unpaidInvoicesByClientFilterScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoices by client filter screen: build"));
    ViewedRecords& records = core.records;
    // Worked out anew at every build, so choosing or clearing a client takes effect once the
    // filter is drawn again. "all" selects the request for all debts; a client's id, and also an
    // empty client, selects the request by client.
    records.unpaidInvoicesSourceControl
        = records.paymentClient == all ? Operation::GetUnpaidInvoices : Operation::GetUnpaidInvoicesByClient;
    std::vector<RowDescription> rows;
    RowDescription client = valueRow(core, Label::Client,
        choiceText(core, records.paymentClient, clientOrObjectName(core, records.paymentClient, {})),
        changeScreenAction(core, {.nextScreen = Screen::Clients, .type = ChangeType::Forward}),
        QStringLiteral("client"));
    // The icon appears only when there is a client to remove. It asks first, and its Yes clears
    // the object along with the client and redraws the filter.
    if (!records.paymentClient.isEmpty())
        client.rightIcons.push_back(RowIcon{.name = QStringLiteral("delete"),
            .onTap = warningScreenFromButton(core, Message::UnpaidBillsRemoveClientAndObject,
                [&core] { unpaidInvoicesByClientFilterScreenClientClear(core, true); })});
    rows.push_back(client);
    rows.push_back(valueRow(core, Label::Object,
        choiceText(core, records.paymentClientObject, clientOrObjectName(core, {}, records.paymentClientObject)),
        changeScreenAction(core, {.nextScreen = Screen::ClientsObjects, .type = ChangeType::Forward}),
        QStringLiteral("object")));
    // The object decides whether Search may run; a client alone is not enough. The check is made
    // while building, so the row keeps its message until the screen is built again with an object.
    rows.push_back(row(core, Label::Search,
        records.paymentClientObject.isEmpty()
            ? toastFromButton(core, plain(core, Label::PleaseSelectClientObject))
            : Action([&core] { unpaidInvoicesByClientFilterScreenGetUnpaidInvoicesByClient(core, true); }),
        QStringLiteral("search")));
    rowsScreenBuild(core, rows);
}

void unpaidInvoicesByClientSearchScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoices by client search screen: build"));
    core.records.unpaidInvoicesSourceControl = Operation::GetUnpaidInvoicesByClientSearch;
    const QString& text = core.records.unpaidInvoicesClientSearch;
    std::vector<RowDescription> rows;
    rows.push_back(valueRow(core, Label::NameOrUic, text.isEmpty() ? labelOf(core, Label::NotEnteredMasculine) : text,
        changeScreenAction(core, {.nextScreen = Screen::Note, .type = ChangeType::Forward}), QStringLiteral("text")));
    // An empty text never reaches the request: the row then carries a message instead of the
    // starter.
    rows.push_back(row(core, Label::Search,
        text.isEmpty() ? toastFromButton(core, plain(core, Label::AllFieldsRequired))
                       : Action([&core] { unpaidInvoicesByClientSearchScreenGetUnpaidInvoicesByClientSearch(core); }),
        QStringLiteral("search")));
    rowsScreenBuild(core, rows);
}

void debtViewsScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoices views: remove"));
    screenRemoveOld(core);
}

// Clears only the choice being made. The client and object of the last request stay, so a list
// already shown can still be reloaded after this.
void unpaidInvoicesByClientFilterScreenClientClear(Core& core, bool rebuild)
{
    consoleLine(core, QStringLiteral("Unpaid invoices by client filter screen: client clear"));
    core.records.paymentClient.clear();
    core.records.paymentClientObject.clear();
    // The redraw also picks the source operation again; without it the operation chosen for the
    // removed client stands until the next build.
    if (rebuild)
        changeScreenTo(core, Screen::UnpaidInvoicesByClientFilter, ChangeType::None);
}

void unpaidInvoicesViewTypesScreenGetUnpaidInvoicesByTrader(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoices view types screen: get unpaid invoices by trader"));
    core.records.unpaidInvoicesType = QStringLiteral("trader");
    debtsRequestStart(core, Operation::GetUnpaidInvoicesByTrader);
}

void unpaidInvoicesViewTypesScreenGetUnpaidInvoicesByDocumentId(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoices view types screen: get unpaid invoices by document id"));
    // The same type as the filter's lists, so the type alone does not tell an order's debts from a
    // client's; the source operation does.
    core.records.unpaidInvoicesType = QStringLiteral("client_object");
    debtsRequestStart(core, Operation::GetUnpaidInvoicesByDocumentId);
}

void unpaidInvoicesByClientFilterScreenGetUnpaidInvoicesByClient(Core& core, bool touched)
{
    consoleLine(core, QStringLiteral("Unpaid invoices by client filter screen: get unpaid invoices by client"));
    ViewedRecords& records = core.records;
    // A tap on Search turns the current choice into the list's own client, object and type. A
    // reload skips this, so a choice changed in the filter meanwhile does not alter which client
    // the list belongs to.
    if (touched) {
        records.unpaidInvoicesClient = records.paymentClient;
        records.unpaidInvoicesClientObject = records.paymentClientObject;
        records.unpaidInvoicesType = QStringLiteral("client_object");
    }
    // The reload after a payment asks the list's own operation again: a client's debts, all debts, or the debts
    // of an order.
    const Operation source = records.unpaidInvoicesSourceControl;
    // Anything else falls back to the request by client. After a build with "all" the source is
    // GetUnpaidInvoices and is sent as it is; after one with a client's id it is
    // GetUnpaidInvoicesByClient, which is not in this test but is what the fallback sends. A
    // source left by another view, such as the trader's, cannot be repeated from here.
    const bool known = source == Operation::GetUnpaidInvoices || source == Operation::GetUnpaidInvoicesByDocumentId;
    debtsRequestStart(core, known ? source : Operation::GetUnpaidInvoicesByClient);
}

void unpaidInvoicesByClientSearchScreenGetUnpaidInvoicesByClientSearch(Core& core)
{
    consoleLine(core, QStringLiteral("Unpaid invoices by client search screen: get unpaid invoices by client search"));
    // Needs no `touched` flag: nothing is copied from the search screen, so a first search and a
    // reload take the same steps.
    core.records.unpaidInvoicesType = QStringLiteral("client_search");
    debtsRequestStart(core, Operation::GetUnpaidInvoicesByClientSearch);
}
