#include "screens/order/order_area.h"

#include "core/core.h"
#include "screens/order/client_pickers.h"
#include "screens/order/header_pickers.h"
#include "screens/order/open_order_screen.h"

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
}

void orderAreaWire(Core& core)
{
    core.dataControls[Operation::CreateOrderWithEdit].successFunction = requestCreateOrderWithEditLoaded;
    core.dataControls[Operation::CreateOfferWithDelete].successFunction = requestCreateOfferWithDeleteLoaded;
}
