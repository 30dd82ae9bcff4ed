/*
 * Drives the loading panel through the test clock and checks when its operation starts, how its
 * plane loops and when Cancel is on offer. The fixture puts counters in place of two hooks of the
 * core, so a started or cancelled operation shows up here as a number. The tests build the panel,
 * advance the clock by chosen amounts and then read the panel's named children. Pending order
 * tokens, kept in the core's documents, decide whether a panel built without Cancel gets it later.
 */
#include "ui/display_layers.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {
struct Loading : UiFixture {
    int configChecks = 0;
    int cancels = 0;
    void SetUp() override
    {
        UiFixture::SetUp();
        core->uiHooks.accountConfigCheck = [this] { ++configChecks; };
        core->uiHooks.cancelPendingOperation = [this] { ++cancels; };
        walk({Screen::Menu});
        // Changing screens can run the cancel hook too, so the count starts again here and the
        // tests can expect exact numbers.
        cancels = 0;
    }
    QQuickItem* cancelButton() const { return child(core->dialogs.loadingScreen, u"cancel"); }
    int frame() const { return child(core->dialogs.loadingScreen, u"plane")->property("currentFrame").toInt(); }
};
} // namespace

TEST_F(Loading, TheOperationStartsWhenThePanelHasAppearedAndThePlaneLoops)
{
    loadingScreenBuild(*core, true);
    EXPECT_EQ(configChecks, 0);
    EXPECT_TRUE(tweens.running(Lasting::Finite)) << "the panel's appearing comes to an end";
    advance(300);
    EXPECT_EQ(configChecks, 1);
    // One cycle takes 4 s through frames 59, 119, 179 and 239, then starts again from frame 1. The plane's tweens are
    // endless ones throughout, its restart included, so nothing waits for them to end.
    int highest = 0;
    bool restarted = false;
    // 230 steps of 20 ms make 4600 ms: one whole cycle of 4 s and 600 ms of the next, enough to
    // see the restart.
    for (int ms = 0; ms < 4600; ms += 20) {
        advance(20);
        ASSERT_TRUE(tweens.running(Lasting::Endless)) << ms;
        ASSERT_FALSE(tweens.running(Lasting::Finite)) << ms;
        highest = std::max(highest, frame());
        // A low frame counts as a restart only once 239 has been seen; otherwise the first climb
        // from frame 1 would pass for one.
        if (highest == 239 && frame() < 59)
            restarted = true;
        // The clock has already moved in this pass, so 1980 stands for 2000 ms, half a cycle.
        if (ms == 1980) {
            EXPECT_NEAR(frame(), 119, 3);
        }
    }
    EXPECT_EQ(highest, 239);
    EXPECT_TRUE(restarted);

    // A second call while it is up starts the next operation at once and follows the newest Cancel choice.
    loadingScreenBuild(*core, true, false);
    EXPECT_EQ(configChecks, 2);
    EXPECT_FALSE(cancelButton()->isVisible());
    loadingScreenBuild(*core, false, true);
    EXPECT_EQ(configChecks, 2);
    EXPECT_TRUE(cancelButton()->isVisible());
}

TEST_F(Loading, CancelStopsTheOperationAndTheScreenStays)
{
    loadingScreenBuild(*core, true);
    advance(100);
    tap(cancelButton());
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(loadingScreenShown(*core));
    // With the 100 ms before the tap this reaches 300 ms, when an operation that was not cancelled
    // would have started.
    advance(200);
    EXPECT_EQ(configChecks, 0) << "the configuration request never starts after Cancel";
    settle();
    EXPECT_FALSE(uiOverlayVisible(*core));
    EXPECT_EQ(core->navigation.currentScreen, Screen::Menu);
}

// The order's create sent and not answered.
void pendingOrderOf(Core& core)
{
    core.dataControls[Operation::CreateOrderWithEdit].request.token = QStringLiteral("T");
    core.documents.pendingTokens.push_back(
        {.token = QStringLiteral("T"), .fingerprint = QStringLiteral("F"), .slot = {Operation::CreateOrderWithEdit}});
}

TEST_F(Loading, ABookingWithoutCancelGetsItAfterAMinuteOtherOperationsNever)
{
    const auto pendingOrder = [this] { pendingOrderOf(*core); };
    for (const bool booking : {true, false}) {
        // Both rounds have the same current operation; the entry in the pending list is what tells
        // a booking from the rest.
        core->documents.pendingTokens.clear();
        core->link.currentDataControl = Operation::CreateOrderWithEdit;
        if (booking)
            pendingOrder();
        loadingScreenBuild(*core, true, false);
        // 59900 ms and then 60100 ms lie just either side of the minute.
        advance(59900);
        EXPECT_FALSE(cancelButton()->isVisible()) << booking;
        advance(200);
        EXPECT_EQ(cancelButton()->isVisible(), booking);
        if (booking) {
            tap(cancelButton());
            EXPECT_FALSE(loadingScreenShown(*core));
            EXPECT_EQ(core->documents.pendingTokens.size(), 1u) << "the token stays for the next send";
        } else {
            loadingScreenRemove(*core);
        }
    }
    // A panel that went before its minute brings no Cancel to the next one.
    pendingOrder();
    loadingScreenBuild(*core, true, false);
    advance(30000);
    loadingScreenRemove(*core);
    core->documents.pendingTokens.clear();
    loadingScreenBuild(*core, true, false);
    // A timer left from the first panel would come due 30 s into these 40 s and show the button,
    // while this panel's own minute is not over.
    advance(40000);
    EXPECT_FALSE(cancelButton()->isVisible());
}

TEST_F(Loading, RemovingWithNoPanelOnlyCancelsAndThePanelBlocksTheScreen)
{
    loadingScreenRemove(*core);
    EXPECT_EQ(cancels, 1);
    loadingScreenBuild(*core, false, false);
    settle();
    EXPECT_EQ(configChecks, 0);
    EXPECT_EQ(stage->touchTargetAt(QPointF(40, 40)), nullptr) << "the overlay takes touches under the panel";
}
