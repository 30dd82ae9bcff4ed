// The pop-up list of entries that rises from the bottom of the stage: the main options menu and the print menus;
// and leaving the application.
#pragma once

#include "platform/markup.h"
#include "ui/touch_controls.h"

#include <vector>

struct Core;

struct OptionsMenuEntry {
    Markup label;
    Action func;
};

// Opens a menu with `entries`, the first the lowest.
void optionsMenuBuild(Core& core, const std::vector<OptionsMenuEntry>& entries);
// Exit, Logout, Settings (not on the settings screen) and Menu (not on the main menu), lowest first.
void optionsMenuMainMenuBuild(Core& core);
// A saved order's print menu: Order, then Invoice, or Invoice (Duplicate) and Invoice (Original) when the
// account separates them.
enum class InvoiceCopy { Default, Duplicate, Original };
void optionsMenuPrintMenuBuild(
    Core& core, bool originalAndDuplicate, Action printOrder, std::function<void(InvoiceCopy)> printInvoice);
// A saved offer's print menu: four layouts, "1" at the top; the chosen one is kept for the request.
void optionsMenuPrintOfferMenuBuild(Core& core, Action printOffer);
// Closes the open menu (fades it out, then takes it apart); nothing while closed.
void optionsMenuHide(Core& core);
void optionsMenuRemove(Core& core);
// Opening, open or closing: the menu and back keys treat it as open.
bool optionsMenuOpen(const Core& core);

// Confirmed Exit: logs out keeping the remembered login, then ends once the login screen is shown.
void appExitWithLogout(Core& core);
void appExit(Core& core);
