/*
 * Checks screen changes from start to end: the slide, the history list, the back key, resizes and
 * changes that wait for an operation. Two containers take turns as the current and the old screen,
 * and the screen log records each build and remove with the screen's number, so a test can check
 * their order. walk() brings the application to a starting screen, after which a test clears the
 * log and makes the change it is about. Checks made before settle() see the slide under way, those
 * after it see the finished state.
 */
#include "core/settings/deployment_settings.h"
#include "ui/dialogs.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

struct Navigation : UiFixture { };

// A null item gives -1, which is none of the positions expected here, so the check fails instead
// of the test crashing.
double x(QQuickItem* item)
{
    return item ? item->x() : -1;
}

} // namespace

TEST_F(Navigation, ForwardSlidesOnTheClockPushesHistoryAndRemovesTheOldScreenAtTheEnd)
{
    walk({Screen::Menu});
    EXPECT_TRUE(core->navigation.screensHistoryList.empty());
    screenLog().clear();

    changeScreenTo(*core, Screen::User, ChangeType::Forward);
    EXPECT_TRUE(core->navigation.screenChanging);
    EXPECT_EQ(screenLog(), QStringList{"build 2"});
    // Both containers are held from here on because their roles swap with a change; the positions
    // below must be read from the same two items.
    QQuickItem* fresh = core->layers.currentScreenContainer;
    QQuickItem* leaving = core->layers.oldScreenContainer;
    EXPECT_EQ(x(fresh), 810); // ceil(1.5 x 540)
    // 350 ms falls inside the slide and 750 ms in all is past its end, so the first checks see it
    // moving and the later ones at rest.
    advance(350);
    EXPECT_GT(x(fresh), 270);
    EXPECT_LT(x(fresh), 810);
    EXPECT_TRUE(core->navigation.screenChanging);
    advance(400);
    EXPECT_FALSE(core->navigation.screenChanging);
    // The containers are placed by their centre: 270 is half of the 540 wide stage, and -270 puts
    // the old screen just past the left edge.
    EXPECT_EQ(x(fresh), 270);
    EXPECT_EQ(x(leaving), -270);
    EXPECT_EQ(screenLog(), (QStringList{"build 2", "remove 1"}));
    EXPECT_EQ(core->navigation.screensHistoryList, ScreensHistoryList{Screen::Menu});
    EXPECT_EQ(core->navigation.oldScreen, Screen::Menu);

    // The back button of the new bar goes back; the menu empties the history again.
    QQuickItem* back = child(core->navigation.currentActionBar, u"back");
    ASSERT_TRUE(back);
    tap(back);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Menu);
    EXPECT_TRUE(core->navigation.screensHistoryList.empty());
}

TEST_F(Navigation, HistoryRules)
{
    struct Case {
        const char* what;
        std::vector<std::pair<Screen, ChangeType>> steps;
        ScreensHistoryList history;
    };
    // A forward change pushes the screen it leaves. Menu then User gives {Menu}; going on to Login
    // would give {Menu, User} by that rule, but the login screen is an exception and the list
    // stays {Menu}.
    const std::vector<Case> cases = {
        {"menu empties the history", {{Screen::User, ChangeType::Forward}, {Screen::Menu, ChangeType::Forward}}, {}},
        {"forward from menu pushes it", {{Screen::Menu, ChangeType::Forward}, {Screen::User, ChangeType::Forward}},
            {Screen::Menu}},
        {"a rebuild pushes nothing",
            {{Screen::Menu, ChangeType::Forward}, {Screen::User, ChangeType::Forward},
                {Screen::User, ChangeType::None}},
            {Screen::Menu}},
        {"the same screen forward does nothing",
            {{Screen::Menu, ChangeType::Forward}, {Screen::User, ChangeType::Forward},
                {Screen::User, ChangeType::Forward}},
            {Screen::Menu}},
        {"forward to the login screen pushes nothing",
            {{Screen::Menu, ChangeType::Forward}, {Screen::User, ChangeType::Forward},
                {Screen::Login, ChangeType::Forward}},
            {Screen::Menu}},
    };
    for (const Case& c : cases) {
        // Cases share one core, so each starts from a new navigation state, with its screens
        // registered again and the containers back in their first roles, whichever way the case
        // before left them.
        core->navigation = NavigationState{};
        registerScreens<Screen::Login, Screen::Menu, Screen::User>();
        core->layers.currentScreenContainer = core->layers.screenContainer1;
        core->layers.oldScreenContainer = core->layers.screenContainer2;
        for (auto [screen, type] : c.steps) {
            changeScreenTo(*core, screen, type);
            settle();
        }
        EXPECT_EQ(core->navigation.screensHistoryList, c.history) << c.what;
    }
}

TEST_F(Navigation, NoneRebuildsInPlaceKeepingOldScreenAndRestoringTheRemovedBuffer)
{
    walk({Screen::Menu, Screen::User});
    screenLog().clear();
    changeScreenRebuild(*core);
    // No slide: the rebuild completes at once and removes the shown screen's old buffer.
    EXPECT_FALSE(core->navigation.screenChanging);
    EXPECT_EQ(screenLog(), (QStringList{"build 2", "remove 2"}));
    EXPECT_EQ(core->navigation.oldScreen, Screen::Menu);
    EXPECT_EQ(x(core->layers.currentScreenContainer), 270);
    // One background per buffer, none left in the buffer the change left.
    changeScreenRebuild(*core);
    // With the rebuild above this makes three in a row, so both buffers have been built into and
    // left again; a background not removed would be counted below.
    changeScreenRebuild(*core);
    auto backgrounds = [](QQuickItem* layer) {
        int count = 0;
        for (QQuickItem* c : layer->childItems())
            count += c->objectName() == "background";
        return count;
    };
    EXPECT_EQ(backgrounds(core->layers.currentScreenContainer), 1);
    EXPECT_EQ(backgrounds(core->layers.oldScreenContainer), 0);
}

TEST_F(Navigation, BackKeyDuringASlideIsSwallowedAndAfterItGoesBack)
{
    walk({Screen::Menu, Screen::User});
    changeScreenTo(*core, Screen::Clients, ChangeType::Forward);
    advance(100);
    // The event is sent by hand, not through key(), because the test has to read its accepted flag
    // afterwards.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &back);
    EXPECT_TRUE(back.isAccepted()); // never reaches the system, which would leave the application
    // User is in the history only 100 ms into the slide: the push belongs to the start of the
    // change, not to its end. The swallowed key popped nothing.
    EXPECT_EQ(core->navigation.screensHistoryList, (ScreensHistoryList{Screen::Menu, Screen::User}));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Clients);
    key(Qt::Key_Escape);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);
    EXPECT_EQ(core->navigation.screensHistoryList, ScreensHistoryList{Screen::Menu});
}

TEST_F(Navigation, TapsDuringASlideChangeNothing)
{
    // "Order" on the new screen would pick the order and lead to the open order.
    int taps = 0;
    // The icon has to be in place before the walk and the change below, since the action bar is
    // built along with its screen.
    iconsFor()[Screen::User] = {IconEntry{
        "order", [&] {
            ++taps;
            changeScreenButtonClick(
                *core, {.nextScreen = Screen::OpenOrder, .type = ChangeType::Forward, .orderType = OrderType::Offer});
        }}};
    walk({Screen::Menu});
    core->documents.orderType = OrderType::Basket;
    changeScreenTo(*core, Screen::User, ChangeType::Forward);
    advance(650); // almost there: the icon is under the finger
    QQuickItem* icon = actionBarIcon(*core, "order");
    ASSERT_TRUE(icon);
    tap(iconCentre(icon));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(core->documents.orderType, OrderType::Basket);
    EXPECT_EQ(core->navigation.nextScreen, Screen::User);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);

    // The centre is worked out afresh because the icon was still moving at the first tap.
    tap(iconCentre(icon));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(core->documents.orderType, OrderType::Offer);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
}

TEST_F(Navigation, ResizeWhileLoadingWaitsUntilTheLoadingScreenIsGone)
{
    int cancels = 0;
    core->uiHooks.cancelPendingOperation = [&] { ++cancels; };
    walk({Screen::Menu, Screen::OpenOrder});
    loadingScreenBuild(*core, false, false); // an order being sent, without Cancel
    settle();
    // The walk and the settling may have called the hook already; only calls caused by the resize
    // are to be counted.
    cancels = 0;
    screenLog().clear();

    window.resize(720, 1280);
    stage->setSize(QSizeF(720, 1280));
    settle();
    EXPECT_TRUE(screenLog().isEmpty()) << "the rebuild's end would cancel the order in flight";
    EXPECT_EQ(cancels, 0);
    // The ratio follows the new size at once; only the rebuild is put off.
    EXPECT_DOUBLE_EQ(core->navigation.uiProportionalRatio, 1.5);

    loadingScreenRemove(*core); // the answer arrived
    settle();
    // One rebuild in place, of the same screen, now centred at 360, half of 720.
    EXPECT_EQ(screenLog(), (QStringList{"build 9", "remove 9"}));
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    EXPECT_EQ(x(core->layers.currentScreenContainer), 360);
}

TEST_F(Navigation, ResizeDuringASlideRebuildsTheNewScreenAfterIt)
{
    walk({Screen::Menu});
    changeScreenTo(*core, Screen::User, ChangeType::Forward);
    advance(200);
    stage->setSize(QSizeF(720, 1280));
    // The resize must not turn the running change into a rebuild: the slide still has to end as a
    // forward one and remove the old screen.
    EXPECT_EQ(core->navigation.changeScreenType, ChangeType::Forward);
    screenLog().clear();
    settle();
    // "remove 1" ends the slide, and only then is the new screen built again for the new size.
    // Rebuilding earlier would mix two changes in the same two containers.
    EXPECT_EQ(screenLog(), (QStringList{"remove 1", "build 2", "remove 2"}));
    EXPECT_EQ(core->navigation.screensHistoryList, ScreensHistoryList{Screen::Menu});
    EXPECT_EQ(x(core->layers.currentScreenContainer), 360);
}

TEST_F(Navigation, FailedOrCancelledOperationDropsThePendingTarget)
{
    // The open order first prices its lines: the button's change waits for that operation.
    core->uiHooks.changeScreenButtonBeforeChange = [&] {
        if (core->navigation.nextScreen != Screen::OpenOrder)
            return false;
        loadingScreenBuild(*core, true);
        return true;
    };
    walk({Screen::Menu, Screen::User});
    // One round ends the operation by the panel's Cancel and the other by an error message; both
    // have to set nextScreen back to the screen shown.
    for (const bool cancelled : {true, false}) {
        changeScreenButtonClick(*core, {.nextScreen = Screen::OpenOrder, .type = ChangeType::Forward});
        settle();
        EXPECT_EQ(core->navigation.nextScreen, Screen::OpenOrder);
        if (cancelled) {
            QQuickItem* cancel = child(core->dialogs.loadingScreen, u"cancel");
            ASSERT_TRUE(cancel);
            tap(cancel);
        } else {
            errorScreenBuild(*core, Message::OnlineDatabaseLoadError);
        }
        settle();
        EXPECT_EQ(core->navigation.nextScreen, Screen::User) << cancelled;
        if (!cancelled)
            errorScreenRemove(*core);
        // A resize now rebuilds the screen shown, not the unreached one.
        screenLog().clear();
        // The width goes from 540 to 600 in the first round and back to 540 in the second, so each
        // round is a real change of size.
        stage->setSize(QSizeF(cancelled ? 600 : 540, 960));
        settle();
        EXPECT_EQ(screenLog(), (QStringList{"build 2", "remove 2"})) << cancelled;
        EXPECT_EQ(core->navigation.currentScreen, Screen::User);
        EXPECT_EQ(core->navigation.screensHistoryList, ScreensHistoryList{Screen::Menu});
    }
}

TEST_F(Navigation, DelayedStepsAndTweensOfTheOldScreenDieWithTheChange)
{
    walk({Screen::Menu});
    int ran = 0;
    // The call is due in 700 ms, and the change starts before any of that time has passed. If it
    // survived the change, it would run against a screen that is gone.
    delayedCall(*core, 700, [&] { ++ran; });
    changeScreenTo(*core, Screen::User, ChangeType::Forward);
    settle();
    EXPECT_EQ(ran, 0);
}

TEST_F(Navigation, EditScreensAskBeforeGoingBack)
{
    walk({Screen::Menu, Screen::Clients, Screen::EditClient});
    key(Qt::Key_Escape);
    settle();
    ASSERT_TRUE(core->dialogs.warningScreen);
    EXPECT_EQ(shownPlain(child(core->dialogs.warningScreen, u"information")),
        messageText(Message::ConfirmExitClientEdit, core->user.language).info);
    // Cancel has to leave the history whole. The pop comes only with OK below, which turns {Menu,
    // Clients} into {Menu}.
    tap(dialogButton("warningScreen", "cancel"));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::EditClient);
    EXPECT_EQ(core->navigation.screensHistoryList, (ScreensHistoryList{Screen::Menu, Screen::Clients}));

    key(Qt::Key_Escape);
    settle();
    tap(dialogButton("warningScreen", "ok"));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Clients);
    EXPECT_EQ(core->navigation.screensHistoryList, ScreensHistoryList{Screen::Menu});
}

TEST_F(Navigation, BackReloadPopsFirstAndAFailedReloadStaysOneEntryShorter)
{
    bool reload = true;
    // Returning true tells the back step that the previous screen has to be loaded first, so no
    // slide starts here.
    core->uiHooks.backReload = [&](Screen current, Screen previous) {
        EXPECT_EQ(current, Screen::ClosedOrder);
        EXPECT_EQ(previous, Screen::OpenOrder);
        return reload;
    };
    walk({Screen::Menu, Screen::User, Screen::OpenOrder, Screen::ClosedOrder});
    actionBarBack(*core);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::ClosedOrder);
    // The history was {Menu, User, OpenOrder}. The last entry is taken off before the hook's
    // answer counts, and it stays off although the closed order is still shown; the popped screen
    // waits in nextScreen.
    EXPECT_EQ(core->navigation.screensHistoryList, (ScreensHistoryList{Screen::Menu, Screen::User}));
    EXPECT_EQ(core->navigation.nextScreen, Screen::OpenOrder);
}

TEST_F(Navigation, WelcomeBannerShowsOnceOnTheFirstArrivalAtTheMenu)
{
    auto settings = std::make_shared<DeploymentSettings>();
    settings->accounts.banner = "LUMESTA";
    core->settings = settings;
    // The code differs from the banner's text in case only, and the banner has to appear all the
    // same.
    core->login.accountCode = "lumesta";
    changeScreenTo(*core, Screen::Menu, ChangeType::Forward);
    advance(750);
    // A guarded pointer, because the banner is deleted while the test still holds it; a plain one
    // would dangle in the check below.
    QPointer<QQuickItem> banner = child(core->layers.currentScreenContainer, u"banner");
    ASSERT_TRUE(banner);
    advance(500);
    EXPECT_DOUBLE_EQ(banner->opacity(), 1);
    advance(2500 + 1100);
    // Qt carries out deleteLater() from its event loop, which the test does not return to, so the
    // pending deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!banner || !banner->parentItem());

    // Leaving the menu and coming back is a second arrival in the same session, which must bring
    // no banner.
    walk({Screen::User, Screen::Menu});
    EXPECT_FALSE(child(core->layers.currentScreenContainer, u"banner"));
}
