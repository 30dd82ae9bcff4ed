/*
 * Connects the client and visit screens to the rest of the application. Registration fills the
 * screen table with build and remove functions, while wiring installs the answer handlers and the
 * hooks through which other code calls into this area. The hooks hold a reference to the core, so
 * it must outlive them.
 */
#include "screens/clients/clients_area.h"

#include "core/core.h"
#include "screens/clients/client_object_form.h"
#include "screens/clients/client_object_hub.h"
#include "screens/clients/client_result_handlers.h"
#include "screens/clients/device_position.h"
#include "screens/clients/open_visit.h"
#include "screens/clients/vat_search.h"
#include "screens/clients/visits_history.h"
#include "server/edit_notices.h"

void clientsAreaRegister(ScreensList& screens)
{
    // A null remove function leaves the entry's present one untouched, so it does not matter
    // whether the other area registers before or after this one. The four client and object forms
    // share one remove function.
    const auto set = [&screens](Screen screen, void (*build)(Core&), void (*remove)(Core&)) {
        ScreenEntry& entry = screenEntry(screens, screen);
        entry.build = build;
        if (remove)
            entry.remove = remove;
    };
    set(Screen::AddClientAndObjectTypes, addClientAndObjectTypesScreenBuild, addClientAndObjectTypesScreenRemove);
    set(Screen::VatSearch, vatSearchScreenBuild, vatSearchScreenRemove);
    set(Screen::VatCountryCode, vatCountryCodeScreenBuild, vatCountryCodeScreenRemove);
    set(Screen::AddClient, addClientScreenBuild, clientObjectFormRemove);
    set(Screen::AddObject, addObjectScreenBuild, clientObjectFormRemove);
    set(Screen::EditObject, editObjectScreenBuild, clientObjectFormRemove);
    set(Screen::EditClient, editClientScreenBuild, clientObjectFormRemove);
    set(Screen::Country, countryScreenBuild, countryScreenRemove);
    set(Screen::OpenVisit, openVisitScreenBuild, openVisitScreenRemove);
    set(Screen::Visits, visitsScreenBuild, visitsScreenRemove);
    set(Screen::VisitsFilters, visitsScreenFiltersBuild, visitsScreenFiltersRemove);
    set(Screen::ClosedVisit, closedVisitScreenBuild, closedVisitScreenRemove);
    // The results picker's remove step is the pickers' own, set by the settings area.
    set(Screen::Result, resultScreenBuild, nullptr);
}

void clientsAreaWire(Core& core)
{
    clientResultHandlersRegister(core);
    core.hooks.editedClientDataSend = [&core] { editedClientDataSend(core); };
    core.hooks.editedClientObjectDataSend = [&core] { editedClientObjectDataSend(core); };
    core.hooks.addClientScreenEditClient = [&core] { addClientScreenEditClient(core); };
    core.hooks.gpsLocationGetByAddress = [&core] { gpsLocationGetByAddress(core); };
    core.hooks.editObjectScreenLoad = [&core](const QString& objectId) { editObjectScreenLoad(core, objectId); };
    // Taking the loading screen away always closes the position source.
    core.uiHooks.cancelPendingOperation = [&core, cancel = core.uiHooks.cancelPendingOperation] {
        // The earlier hook was copied into the capture before the assignment replaced it; reading
        // it from the core at call time would make this function call itself. It may be empty,
        // hence the check.
        if (cancel)
            cancel();
        // Does nothing when no reading is running, so it can follow every cancelled operation.
        gpsLocationDisable(core);
    };
}
