/*
 * Ties order entry to the rest of the application through the screens table, the answer functions
 * of the server operations and the hooks on the core. Hooks that may already have an owner are
 * wrapped: the new function keeps the earlier one and calls it as well. Wiring the same core twice
 * would therefore stack the wrappers, and the debts check must be wired after the debts list has
 * set its own functions, because it captures them at that moment.
 */
#include "screens/order/order_area.h"

#include "core/core.h"
#include "screens/order/client_pickers.h"
#include "screens/order/custom_property_values.h"
#include "screens/order/header_pickers.h"
#include "screens/order/note_screen.h"
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_lines_screens.h"
#include "screens/order/open_order_screen.h"
#include "screens/order/open_order_send.h"
#include "screens/order/order_entry_handlers.h"
#include "screens/order/order_header_editors.h"
#include "screens/order/specific_discount_screen.h"

void orderAreaRegister(ScreensList& screens)
{
    // The operations are plain function pointers, so a screen's state has to be reached through
    // the core. Screens may share a remove operation, as the header pickers and the two date
    // screens do.
    const auto set = [&screens](Screen screen, void (*build)(Core&), void (*remove)(Core&)) {
        ScreenEntry& entry = screenEntry(screens, screen);
        entry.build = build;
        entry.remove = remove;
    };
    set(Screen::Clients, clientsScreenBuild, clientsScreenRemove);
    set(Screen::ClientsObjects, clientsObjectsScreenBuild, clientsObjectsScreenRemove);
    set(Screen::OpenOrder, openOrderScreenBuild, openOrderScreenRemove);
    set(Screen::DocumentType, documentTypeScreenBuild, headerPickerScreenRemove);
    set(Screen::PickFromLots, pickFromLotsScreenBuild, headerPickerScreenRemove);
    set(Screen::Status, statusScreenBuild, headerPickerScreenRemove);
    set(Screen::PaymentMethod, paymentMethodScreenBuild, headerPickerScreenRemove);
    set(Screen::SpecificDiscount, specificDiscountScreenBuild, specificDiscountScreenRemove);
    set(Screen::OpenOrderProducts, openOrderProductsScreenBuild, openOrderProductsScreenRemove);
    set(Screen::OpenOrderPromoPackages, openOrderPromoPackagesScreenBuild, openOrderPromoPackagesScreenRemove);
    set(Screen::Note, noteScreenBuild, noteScreenRemove);
    set(Screen::CustomPropertyValues, customPropertyValuesScreenBuild, customPropertyValuesScreenRemove);
    set(Screen::NumberOfCustom, numberOfCustomScreenBuild, numberOfCustomScreenRemove);
    set(Screen::DeliveryDate, deliveryDateScreenBuild, orderDateScreenRemove);
    set(Screen::EndDateForPayment, endDateForPaymentScreenBuild, orderDateScreenRemove);
}

void orderAreaWire(Core& core)
{
    DataControlsState& controls = core.dataControls;
    controls[Operation::CreateOrderWithEdit].successFunction = requestCreateOrderWithEditLoaded;
    controls[Operation::CreateOrderWithDelete].successFunction = requestCreateOrderWithDeleteLoaded;
    controls[Operation::CreateOfferWithDelete].successFunction = requestCreateOfferWithDeleteLoaded;
    controls[Operation::GetProductsPrice].successFunction = requestGetProductsPriceLoaded;
    controls[Operation::CalculateOrderProfit].successFunction = requestCalculateOrderProfitLoaded;
    controls[Operation::GetObjectsToVisitByDate].successFunction = requestGetObjectsToVisitByDateLoaded;
    // The lambda holds the core by reference, as the hooks below do, so the core has to outlive
    // them.
    core.hooks.setProductLotToAutomatically
        = [&core](const QString& productId) { openOrderScreenSetProductLotToAutomatically(core, productId); };
    // The day's visit plan first, then the prices of the open document's unpriced lines.
    core.uiHooks.changeScreenBeforeChange = [&core, before = core.uiHooks.changeScreenBeforeChange] {
        // The first step that returns true ends the chain and holds the screen change; the later
        // ones are not asked in that pass. The pricing step, for one, returns true after sending
        // its request, and its answer starts the change again. The earlier hook is captured before
        // the assignment replaces it, so the new function does not call itself.
        return (before && before()) || visitPlanLoadFirst(core) || openOrderPriceLinesBeforeChange(core);
    };
    // Nothing native stays over the sliding screens: the inputs go before every change.
    core.uiHooks.changeScreenCleanUp = [&core, before = core.uiHooks.changeScreenCleanUp] {
        // Order entry's own inputs are removed first, then whatever the earlier hook cleans up.
        noteNativeTextRemove(core);
        specificDiscountNativeTextRemove(core);
        if (before)
            before();
    };
    core.uiHooks.noteFollowKeyboard = [&core](double keyboardTop) { noteNativeTextFollowKeyboard(core, keyboardTop); };
}

void orderAreaWireDebtsCheck(Core& core)
{
    DataControl& debts = core.dataControls[Operation::GetUnpaidInvoicesByClient];
    debts.successFunction = [list = debts.successFunction](Core& c) {
        // The send is asked first. When it was waiting it takes the answer and returns true, and
        // the list stays out of it; otherwise the list handles the answer as before.
        if (!openOrderScreenDebtsLoaded(c) && list)
            list(c);
    };
    debts.failureFunction = [previous = debts.failureFunction](Core& c) {
        // The waiting flag falls before the earlier failure function runs, so that function
        // already finds no send waiting.
        openOrderScreenDebtsFailed(c);
        if (previous)
            previous(c);
    };
}
