#include "server/result_handlers.h"

#include "core/core.h"
#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "server/diagnostic_log.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/server_errors.h"

namespace {

// The payment confirmation waits for the slide to the refreshed list to end.
constexpr qint64 paymentConfirmationDelayMs = 700;
constexpr Label okButton = Label::Ok;

bool on(const Core& core, Screen screen)
{
    return core.navigation.currentScreen == screen;
}

void moveOn(Core& core)
{
    if (core.hooks.changeScreen)
        core.hooks.changeScreen();
}

void moveTo(Core& core, Screen screen, ChangeType changeType)
{
    core.navigation.nextScreen = screen;
    core.navigation.changeScreenType = changeType;
    moveOn(core);
}

// Takes the top screen off the history, if there is one.
std::optional<Screen> popHistory(Core& core)
{
    ScreensHistoryList& history = core.navigation.screensHistoryList;
    if (history.empty())
        return std::nullopt;
    const Screen top = history.back();
    history.pop_back();
    return top;
}

void goBack(Core& core)
{
    if (core.hooks.actionBarBack)
        core.hooks.actionBarBack();
}

void log(Core& core, const char* line)
{
    errorReportingAddToConsole(core, QString::fromLatin1(line));
}

void requestLoginLoaded(Core& core)
{
    log(core, "Request: login loaded");
    loginDataIndex(core);
    core.session.checkPermissions = true;
    if (on(core, Screen::AddClient) || on(core, Screen::AddObject)) {
        const bool client = on(core, Screen::AddClient);
        moveTo(core, client ? Screen::AddClient : Screen::AddObject, ChangeType::None);
        showMessage(core, client ? Message::ClientCreated : Message::ObjectCreated);
        return;
    }
    if (on(core, Screen::EditClient) || on(core, Screen::EditObject)) {
        const bool client = on(core, Screen::EditClient);
        if (const auto previous = popHistory(core))
            core.navigation.nextScreen = *previous;
        core.navigation.changeScreenType = ChangeType::Backward;
        moveOn(core);
        showMessage(core, client ? Message::ClientEdited : Message::ObjectEdited);
        const auto& notice = client ? core.hooks.editedClientDataSend : core.hooks.editedClientObjectDataSend;
        if (notice)
            notice();
        return;
    }
    // A sender that names the screen to return to leaves that screen on the history; it goes now.
    if (core.navigation.changeScreenType == ChangeType::Backward)
        popHistory(core);
    moveOn(core);
}

void requestGetProductsByBarcodeLoaded(Core& core)
{
    log(core, "Request: get products by barcode loaded");
    const QByteArray code = core.inputs.barcode.value_or(QString()).toUtf8();
    pugi::xml_node products = core.dataControls[Operation::GetProductsByBarcode].result.child("data").child("ps");
    for (pugi::xml_node p = products.child("p"); p; p = p.next_sibling("p")) {
        pugi::xml_attribute bc = p.attribute("bc");
        if (!bc)
            bc = p.append_attribute("bc");
        bc.set_value(code.constData());
    }
    moveOn(core);
}

void requestGetOrdersFromDraftsLoaded(Core& core)
{
    log(core, "Request: get orders from drafts loaded");
    if (on(core, Screen::Drafts))
        moveTo(core, Screen::DraftsOrders, ChangeType::Forward);
    else if (on(core, Screen::DraftsOrders))
        moveTo(core, Screen::DraftsOrders, ChangeType::None);
    else {
        core.navigation.changeScreenType = ChangeType::Backward;
        moveOn(core);
    }
}

// Removes the entry with this id from a stored list; the list stays as it is when the entry is gone already.
void removeListed(pugi::xml_node list, const char* child, const std::optional<QString>& id)
{
    if (!id)
        return;
    const QByteArray wanted = id->toUtf8();
    for (pugi::xml_node entry = list.child(child); entry; entry = entry.next_sibling(child)) {
        if (wanted == entry.attribute("i").value()) {
            list.remove_child(entry);
            return;
        }
    }
}

void requestDeleteOrderFromDraftsLoaded(Core& core)
{
    log(core, "Request: delete order from drafts");
    removeListed(core.dataControls[Operation::GetOrdersFromDrafts].result.child("data").child("os"), "o",
        core.records.draftsOrder);
    showMessage(core, Message::OrderRemoved, [&core] { goBack(core); });
}

void requestDeleteTransferLoaded(Core& core)
{
    log(core, "Request: delete transfer loaded");
    removeListed(core.dataControls[Operation::GetTransfersByPeriod].result.child("data").child("ts"), "t",
        core.records.transfer);
    showMessage(core, Message::TransferOrderDeleted, [&core] { goBack(core); });
}

} // namespace

void debtListLoaded(Core& core, const char* line, bool unansweredPaymentBooked)
{
    log(core, line);
    if (!core.documents.payment.createdPayment) {
        moveOn(core);
        if (unansweredPaymentBooked)
            showMessage(core, Message::UnansweredPaymentBooked);
        return;
    }
    core.documents.payment.createdPayment = false;
    core.fiscal.fiscalPrintFromTransaction = false;
    core.navigation.changeScreenType = ChangeType::Backward;
    moveOn(core);
    if (!core.platform.clock)
        return;
    // The confirmation comes a moment later and would take the place of any message shown before it: an earlier
    // payment that the reloaded list shows booked is told in the same message.
    core.link.handlerDelay = core.platform.clock->after(paymentConfirmationDelayMs, [&core, unansweredPaymentBooked] {
        const MessageText text = messageText(Message::PaymentSuccessful, core.user.language);
        QString info = text.info;
        if (unansweredPaymentBooked)
            info += QStringLiteral("\n\n") + messageText(Message::UnansweredPaymentBooked, core.user.language).info;
        if (core.hooks.showWarning)
            core.hooks.showWarning(Markup::plain(text.name), Markup::plain(info), okButton, Label::View, {}, [&core] {
                if (core.hooks.transactionScreenGoToTransaction)
                    core.hooks.transactionScreenGoToTransaction();
            });
    });
}

namespace {

void notificationsListLoaded(Core& core, const char* line, Screen list)
{
    log(core, line);
    if (on(core, Screen::Notifications))
        moveTo(core, list, ChangeType::Forward);
    else if (on(core, list))
        moveTo(core, list, ChangeType::None);
}

void requestGetTransfersByPeriodLoaded(Core& core)
{
    log(core, "Request: get transfers by period loaded");
    if (on(core, Screen::TransfersFilters))
        goBack(core);
    else if (on(core, Screen::Reports))
        moveTo(core, Screen::Transfers, ChangeType::Forward);
    else if (on(core, Screen::Transfers) || on(core, Screen::Total))
        moveTo(core, core.navigation.currentScreen, ChangeType::None);
    else {
        core.navigation.changeScreenType = ChangeType::Backward;
        moveOn(core);
    }
}

void requestGetCustomPropertyValuesLoaded(Core& core)
{
    log(core, "Request: get custom property values loaded");
    const CustomProperty current = core.clientAdmin.currentCustomProperty;
    if (const auto row = static_cast<std::size_t>(current); row < core.customProperties.rows.size()) {
        CustomPropertyState& property = core.customProperties.rows.at(row);
        property.dataControlResult.reset(core.dataControls[Operation::GetCustomPropertyValues].result);
        property.language = core.user.language;
    }
    // The values of the second property always follow those of the first, with no picker in between.
    if (current == CustomProperty::TypeOfExpenditure) {
        core.clientAdmin.currentCustomProperty = CustomProperty::Trader;
        dataControlSend(core, Operation::GetCustomPropertyValues, true);
        return;
    }
    if (current == CustomProperty::Trader)
        core.clientAdmin.currentCustomProperty = CustomProperty::TypeOfExpenditure;
    core.navigation.changeScreenType = on(core, Screen::CustomPropertyValues) ? ChangeType::None : ChangeType::Forward;
    moveOn(core);
}

struct Handler {
    Operation operation;
    ResultHandler handler;
};

ResultHandler movesOn(const char* line)
{
    return [line](Core& core) {
        log(core, line);
        moveOn(core);
    };
}

ResultHandler showsMessage(const char* line, Message message)
{
    return [line, message](Core& core) {
        log(core, line);
        showMessage(core, message);
    };
}

} // namespace

void serverResultHandlersRegister(Core& core)
{
    const Handler handlers[] = {
        {Operation::Login, requestLoginLoaded},
        {Operation::GetProductsByClient, movesOn("Request: get products by client loaded")},
        {Operation::GetAllProducts, movesOn("Request: get all products loaded")},
        {Operation::GetAccentsProducts, movesOn("Request: get accents products loaded")},
        {Operation::GetProductsByDivisions, movesOn("Request: get divisions products loaded")},
        {Operation::GetPromoPackages, movesOn("Request: get promo packages loaded")},
        {Operation::GetProductDetails, movesOn("Request: get product details loaded")},
        {Operation::CloseSession, movesOn("Request: close session loaded")},
        {Operation::GetProductGroups,
            [](Core& core) {
                log(core, "Request: get product groups loaded");
                if (core.hooks.hideLoading)
                    core.hooks.hideLoading();
            }},
        {Operation::GetProductsByBarcode, requestGetProductsByBarcodeLoaded},
        {Operation::KeepOrderInDrafts, showsMessage("Request: keep order in drafts loaded", Message::OrderSaved)},
        {Operation::GetOrdersFromDrafts, requestGetOrdersFromDraftsLoaded},
        {Operation::GetOrderFromDrafts, movesOn("Request: get order from drafts")},
        {Operation::DeleteOrderFromDrafts, requestDeleteOrderFromDraftsLoaded},
        {Operation::GetProductsBySearch,
            [](Core& core) {
                log(core, "Request:get products by search loaded");
                if (core.hooks.hideLoading)
                    core.hooks.hideLoading();
                if (core.hooks.searchProductsSearchFunctionPart2)
                    core.hooks.searchProductsSearchFunctionPart2();
            }},
        {Operation::GetPromoPackageById, movesOn("Request: get promo package")},
        {Operation::GetUnpaidInvoices, [](Core& core) { debtListLoaded(core, "Request: get unpaid invoices loaded"); }},
        {Operation::GetTransferById, movesOn("Request: get transfer by id loaded")},
        {Operation::RequestProfitCalculation,
            showsMessage("Request: request profit calculation loaded", Message::CalculationRequested)},
        {Operation::GetNotificationsReceivedTransfers,
            [](Core& core) {
                notificationsListLoaded(core, "Request: get notifications received transfers loaded",
                    Screen::NotificationsReceivedTransfers);
            }},
        {Operation::GetNotificationsReadyOrders,
            [](Core& core) {
                notificationsListLoaded(
                    core, "Request: get notifications ready orders loaded", Screen::NotificationsReadyOrders);
            }},
        {Operation::GetNotificationsProfits,
            [](Core& core) {
                notificationsListLoaded(
                    core, "Request: get notifications profits loaded", Screen::NotificationsProfits);
            }},
        {Operation::GetTransfersByPeriod, requestGetTransfersByPeriodLoaded},
        {Operation::DeleteTransfer, requestDeleteTransferLoaded},
        {Operation::GetAvailabilityInTheWarehouse, movesOn("Request: get availability in the warehouse loaded")},
        {Operation::SendPhysicalInventory,
            [](Core& core) {
                log(core, "Request: send physical inventory loaded");
                if (core.hooks.availabilityInTheWarehouseScreenClear)
                    core.hooks.availabilityInTheWarehouseScreenClear();
                showMessage(core, Message::DataSent);
            }},
        {Operation::GetCustomPropertyValues, requestGetCustomPropertyValuesLoaded},
        {Operation::GetAvailableQuantities, [](Core& core) { log(core, "Request: get available quantities loaded"); }},
        {Operation::GetSoldToClientProducts, movesOn("Request: get sold to client products loaded")},
        {Operation::GetProductPricesHistoryByClient, movesOn("Request: get product prices history by client loaded")},
        {Operation::GetUnpaidInvoicesByDocumentId,
            [](Core& core) { debtListLoaded(core, "Request: get unpaid invoices by document id loaded"); }},
    };
    for (const Handler& entry : handlers)
        core.dataControls[entry.operation].successFunction = entry.handler;
}
