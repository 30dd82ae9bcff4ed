#include "screens/login/login_area.h"

#include "core/core.h"
#include "screens/login/login_screen.h"
#include "screens/login/menu_screen.h"
#include "screens/login/preference_pickers.h"
#include "screens/login/products_categories_screen.h"
#include "screens/login/profile_pickers.h"
#include "screens/login/user_screen.h"

void loginAreaRegister(ScreensList& screens)
{
    const auto set = [&screens](Screen screen, void (*build)(Core&), void (*remove)(Core&)) {
        ScreenEntry& entry = screenEntry(screens, screen);
        entry.build = build;
        entry.remove = remove;
    };
    set(Screen::Login, loginScreenBuild, loginScreenRemove);
    set(Screen::Menu, menuScreenBuild, menuScreenRemove);
    set(Screen::User, userScreenBuild, userScreenRemove);
    set(Screen::ProductsCategories, productsCategoriesScreenBuild, productsCategoriesScreenRemove);
    set(Screen::Company, companyScreenBuild, pickerScreenRemove);
    set(Screen::Affiliate, affiliateScreenBuild, pickerScreenRemove);
    set(Screen::Store, storeScreenBuild, pickerScreenRemove);
    set(Screen::StorageLocations, storageLocationsScreenBuild, pickerScreenRemove);
    set(Screen::Language, languageScreenBuild, pickerScreenRemove);
    set(Screen::UiTheme, uiThemeScreenBuild, pickerScreenRemove);
    set(Screen::Printer, printerScreenBuild, pickerScreenRemove);
    set(Screen::GetAvailableQuantities, getAvailableQuantitiesScreenBuild, pickerScreenRemove);
    set(Screen::Printers, printersScreenBuild, printersScreenRemove);
    // Screens built by other areas whose remove step is the pickers' own.
    screenEntry(screens, Screen::Result).remove = resultScreenRemove;
    screenEntry(screens, Screen::FiscalPrinter).remove = fiscalPrinterScreenRemove;
}

void loginAreaWire(Core& core)
{
    core.uiHooks.demoLoginFailed = [&core] { loginScreenDemoFailed(core); };
    core.hooks.menuScreenGotoMenuScreen = [&core] { menuScreenGotoMenuScreen(core); };
    // The first screen, built once the local stores are ready. It is built as it stands, not through a screen
    // change, whose end would take away the loading screen of a remembered login that the build starts.
    core.hooks.loginScreenBuild = [&core] { loginScreenBuild(core); };
}
