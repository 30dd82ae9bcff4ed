/*
 * Checks which entries the main menu lists, in what order and what a tap on each does, for given
 * switches of the account. The context goes straight into menuEntries, with no screen or Core.
 * Results are reduced to caption and action and compared as whole lists, with the four fixed
 * closing entries appended by withTail.
 */
#include "screens/login/menu_entries.h"

#include <gtest/gtest.h>

namespace {

struct Shown {
    Label caption;
    MenuAction action;
};

std::vector<Shown> shown(const MenuContext& context)
{
    std::vector<Shown> result;
    for (const MenuEntry& entry : menuEntries(context))
        result.push_back({entry.caption, entry.action});
    return result;
}

// Comparing vectors of Shown needs this operator. It stands in the same namespace as the type so
// that the test library finds it.
bool operator==(const Shown& a, const Shown& b)
{
    return a.caption == b.caption && a.action == b.action;
}

// Prints the two enums as numbers when a comparison fails; the test library finds it through the
// type's namespace.
void PrintTo(const Shown& s, std::ostream* out)
{
    *out << "{" << static_cast<int>(s.caption) << "," << static_cast<int>(s.action) << "}";
}

const std::vector<Shown> tail{
    {Label::Settings, MenuAction::Open},
    {Label::Help, MenuAction::NotYet},
    {Label::Logout, MenuAction::Logout},
    {Label::Exit, MenuAction::Exit},
};

// Takes its list by value, so the caller's list stays without the tail.
std::vector<Shown> withTail(std::vector<Shown> head)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(MenuEntries, UnsetProfileAsksForItWhateverTheSwitches)
{
    MenuContext context;
    // Payment is locked as well, yet it is expected as Unset: a missing profile outranks the
    // locks.
    context.paymentLocked = true;
    const std::vector<Label> business{Label::Order, Label::Payment, Label::Offer, Label::ClientAndObject, Label::Visit,
        Label::Reports, Label::Drafts, Label::Warehouse, Label::Messages};
    std::vector<Shown> expected;
    for (Label label : business)
        expected.push_back({label, MenuAction::Unset});
    EXPECT_EQ(shown(context), withTail(expected));
}

TEST(MenuEntries, SwitchesLockOrHideTheBusinessEntries)
{
    // With the switches off, offer, visit and messages are locked because they need a permission,
    // while payment and clients are open because they need a lock to close them.
    MenuContext allOff;
    allOff.profileChosen = true;
    EXPECT_EQ(shown(allOff),
        withTail({
            {Label::Order, MenuAction::Open},
            {Label::Payment, MenuAction::Open},
            {Label::Offer, MenuAction::Locked},
            {Label::ClientAndObject, MenuAction::Open},
            {Label::Visit, MenuAction::Locked},
            {Label::Reports, MenuAction::Open},
            {Label::Drafts, MenuAction::Open},
            {Label::Warehouse, MenuAction::Open},
            {Label::Messages, MenuAction::Locked},
        }));

    MenuContext locked = allOff;
    locked.paymentLocked = true;
    locked.clientsLocked = true;
    const std::vector<Shown> entries = shown(locked);
    // Positions 1 and 3 are payment and clients in the order listed above; a locked entry keeps
    // its place.
    EXPECT_EQ(entries[1], (Shown{Label::Payment, MenuAction::Locked}));
    EXPECT_EQ(entries[3], (Shown{Label::ClientAndObject, MenuAction::Locked}));

    MenuContext allowed = allOff;
    allowed.offerAllowed = allowed.messagesAllowed = allowed.visitAllowed = true;
    for (const Shown& entry : shown(allowed))
        EXPECT_NE(entry.action, MenuAction::Locked);
}

TEST(MenuEntries, ListedUserGetsVisitAndPointOfSaleGetsTheFiscalPrinter)
{
    MenuContext context;
    context.profileChosen = true;
    // Visit is opened by this flag alone; visitAllowed stays off.
    context.visitUser = true;
    context.pos = true;
    const std::vector<MenuEntry> entries = menuEntries(context);
    // The result points into entries, which is why the list is kept in a variable. The asserts
    // below come before the first use of a result that might be the end.
    const auto find = [&](Label label) {
        return std::find_if(entries.begin(), entries.end(), [&](const MenuEntry& e) { return e.caption == label; });
    };
    ASSERT_NE(find(Label::Visit), entries.end());
    EXPECT_EQ(find(Label::Visit)->action, MenuAction::Open);
    EXPECT_EQ(find(Label::Visit)->target, Screen::OpenVisit);
    ASSERT_NE(find(Label::FiscalPrinter), entries.end());
    // The printer comes directly before the closing entries. Order and offer differ in the order
    // type they carry.
    EXPECT_EQ(find(Label::FiscalPrinter) + 1, find(Label::Settings));
    EXPECT_EQ(find(Label::Order)->orderType, OrderType::Basket);
    EXPECT_EQ(find(Label::Offer)->orderType, OrderType::Offer);
    EXPECT_EQ(find(Label::Offer)->target, Screen::OpenOrder);

    context.pos = false;
    // Without point of sale the entry is absent and not just locked.
    for (const MenuEntry& entry : menuEntries(context))
        EXPECT_NE(entry.caption, Label::FiscalPrinter);
}

} // namespace
