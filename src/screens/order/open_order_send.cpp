/*
 * Carries the open order or offer from a tap in the action bar to the request that books it. The
 * send runs its checks and ends in a confirmation, and nothing goes to the server before "Yes". An
 * offer is then requested at once, while an order may first wait for the client's debts or for a
 * unique sale number. The wait for debts is kept in the basket's createOrderWithoutUnpaidInvoice
 * flag, which tells the debts answer that a send stands behind it. That answer then finishes the
 * send with the same last steps as a send without the debts check.
 */
#include "screens/order/open_order_send.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "documents/order_line.h"
#include "documents/packing_check.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_document.h"
#include "screens/order/open_order_screen.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

namespace {

// A total of exactly 10 passes, since the check refuses only what is less.
constexpr double minimumOrderValue = 10;
// Statuses are compared by their number: in point-of-sale mode an order above this one needs the
// unique sale number's checkbox.
constexpr int plannedStatus = static_cast<int>(DocumentStatus::Planned);

// Products and packages lie in separate lists, so a document that holds only packages still counts
// as having lines.
bool hasLines(const OrderDocument& document)
{
    const DocumentItemsView items(document.items);
    return items.productLines().child("p") || items.packageLines().child("pp");
}

// A check's message: its text and, after a blank line, the failing codes one per line.
void notice(Core& core, Message message, const QString& codes = {})
{
    const MessageText text = messageText(message, core.user.language);
    // The codes arrive in one text parted by commas, so "A1,B2" shows as two lines. The replace
    // works on a copy because it changes the string in place.
    errorScreenBuild(core, text.name,
        codes.isEmpty() ? text.info : text.info + QStringLiteral("\n\n") + QString(codes).replace(u',', u'\n'), [] {});
}

// The confirmation's text: the question, with the warnings of zero prices and negative quantities before it.
QString confirmationText(Core& core, const OrderDocument& document, bool basket)
{
    // The edit state picks the question: a document being edited is asked about as a change, a new
    // one as a placement.
    const bool edited = !EditStateView(document.editOrder).isNewDocument();
    const Message question = basket ? (edited ? Message::ConfirmSaveOrderEdit : Message::ConfirmPlaceOrder)
                                    : (edited ? Message::ConfirmEditOffer : Message::ConfirmPlaceOffer);
    QString text = messageText(question, core.user.language).info;
    const DocumentItemsView items(document.items);
    bool negative = false;
    bool zeroPrice = false;
    for (pugi::xml_node line : items.productLines().children("p")) {
        // A line without a quantity counts as 0 and so raises no warning.
        negative = negative || OrderLineView(line).quantity().value_or(0) < 0;
        // A missing price is not a zero price: only a price that is there and is 0 or less sets
        // the warning.
        const std::optional<double> price = OrderLineView(line).listPrice();
        zeroPrice = zeroPrice || (price && *price <= 0);
    }
    // Package lines are looked at for their quantity only, so the price warning comes from product
    // lines alone.
    for (pugi::xml_node line : items.packageLines().children("pp"))
        negative = negative || PackageLineView(line).quantity().value_or(0) < 0;
    if (negative)
        text = labelOf(core, basket ? Label::OrderHasNegativeQuantities : Label::OfferHasNegativeQuantities)
            + QStringLiteral("\n\n") + text;
    // Each warning goes in front of the text built so far, so with both the agent reads the zero
    // prices first, then the negative quantities, then the question.
    if (zeroPrice)
        text = labelOf(core, basket ? Label::OrderHasZeroPrices : Label::OfferHasZeroPrices) + QStringLiteral("\n\n")
            + text;
    return text;
}

// The first packing check that fails, as its message and codes; none when all pass.
bool packingRefusal(Core& core, const OrderDocument& document)
{
    consoleLine(core, QStringLiteral("Open order screen: empty minimum packing quantity"));
    const pugi::xml_node login = loginData(core);
    if (const QString codes = emptyMinimumPackingQuantityCodes(document.items, login, document.clientObject);
        !codes.isEmpty()) {
        notice(core, Message::NoMinimumPacking, codes);
        return true;
    }
    consoleLine(core, QStringLiteral("Open order screen: check minimum packing quantity"));
    if (const QString codes = minimumPackingQuantityCodes(document.items, login, document.clientObject);
        !codes.isEmpty()) {
        notice(core, Message::MinimumPackingNotMet, codes);
        return true;
    }
    consoleLine(core, QStringLiteral("Open order screen: check exceeded quantity"));
    // This check reads the lines alone, unlike the two above, which also need the login data and
    // the client's object.
    if (const QString codes = exceededFreeQuantityCodes(document.items); !codes.isEmpty()) {
        notice(core, Message::UnpackedExceedsFree, codes);
        return true;
    }
    return false;
}

bool pointOfSale(const Core& core)
{
    // The settings can be null, which counts as not being in point-of-sale mode.
    return core.settings && core.settings->pos;
}

// True when an order must get its unique sale number before the create request: the checkbox is
// on, the basket holds no number yet and the hook that makes one is set. A number already in the
// basket is kept, so another try does not ask for a second one.
bool usnToFetch(const Core& core)
{
    const OrderDocument& basket = core.documents.basket;
    return pointOfSale(core) && basket.usnChecked && basket.usn.isEmpty() && core.hooks.fiscalGenerateUsn;
}

void sendCreate(Core& core, Operation operation)
{
    // The create answer's handler calls changeScreen without naming a screen, so the target has to
    // be in the navigation state before the request goes out.
    core.navigation.changeScreenType = ChangeType::None;
    core.navigation.nextScreen = Screen::OpenOrder;
    dataControlSend(core, operation, false);
}

} // namespace

void openOrderScreenActionBar(Core& core, QQuickItem* content)
{
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return;
    const bool basket = openOrderIsBasket(core);
    std::vector<std::optional<IconEntry>> icons{
        IconEntry{QStringLiteral("order"), [&core] { openOrderScreenSend(core); }},
        IconEntry{QStringLiteral("delete"),
            warningScreenFromButton(
                core, basket ? Message::ResetOrder : Message::ResetOffer, [&core] { openOrderScreenClear(core); })},
        actionBarDivider(),
    };
    if (basket) {
        // The provision icon needs at least one product or package line; an empty order does not
        // offer the calculation.
        if (switchOn(core, Switch::Provisions) && hasLines(*document))
            icons.push_back(IconEntry{QStringLiteral("calculate_discount"),
                warningScreenFromButton(
                    core, Message::CalculateOrderProvision, [&core] { openOrderScreenCalculateOrderProfit(core); })});
        icons.push_back(IconEntry{QStringLiteral("save"),
            warningScreenFromButton(core, Message::KeepOrderInDrafts, [&core] { openOrderScreenKeepInDrafts(core); })});
        icons.push_back(actionBarDivider());
    }
    // Read when the bar is built and captured by value, so the "add" icon follows a newly chosen
    // object only once the bar is built again.
    const bool hasObject = !document->clientObject.isEmpty();
    icons.push_back(IconEntry{QStringLiteral("add"), [&core, hasObject] {
                                  if (hasObject)
                                      changeScreenTo(core, Screen::ChoiseAddProductType, ChangeType::Forward);
                                  else
                                      toastShow(core, Label::PleaseSelectClientObject);
                              }});
    actionBarBuild(core, content, Markup::plain(labelOf(core, basket ? Label::Order : Label::Offer)), icons);
}

void openOrderScreenSend(Core& core)
{
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return;
    // Refusals that need only the document itself come first, as a toast, before the status below
    // is touched.
    if (const std::optional<Label> refusal = openOrderSendRefusal(*document)) {
        toastShow(core, *refusal);
        return;
    }
    const bool basket = openOrderIsBasket(core);
    // The status the system sets follows the lines as they are now: a long order's rows, which set it too, may not
    // be built yet when the agent taps.
    if (switchOn(core, Switch::StatusSetBySystem))
        document->status = basket ? openOrderScreenStatusByPromoPackage(core) : statusFirmPlanned;
    // The later checks win over the earlier ones: the point-of-sale status, then the minimum value, then packing.
    if (basket) {
        // The status tested here may have been set just above, so this check has to stay after
        // that step. Each failing check shows its notice and returns: an order that is below the
        // minimum value and also breaks a packing rule gets the minimum value's notice alone.
        if (pointOfSale(core) && !document->usnChecked && document->status > plannedStatus) {
            notice(core, Message::OrderWithoutUsnStatus);
            return;
        }
        // The total is compared on its 15-significant-digit value: lines of 0.1, 8.2 and 1.7 make 10, not less.
        if (switchOn(core, Switch::MinimumOrderValue)
            && wireNumber(openOrderScreenCalculateOrderTotalAmount(core)).toDouble() < minimumOrderValue) {
            notice(core, Message::MinimumOrderValue);
            return;
        }
        if (switchOn(core, Switch::MinimumPackingCheck) && packingRefusal(core, *document))
            return;
    }
    const Message title = basket ? Message::ConfirmPlaceOrder : Message::ConfirmPlaceOffer;
    // The checks above are not run again on "Yes"; the handler goes straight on to the debts check
    // or the request.
    warningScreenBuild(core,
        WarningDialog{.title = messageText(title, core.user.language).name,
            .info = confirmationText(core, *document, basket),
            .cancelLabel = labelOf(core, Label::No),
            .okLabel = labelOf(core, Label::Yes),
            .onOk = [&core] { openOrderScreenCreateOrderWithDelete(core); },
            .onCancel = {}});
}

void openOrderScreenCreateOrderWithDelete(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: create order with delete"));
    // A second Yes while the first request is out must not book the document twice.
    if (loadingScreenShown(core))
        return;
    OrderDocument& basket = core.documents.basket;
    // Cleared at the start of each send, so a flag left from an earlier one cannot make a later
    // debts answer book an order.
    basket.createOrderWithoutUnpaidInvoice = false;
    // Offers pass by both the debts check and the unique sale number.
    if (!openOrderIsBasket(core)) {
        sendCreate(core, Operation::CreateOfferWithDelete);
        return;
    }
    if (switchOn(core, Switch::OverdueDebtRefusesOrder)) {
        // Set before the request goes out: without it openOrderScreenDebtsLoaded would return
        // false and the answer would be treated as a plain debts list.
        basket.createOrderWithoutUnpaidInvoice = true;
        core.records.unpaidInvoicesClient = basket.client;
        core.records.unpaidInvoicesClientObject = basket.clientObject;
        core.navigation.changeScreenType = ChangeType::None;
        core.navigation.nextScreen = Screen::OpenOrder;
        dataControlSend(core, Operation::GetUnpaidInvoicesByClient, false);
        return;
    }
    // Once the hook is called this function returns without sending the create request itself.
    if (usnToFetch(core)) {
        core.hooks.fiscalGenerateUsn();
        return;
    }
    sendCreate(core, Operation::CreateOrderWithEdit);
}

bool anyDebtPastDue(pugi::xml_node answerRoot, const QDateTime& now)
{
    for (pugi::xml_node debt : answerRoot.child("invoices").children("i")) {
        // The first ten characters hold the ISO date, so a time behind it is ignored. A missing or
        // unreadable date gives an invalid QDate, and that debt is passed over.
        const QDate due = QDate::fromString(QString::fromUtf8(debt.child_value("pd")).left(10), Qt::ISODate);
        // With now at 09:00 on 1 May, a debt due on 1 May counts, since its midnight is earlier,
        // and one due on 2 May does not. At midnight exactly, the debt due that day does not count
        // yet.
        if (due.isValid() && QDateTime(due, QTime(0, 0)) < now)
            return true;
    }
    return false;
}

bool openOrderScreenDebtsLoaded(Core& core)
{
    OrderDocument& basket = core.documents.basket;
    if (!basket.createOrderWithoutUnpaidInvoice)
        return false;
    consoleLine(core, QStringLiteral("Request: get unpaid invoices by client loaded"));
    // Dropped before anything else happens, so one debts answer can continue one send at most.
    basket.createOrderWithoutUnpaidInvoice = false;
    // The answer is read from the control named in the records, not from a fixed operation.
    const auto source = core.records.unpaidInvoicesSourceControl;
    const pugi::xml_node answer = core.dataControls[source].result.child("data");
    const QDateTime now = currentDateTime(core);
    if (anyDebtPastDue(answer, now)) {
        // The refusal sends nothing further, so the running operation is ended here before the
        // message is shown.
        changeScreenOperationEnded(core);
        errorScreenBuild(core, Message::ClientHasOverdueDebt);
        return true;
    }
    // From here on the steps are those of openOrderScreenCreateOrderWithDelete without the debts
    // check; a change to one belongs in the other too.
    if (usnToFetch(core)) {
        core.hooks.fiscalGenerateUsn();
        return true;
    }
    sendCreate(core, Operation::CreateOrderWithEdit);
    return true;
}

// Nothing is sent and the document is left as it is, so the agent can tap send again.
void openOrderScreenDebtsFailed(Core& core)
{
    core.documents.basket.createOrderWithoutUnpaidInvoice = false;
}

void openOrderScreenKeepInDrafts(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: keep in drafts"));
    dataControlSend(core, Operation::KeepOrderInDrafts, true);
}

void openOrderScreenCalculateOrderProfit(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: calculate order profit"));
    // requestCalculateOrderProfitLoaded reads this word: "open_order" shows the figure in a dialog
    // over the open order, while "closed_order" goes on to the next screen.
    core.editing.orderCalculateProfitType = QStringLiteral("open_order");
    dataControlSend(core, Operation::CalculateOrderProfit, true);
}

void openOrderScreenGotoOrder(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: goto order"));
    core.records.closedOrderViewType = QStringLiteral("view");
    // The provision belongs to sales orders; an offer opens at once, without asking for one.
    if (openOrderIsBasket(core) && switchOn(core, Switch::Provisions)) {
        // Set before the request, so that its answer changes to the closed order's screen instead
        // of showing the dialog.
        core.editing.orderCalculateProfitType = QStringLiteral("closed_order");
        dataControlSendForward(core, Operation::CalculateOrderProfit, Screen::ClosedOrder);
        return;
    }
    changeScreenTo(core, Screen::ClosedOrder, ChangeType::Forward);
}
