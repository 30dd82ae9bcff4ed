/*
 * Handles the server's answers to the create, price and provision requests of order entry. A
 * create answer becomes the closed document, the open one is cleared, and a dialog offers to view
 * the result. Pricing is a loop through the screen change: openOrderPriceLinesBeforeChange holds
 * the change and sends the request, and the answer fills in the prices and starts the change
 * again. The navigation's pricingLines flag is what stops that loop after one round.
 */
#include "screens/order/order_entry_handlers.h"

#include "core/core.h"
#include "documents/decimal_text.h"
#include "documents/line_writes.h"
#include "documents/order_line.h"
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_document.h"
#include "screens/order/open_order_send.h"
#include "server/account_config.h"
#include "server/error_reports.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

namespace {

// The create answer names the new document in `o` `i`; without it nothing was booked that the agent could see,
// so the open document stays for another try and the fault is reported.
void createLoaded(Core& core, Operation created, Operation closed, OrderType type, Message placed, Message edited)
{
    pugi::xml_document& answer = core.dataControls[created].result;
    // pugixml gives empty nodes and an empty text for whatever is missing, so an answer without
    // data, without the order or without its id ends in the same branch below.
    const QString id = QString::fromUtf8(answer.child("data").child("o").attribute("i").value());
    if (id.isEmpty()) {
        consoleLine(core, QStringLiteral("Request: create answer without its order"));
        errorReportingSendError(core, QStringLiteral("Open order screen: create answer without order id"));
        dataControlKeepAnsweredToken(core);
        changeScreenOperationEnded(core);
        errorScreenBuild(core, Message::OnlineDatabaseWrongFormat, [] {});
        return;
    }
    OrderDocument& document = type == OrderType::Basket ? core.documents.basket : core.documents.offer;
    // Taken before the clear, because the choice of message below still depends on whether this
    // was an edit.
    const bool wasEdit = !EditStateView(document.editOrder).isNewDocument();
    // The answer is copied into the control of the request that fetches a closed document, so
    // "View" finds the new document there.
    core.dataControls[closed].result.reset(answer);
    core.records.order = id;
    const OrderType shown = core.documents.orderType;
    // The clear is not told which document to empty, so the booked type is made current for it and
    // the shown type is put back afterwards. If an order's answer comes while an offer is shown,
    // the basket is cleared and the offer stays current.
    core.documents.orderType = type;
    openOrderScreenClear(core, false);
    core.documents.orderType = shown;
    changeScreen(core);
    const MessageText text = messageText(wasEdit ? edited : placed, core.user.language);
    warningScreenBuild(core,
        WarningDialog{.title = text.name,
            .info = text.info,
            .cancelLabel = labelOf(core, Label::Ok),
            .okLabel = labelOf(core, Label::View),
            .onOk = [&core] { openOrderScreenGotoOrder(core); },
            .onCancel = {}});
}

// One unpriced product line is enough; package lines are not looked at.
bool hasUnpricedLine(const OrderDocument& document)
{
    for (pugi::xml_node line : DocumentItemsView(document.items).productLines().children("p"))
        if (!OrderLineView(line).isPriced())
            return true;
    return false;
}

} // namespace

void requestCreateOrderWithEditLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: create order with edit loaded"));
    createLoaded(core, Operation::CreateOrderWithEdit, Operation::GetOrderById, OrderType::Basket, Message::OrderPlaced,
        Message::OrderEdited);
}

void requestCreateOrderWithDeleteLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: requestCreateOrderWithDeleteLoaded loaded"));
    createLoaded(core, Operation::CreateOrderWithDelete, Operation::GetOrderById, OrderType::Basket,
        Message::OrderPlaced, Message::OrderEdited);
}

void requestCreateOfferWithDeleteLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: requestCreateOfferWithDeleteLoaded loaded"));
    createLoaded(core, Operation::CreateOfferWithDelete, Operation::GetOfferById, OrderType::Offer,
        Message::OfferPlaced, Message::OfferEdited);
}

void requestGetProductsPriceLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: get products price loaded"));
    const pugi::xml_node answer = core.dataControls[Operation::GetProductsPrice].result.child("data");
    QStringList unreadable;
    // The target screen tells which document asked for the prices: the open order or offer, or the
    // transfer. For another target no line is changed.
    if (core.navigation.nextScreen == Screen::OpenOrder) {
        if (OrderDocument* document = openOrderDocument(core))
            unreadable = applyProductPrices(DocumentItemsView(document->items).productLines(), answer);
    } else if (core.navigation.nextScreen == Screen::OpenTransfer) {
        unreadable = applyProductPrices(DocumentItemsView(core.documents.transfer.items).productLines(), answer);
    }
    errorReportingUnreadableFigures(core, Operation::GetProductsPrice, unreadable);
    sharedObjectSet(core);
    // Up only for this one change: a line that is still unpriced after the answer would otherwise
    // send the same request again, without end. Once it is down, a later change to the open order
    // may ask again.
    core.navigation.pricingLines = true;
    changeScreen(core);
    core.navigation.pricingLines = false;
}

void requestCalculateOrderProfitLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: calculate order profit loaded"));
    // This provision was asked for on the way to the closed order, so the answer only lets the
    // waiting change go on.
    if (core.editing.orderCalculateProfitType == QStringLiteral("closed_order")) {
        changeScreen(core);
        return;
    }
    // The agent stays on the open order here, so the operation is ended without a change of screen
    // before the figure is shown.
    changeScreenOperationEnded(core);
    const QString provision = QString::fromUtf8(
        core.dataControls[Operation::CalculateOrderProfit].result.child("data").child("o").attribute("p").value());
    const double amount = decimalOr(provision);
    errorScreenBuild(core, labelOf(core, Label::Order),
        labelOf(core, Label::Provisions) + QStringLiteral(": ") + amountOf(core, amount, currencyForPayFormatter),
        [] {});
}

bool openOrderPriceLinesBeforeChange(Core& core)
{
    NavigationState& nav = core.navigation;
    // Only a change to the open order is held, and not while its own price answer is being applied
    // or another request has the loading screen up.
    if (nav.nextScreen != Screen::OpenOrder || nav.pricingLines || loadingScreenShown(core))
        return false;
    const OrderDocument* document = openOrderDocument(core);
    // Without a client's object no prices are asked for, and the change goes on with the lines
    // unpriced.
    if (!document || document->clientObject.isEmpty() || !hasUnpricedLine(*document))
        return false;
    dataControlSend(core, Operation::GetProductsPrice, true);
    // True holds the change; requestGetProductsPriceLoaded starts it again once the prices are in.
    return true;
}
