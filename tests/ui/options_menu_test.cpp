/*
 * Opens the options menu by key or by its build functions and checks which entries it shows, when
 * it refuses to open and what its entries lead to. Entries are read and tapped by their visible
 * caption, in the user's language, so the tests follow what a user sees. Logout and Exit go
 * through a warning dialog first, and their effects on the login data are checked once the screen
 * change has settled. The print menus are shown in the same panel and report the choice through
 * callbacks or the records.
 */
#include "ui/dialogs.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"
#include "ui/options_menu.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {
struct OptionsMenu : UiFixture {
    // Entry captions, top to bottom.
    QStringList entries() const
    {
        // An empty list also stands for a menu that is not there, so a check on the captions fails
        // cleanly in that case.
        QStringList shown;
        QQuickItem* container = child(core->dialogs.optionsMenu, u"container");
        if (!container)
            return shown;
        QList<QQuickItem*> items = container->childItems();
        // The order of child items is the order in which they were added, not necessarily the one
        // on screen, so they are sorted by their position.
        std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        for (QQuickItem* item : items)
            shown << shownPlain(child(item, u"label"));
        return shown;
    }
    // Gives the first entry with this caption, or null when there is none. The menu has to be
    // open, as its container is used without a check.
    QQuickItem* entry(Label label) const
    {
        QQuickItem* container = child(core->dialogs.optionsMenu, u"container");
        for (QQuickItem* item : container->childItems())
            if (shownPlain(child(item, u"label")) == labelText(label, core->user.language))
                return item;
        return nullptr;
    }
};
} // namespace

TEST_F(OptionsMenu, EntriesDependOnTheScreenShown)
{
    registerScreens<Screen::Reports>();
    struct Case {
        std::vector<Screen> path;
        QStringList entries;
    };
    // A screen's menu leaves out the entry that leads to the screen itself: Menu on the menu, and
    // Settings on the user screen, which is where Settings goes.
    const std::vector<Case> cases = {
        {{Screen::Menu}, {text(Label::Settings), text(Label::Logout), text(Label::Exit)}},
        {{Screen::User}, {text(Label::Menu), text(Label::Logout), text(Label::Exit)}},
        {{Screen::Reports}, {text(Label::Menu), text(Label::Settings), text(Label::Logout), text(Label::Exit)}},
    };
    for (const Case& c : cases) {
        walk(c.path);
        key(Qt::Key_F10);
        settle();
        EXPECT_TRUE(optionsMenuOpen(*core));
        EXPECT_EQ(entries(), c.entries);
        key(Qt::Key_F10);
        settle();
        EXPECT_FALSE(optionsMenuOpen(*core));
        EXPECT_FALSE(core->dialogs.optionsMenu);
    }
}

TEST_F(OptionsMenu, MenuKeyIsIgnoredOnLoginDuringSlidesAndUnderDialogs)
{
    // The fixture starts on the login screen, so no walk is needed for the first check.
    key(Qt::Key_F10);
    settle();
    EXPECT_FALSE(optionsMenuOpen(*core)) << "login screen";

    walk({Screen::Menu});
    // No settle() here: the key has to arrive while the slide is running.
    changeScreenTo(*core, Screen::User, ChangeType::Forward);
    key(Qt::Key_F10);
    EXPECT_FALSE(optionsMenuOpen(*core)) << "slide";
    settle();

    loadingScreenBuild(*core, false);
    key(Qt::Key_F10);
    EXPECT_FALSE(optionsMenuOpen(*core)) << "loading";
    // The panel is taken away before the next check; otherwise it could be the panel, not the
    // dialog, that blocks the key.
    loadingScreenRemove(*core);
    settle();

    alertScreenBuild(*core, "Notice");
    key(Qt::Key_F10);
    EXPECT_FALSE(optionsMenuOpen(*core)) << "dialog";
}

TEST_F(OptionsMenu, BackClosesItFirstThenGoesBack)
{
    walk({Screen::Menu, Screen::User});
    key(Qt::Key_F10);
    settle();
    // Two presses are needed to leave: the first is used up by closing the menu and the screen
    // stays.
    key(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(optionsMenuOpen(*core));
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);
    key(Qt::Key_Escape);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Menu);
}

TEST_F(OptionsMenu, ATapOutsideTheEntriesClosesItWithoutAction)
{
    walk({Screen::Menu});
    key(Qt::Key_F10);
    settle();
    tap(QPoint(270, 40));
    settle();
    EXPECT_FALSE(optionsMenuOpen(*core));
    EXPECT_EQ(core->navigation.currentScreen, Screen::Menu);
    EXPECT_FALSE(dialogShown(*core));
}

TEST_F(OptionsMenu, SettingsLeadsForwardAndLogoutAsksThenSignsOut)
{
    walk({Screen::Menu});
    // Filled in so that the end of the test can tell a login wiped by Logout from one that was
    // empty all along.
    core->login.username = "agent";
    core->login.rememberMe = true;
    key(Qt::Key_F10);
    settle();
    tap(entry(Label::Settings));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);
    EXPECT_FALSE(optionsMenuOpen(*core));

    key(Qt::Key_F10);
    settle();
    tap(entry(Label::Logout));
    settle();
    ASSERT_TRUE(core->dialogs.warningScreen);
    EXPECT_FALSE(optionsMenuOpen(*core));
    tap(dialogButton("warningScreen", "cancel"));
    settle();
    // Cancel in the warning keeps the user signed in on the same screen, which is why the menu can
    // be opened again.
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);

    key(Qt::Key_F10);
    settle();
    tap(entry(Label::Logout));
    settle();
    tap(dialogButton("warningScreen", "ok"));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Login);
    EXPECT_TRUE(core->navigation.screensHistoryList.empty());
    EXPECT_TRUE(core->login.username.isEmpty());
    EXPECT_FALSE(core->login.rememberMe);
}

TEST_F(OptionsMenu, ExitKeepsTheRememberedLoginAndEndsOnceTheLoginScreenIsShown)
{
    int quits = 0;
    core->uiHooks.quit = [&] { ++quits; };
    walk({Screen::Menu, Screen::User});
    core->login.username = "agent";
    core->login.rememberMe = true;
    key(Qt::Key_F10);
    settle();
    tap(entry(Label::Exit));
    settle();
    tap(dialogButton("warningScreen", "ok"));
    // OK alone does not quit: the change to the login screen has only begun, and the hook is
    // called when it has ended.
    EXPECT_EQ(quits, 0);
    settle();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(core->navigation.currentScreen, Screen::Login);
    EXPECT_EQ(core->login.username, "agent");
    EXPECT_TRUE(core->login.rememberMe);
    // The exit flag is cleared once used, so a later arrival at the login screen does not quit
    // again.
    EXPECT_FALSE(core->login.exit);
}

TEST_F(OptionsMenu, PrintMenus)
{
    walk({Screen::Menu});
    std::vector<InvoiceCopy> invoices;
    // With true the invoice comes as original and duplicate, with false as a single entry.
    optionsMenuPrintMenuBuild(
        *core, true, [] {}, [&](InvoiceCopy copy) { invoices.push_back(copy); });
    settle();
    const QString invoice = text(Label::Invoice);
    EXPECT_EQ(entries(),
        (QStringList{invoice + " (" + text(Label::Original) + ")", invoice + " (" + text(Label::Duplicate) + ")",
            text(Label::Order)}));
    // Built while the first menu is still open: the new entries replace the old ones and do not
    // join them.
    optionsMenuPrintMenuBuild(
        *core, false, [] {}, [&](InvoiceCopy copy) { invoices.push_back(copy); });
    settle();
    EXPECT_EQ(entries(), (QStringList{invoice, text(Label::Order)}));
    tap(entry(Label::Invoice));
    EXPECT_EQ(invoices, std::vector<InvoiceCopy>{InvoiceCopy::Default});

    int offers = 0;
    optionsMenuPrintOfferMenuBuild(*core, [&] { ++offers; });
    settle();
    const QStringList layouts = entries();
    ASSERT_EQ(layouts.size(), 4);
    EXPECT_EQ(layouts.first(), text(Label::Option) + " - 1");
    QQuickItem* container = child(core->dialogs.optionsMenu, u"container");
    // childItems() returns a list of its own, so the loop keeps its footing even if the tap
    // changes the container's children.
    for (QQuickItem* item : container->childItems())
        if (shownPlain(child(item, u"label")).endsWith("3"))
            tap(item);
    settle();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(core->records.offerPrintDetailsOption, QString("3"));
    EXPECT_FALSE(optionsMenuOpen(*core));
}
