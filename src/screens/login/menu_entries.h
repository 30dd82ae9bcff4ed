// Which entries the main menu shows and what each does, from the account's switches and the user's profile.
#pragma once

#include "core/state/documents.h"
#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"

#include <optional>
#include <vector>

enum class MenuAction {
    Open, // changes forward to `target`
    Locked, // the account does not allow it: toast of Label::FeatureNotAvailableForYou, or no row while
            // Switch::LeaveOutLocked is on
    Unset, // company, store or affiliate not chosen yet: toast of Label::PleaseSelectCompanyWarehouseAffiliate
    NotYet, // toast of Label::FeatureNotAvailableYet
    Logout, // asks with Message::ConfirmLogout, then signs out
    Exit, // asks with Message::ConfirmExit, then signs out keeping the login and ends the application
};

struct MenuEntry {
    Label caption;
    const char* icon;
    MenuAction action;
    Screen target = Screen::Menu;
    OrderType orderType = OrderType::None;
};

// What the menu depends on, read from the account configuration, the profile and the deployment.
struct MenuContext {
    bool profileChosen = false; // company, store and affiliate all chosen
    bool pos = false;
    bool visitUser = false; // the user name is one of the deployment's Visit users
    bool paymentLocked = false; // Switch::PaymentsLocked
    bool offerAllowed = false; // Switch::Offers
    bool messagesAllowed = false; // Switch::Messages
    bool visitAllowed = false; // Switch::Visits
    bool clientsLocked = false; // Switch::ClientAndObjectLocked
};

std::vector<MenuEntry> menuEntries(const MenuContext& context);

// The confirmation an entry asks before it acts, if any.
std::optional<Message> menuEntryConfirmation(MenuAction action);
