#include "screens/order/order_area.h"

#include "core/core.h"
#include "screens/order/client_pickers.h"
#include "screens/order/custom_property_values.h"
#include "screens/order/header_pickers.h"
#include "screens/order/note_screen.h"
#include "screens/order/open_order_screen.h"
#include "screens/order/order_header_editors.h"

void orderAreaRegister(ScreensList& screens)
{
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
    set(Screen::Note, noteScreenBuild, noteScreenRemove);
    set(Screen::CustomPropertyValues, customPropertyValuesScreenBuild, customPropertyValuesScreenRemove);
    set(Screen::NumberOfCustom, numberOfCustomScreenBuild, numberOfCustomScreenRemove);
    set(Screen::DeliveryDate, deliveryDateScreenBuild, orderDateScreenRemove);
    set(Screen::EndDateForPayment, endDateForPaymentScreenBuild, orderDateScreenRemove);
}

void orderAreaWire(Core& core)
{
    core.dataControls[Operation::CreateOrderWithEdit].successFunction = requestCreateOrderWithEditLoaded;
    core.dataControls[Operation::CreateOfferWithDelete].successFunction = requestCreateOfferWithDeleteLoaded;
    core.dataControls[Operation::GetObjectsToVisitByDate].successFunction = requestGetObjectsToVisitByDateLoaded;
    core.uiHooks.changeScreenBeforeChange = [&core, before = core.uiHooks.changeScreenBeforeChange] {
        return (before && before()) || visitPlanLoadFirst(core);
    };
    // Nothing native stays over the sliding screens: the note's input goes before every change.
    core.uiHooks.changeScreenCleanUp = [&core, before = core.uiHooks.changeScreenCleanUp] {
        noteNativeTextRemove(core);
        if (before)
            before();
    };
    core.uiHooks.noteFollowKeyboard = [&core](double keyboardTop) { noteNativeTextFollowKeyboard(core, keyboardTop); };
}
