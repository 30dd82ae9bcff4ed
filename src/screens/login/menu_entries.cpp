/*
 * Turns the facts in MenuContext into the ordered list of main-menu rows, without touching any
 * other state. Business entries go through one helper that settles their action: the profile is
 * looked at first, the account's permission second. The rows after them are pushed directly, so an
 * unchosen profile never blocks settings, help, logout or exit. The order of the calls is the
 * order of the rows.
 */
#include "screens/login/menu_entries.h"

namespace {

void addBusinessEntry(std::vector<MenuEntry>& entries, const MenuContext& context, MenuEntry entry, bool allowed)
{
    // Tested before the permission, so a locked payment entry with no store chosen becomes Unset,
    // not Locked.
    if (!context.profileChosen) {
        // Nothing can be done without a company, store and affiliate, whatever the account allows.
        entry.action = MenuAction::Unset;
        entries.push_back(entry);
        return;
    }
    if (allowed) {
        entries.push_back(entry);
        return;
    }
    // Only the action changes; the entry keeps its target and its place in the list.
    entry.action = MenuAction::Locked;
    entries.push_back(entry);
}

} // namespace

std::vector<MenuEntry> menuEntries(const MenuContext& context)
{
    std::vector<MenuEntry> entries;
    const auto open = [](Label caption, const char* icon, Screen target, OrderType type = OrderType::None) {
        return MenuEntry{caption, icon, MenuAction::Open, target, type};
    };

    addBusinessEntry(entries, context, open(Label::Order, "order", Screen::OpenOrder, OrderType::Basket), true);
    addBusinessEntry(
        entries, context, open(Label::Payment, "payment", Screen::UnpaidInvoicesViewTypes), !context.paymentLocked);
    addBusinessEntry(
        entries, context, open(Label::Offer, "offer", Screen::OpenOrder, OrderType::Offer), context.offerAllowed);
    addBusinessEntry(entries, context,
        open(Label::ClientAndObject, "add_client_and_object", Screen::AddClientAndObjectTypes), !context.clientsLocked);
    // Either the account switch or the deployment's user list is enough: visitAllowed false with
    // visitUser true still opens it.
    addBusinessEntry(
        entries, context, open(Label::Visit, "visit", Screen::OpenVisit), context.visitAllowed || context.visitUser);
    addBusinessEntry(entries, context, open(Label::Reports, "reports", Screen::Reports), true);
    addBusinessEntry(entries, context, open(Label::Drafts, "drafts", Screen::Drafts), true);
    addBusinessEntry(entries, context, open(Label::Warehouse, "warehouse", Screen::Warehouse), true);
    addBusinessEntry(
        entries, context, open(Label::Messages, "notifications", Screen::Notifications), context.messagesAllowed);

    // Skips the helper: the row depends on pos alone and opens even with no company chosen.
    if (context.pos)
        entries.push_back(open(Label::FiscalPrinter, "print", Screen::FiscalPrinter));
    entries.push_back(open(Label::Settings, "settings", Screen::User));
    entries.push_back({Label::Help, "help", MenuAction::NotYet});
    entries.push_back({Label::Logout, "logout", MenuAction::Logout});
    entries.push_back({Label::Exit, "delete", MenuAction::Exit});
    return entries;
}

std::optional<Message> menuEntryConfirmation(MenuAction action)
{
    switch (action) {
    case MenuAction::Logout:
        return Message::ConfirmLogout;
    case MenuAction::Exit:
        return Message::ConfirmExit;
    default:
        return std::nullopt;
    }
}
