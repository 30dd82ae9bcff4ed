/*
 * Builds error, warning and alert dialogs over a live screen, taps them on the virtual clock and
 * checks what they show, what they clear away and what closing them sets off. A test builds a
 * dialog, usually lets settle() carry the appearing to its end, then finds a button by its object
 * path and taps it. All three kinds share one messages container and one overlay, so several tests
 * check how a new dialog takes over from the one before it. Checks placed straight after a tap or
 * a build, with no settle() between, require the effect to be immediate rather than to follow the
 * fade.
 */
#include "ui/dialogs.h"
#include "ui/display_layers.h"
#include "ui/loading_screen.h"
#include "ui/options_menu.h"
#include "ui/toast.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {
struct Dialogs : UiFixture {
    void SetUp() override
    {
        UiFixture::SetUp();
        walk({Screen::Menu});
    }
    // Visibility alone is not enough, because the overlay stays visible while it fades; the
    // opacity bound also requires it to stand at practically full strength.
    bool overlayShown() const { return uiOverlayVisible(*core) && core->layers.overlayContainer->opacity() > 0.99; }
};
} // namespace

TEST_F(Dialogs, ErrorWithoutTextsShowsTheFallbacksAndItsCallbackRunsAfterItIsGone)
{
    bool goneWhenCalled = false;
    // The callback reads the dialog pointer at the moment it runs, so the flag turns true only if
    // the error screen was already cleared by then.
    errorScreenBuild(*core, {}, {}, [&] { goneWhenCalled = !core->dialogs.errorScreen; });
    settle();
    QQuickItem* dialog = core->dialogs.errorScreen;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(shownPlain(child(dialog, u"label")), labelText(Label::Error, core->user.language));
    EXPECT_EQ(shownPlain(child(dialog, u"information")), labelText(Label::UnknownError, core->user.language));
    EXPECT_EQ(shownPlain(dialogButton("errorScreen", "ok/label")), labelText(Label::Ok, core->user.language));
    EXPECT_TRUE(overlayShown());
    // The panel is 506 taller than the text, the frame 110 taller than the panel, the button 116 above its bottom.
    QQuickItem* background = child(dialog, u"background");
    // With a text 100 high, the panel is 606, the frame 716, and the button starts at 490.
    EXPECT_EQ(background->height(), child(dialog, u"information")->height() + 506);
    EXPECT_EQ(child(dialog, u"borderline")->height(), background->height() + 110);
    EXPECT_EQ(child(dialog, u"ok")->y(), background->height() - 116);

    // A tap beside the dialog does nothing: the overlay takes it.
    tap(QPoint(5, 5));
    EXPECT_TRUE(core->dialogs.errorScreen);
    tap(dialogButton("errorScreen", "ok"));
    EXPECT_TRUE(goneWhenCalled);
    settle();
    EXPECT_FALSE(uiOverlayVisible(*core));
}

// A text of any length keeps the dialog at its full size with its buttons where they stand: an ordinary one shows
// whole, a longer one shows what fits, ending in an ellipsis, and the button still closes the dialog.
TEST_F(Dialogs, ATextOfAnyLengthLeavesTheDialogAtItsSizeAndItsButtonsUsable)
{
    const QString ordinary = QStringLiteral("The server did not answer. Please try again later.");
    // The three lengths are a short sentence, 2,200 characters with spaces to wrap at, and 200,000
    // letters in one run without a single place to break between words.
    for (const QString& text : {ordinary, QString("Error text ").repeated(200), QString(200'000, u'Щ')}) {
        // The string picks the build function and is also the object name under which the dialog
        // is looked up in the messages container.
        for (const char* kind : {"errorScreen", "warningScreen", "alertScreen"}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(text.size()));
            const QString name = QString::fromLatin1(kind);
            if (name == "errorScreen")
                errorScreenBuild(*core, QStringLiteral("Error"), text);
            else if (name == "warningScreen")
                warningScreenBuild(*core, {.title = "Warning", .info = text, .cancelLabel = "No", .okLabel = "Yes"});
            else
                alertScreenBuild(*core, text);
            settle();
            QQuickItem* dialog = child(core->layers.messagesContainer, name);
            ASSERT_TRUE(dialog);
            QQuickItem* information = child(dialog, u"information");
            // The dialog is laid out 1080 wide and shown in 540, so its scale is 0.5; one shrunk
            // to make room for a long text would fall below that.
            EXPECT_DOUBLE_EQ(dialog->scale(), 540.0 / 1080) << "the type keeps its size";
            const QRectF frame = child(dialog, u"borderline")
                                     ->mapRectToScene(QRectF(0, 0, 1080, child(dialog, u"borderline")->height()));
            // The frame is measured in scene coordinates and must stay between 0 and 960, with
            // half a pixel of tolerance at either end.
            EXPECT_GE(frame.top(), -0.5);
            EXPECT_LE(frame.bottom(), 960.5);
            EXPECT_EQ(information->property("truncated").toBool(), text != ordinary);
            if (text == ordinary) {
                EXPECT_EQ(shownPlain(information), ordinary);
            }
            QQuickItem* ok = child(dialog, u"ok");
            EXPECT_EQ(ok->y(), child(dialog, u"background")->height() - 116);
            // Starting 116 above the panel's bottom and being 116 high, the button ends exactly on
            // the panel's lower edge, however long the text.
            EXPECT_EQ(ok->height(), 116);
            tap(ok);
            settle();
            EXPECT_FALSE(dialogShown(*core));
        }
    }
}

TEST_F(Dialogs, WarningCancelWithoutCallbackOnlyClosesAndOkRunsItsCallback)
{
    int ok = 0;
    int cancel = 0;
    // The first pass hands over an empty Action, so the cancel tap has nothing to call; the second
    // counts its call.
    for (const bool withCancel : {false, true}) {
        warningScreenBuild(
            *core, Message::ConfirmLogout, [&] { ++ok; }, withCancel ? Action([&] { ++cancel; }) : Action());
        settle();
        QQuickItem* dialog = core->dialogs.warningScreen;
        ASSERT_TRUE(dialog);
        EXPECT_EQ(shownPlain(dialogButton("warningScreen", "cancel/label")), labelText(Label::No, core->user.language));
        EXPECT_EQ(shownPlain(dialogButton("warningScreen", "ok/label")), labelText(Label::Yes, core->user.language));
        tap(dialogButton("warningScreen", "cancel"));
        settle();
        EXPECT_FALSE(core->dialogs.warningScreen);
        EXPECT_EQ(cancel, withCancel ? 1 : 0);
    }
    warningScreenBuild(*core, Message::ConfirmLogout, [&] { ++ok; });
    settle();
    tap(dialogButton("warningScreen", "ok"));
    // The counter is shared with the loop above, so exactly 1 also shows that neither cancel tap
    // ran the OK callback.
    EXPECT_EQ(ok, 1);
}

TEST_F(Dialogs, ACallbackThatOpensTheNextDialogKeepsTheOverlayAndAReplacedDialogNeverCallsBack)
{
    int firstCalled = 0;
    errorScreenBuild(*core, "First", "One", [&] { ++firstCalled; });
    settle();
    // A newer dialog replaces it without running its callback.
    warningScreenBuild(*core, Message::ConfirmExit, [&] { alertScreenBuild(*core, "Then this"); });
    settle();
    EXPECT_FALSE(core->dialogs.errorScreen);
    // The replaced error must have left the container, not merely be hidden beneath the warning.
    EXPECT_EQ(core->layers.messagesContainer->childItems().size(), 1);
    tap(dialogButton("warningScreen", "ok"));
    settle();
    EXPECT_EQ(firstCalled, 0);
    ASSERT_TRUE(core->dialogs.alertScreen);
    EXPECT_TRUE(overlayShown());
    tap(dialogButton("alertScreen", "ok"));
    advance(100);
    EXPECT_TRUE(uiOverlayVisible(*core)) << "fading out over 0.3 s";
    settle();
    EXPECT_FALSE(uiOverlayVisible(*core));
}

TEST_F(Dialogs, AnyDialogTakesTheLoadingScreenAndTheToastAway)
{
    int cancelled = 0;
    // The hook counts cancellations: clearing the loading screen away has to cancel its pending
    // operation exactly once.
    core->uiHooks.cancelPendingOperation = [&] { ++cancelled; };
    toastShow(*core, Markup::plain("Hint"));
    loadingScreenBuild(*core, true);
    advance(100);
    errorScreenBuild(*core, Message::OnlineDatabaseLoadError);
    EXPECT_FALSE(loadingScreenShown(*core));
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(core->dialogs.toast);
    settle();
    EXPECT_TRUE(core->dialogs.errorScreen);
}

TEST_F(Dialogs, ACutTitleShowsTheFullTitleIconWhichToastsItOnTouch)
{
    // The ampersand and angle brackets show that the title reaches the toast as text and is not
    // read as markup.
    const QString longTitle = QString("A title far too long to fit into the field of the dialog & <more>").repeated(2);
    for (const QString& title : {QString("Short"), longTitle}) {
        errorScreenBuild(*core, title, "Text");
        settle();
        QQuickItem* icon = child(core->dialogs.errorScreen, u"show_full_label_icon");
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->isVisible(), title == longTitle);
        EXPECT_EQ(child(core->dialogs.errorScreen, u"label_end")->isVisible(), title == longTitle);
        if (title != longTitle)
            continue;
        // The toast is checked between press and release, since it must come up on touch and not
        // wait for the finger to lift.
        QTest::mousePress(&window, Qt::LeftButton, {}, centreOf(icon));
        ASSERT_TRUE(core->dialogs.toast);
        EXPECT_EQ(shownPlain(child(core->dialogs.toast, u"label")), title);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf(icon));
    }
}

TEST_F(Dialogs, ErrorLeavesTheOptionsMenuOpenWhileWarningsAndAlertsCloseIt)
{
    struct Case {
        const char* kind;
        std::function<void()> build;
        bool menuStays;
    };
    const std::vector<Case> cases = {
        {"error", [&] { errorScreenBuild(*core, Message::OnlineDatabaseLoadError); }, true},
        {"warning", [&] { warningScreenBuild(*core, Message::ConfirmExit, [] {}); }, false},
        {"alert", [&] { alertScreenBuild(*core, Label::AccessRightsAdjusted); }, false},
    };
    for (const Case& c : cases) {
        optionsMenuMainMenuBuild(*core);
        settle();
        c.build();
        settle();
        EXPECT_EQ(optionsMenuOpen(*core), c.menuStays) << c.kind;
        // The error case leaves the menu open, so it is hidden here to start each case from a
        // closed menu.
        optionsMenuHide(*core);
        settle();
    }
}

TEST_F(Dialogs, ClosingAnErrorAfterAPaymentGoesBackFromTheTransaction)
{
    registerScreens<Screen::Transaction, Screen::Payments>();
    // Payments is visited first so that the history holds a screen to go back to.
    walk({Screen::Payments, Screen::Transaction});
    core->documents.payment.createdPayment = true;
    // No callback is passed, so the step back comes from closing the error while createdPayment is
    // set.
    errorScreenBuild(*core, Message::OnlineDatabaseLoadError);
    settle();
    tap(dialogButton("errorScreen", "ok"));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Payments);
}

TEST_F(Dialogs, TheOverlayLiesOverTheScreenSoItsButtonsTakeNoTouch)
{
    // User is entered from Menu, so there is history and a back tap that got through would leave
    // the screen.
    walk({Screen::User});
    QQuickItem* back = child(core->navigation.currentActionBar, u"back");
    alertScreenBuild(*core, "Notice");
    settle();
    tap(back);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);
    EXPECT_TRUE(core->dialogs.alertScreen);
    // Drawn above as well: the screen layers come before the overlay among the stage's layers.
    EXPECT_EQ(stage->touchTargetAt(centreOf(back)), nullptr);
    QList<QQuickItem*> layers = stage->childItems();
    EXPECT_LT(layers.indexOf(core->layers.currentScreenContainer), layers.indexOf(core->layers.overlayContainer));
    // Siblings of equal z are painted in child order, so the index check above proves the overlay
    // is on top only together with this one.
    EXPECT_EQ(core->layers.currentScreenContainer->z(), core->layers.overlayContainer->z());
}

TEST_F(Dialogs, TouchWorksLikeTheMouse)
{
    int ok = 0;
    alertScreenBuild(*core, "Notice", [&] { ++ok; });
    settle();
    QPointingDevice* finger = QTest::createTouchDevice();
    const QPoint at = centreOf(dialogButton("alertScreen", "ok"));
    // The temporary event sequence is sent when it is destroyed at the end of the statement, so
    // the press has arrived before the next line looks at the button.
    QTest::touchEvent(&window, finger).press(0, at);
    EXPECT_TRUE(dialogButton("alertScreen", "ok/background/pressed")->isVisible());
    QTest::touchEvent(&window, finger).release(0, at);
    EXPECT_EQ(ok, 1);
}

TEST_F(Dialogs, ARebuildUnderAnAppearingDialogLeavesItWhole)
{
    errorScreenBuild(*core, Message::OnlineDatabaseLoadError);
    // After 50 ms the dialog is still appearing, so its opacity and scale are caught partway.
    advance(50);
    stage->setSize(QSizeF(600, 960)); // rebuilds the menu in place, stopping every tween
    // No time passes after the resize: the stopped tweens must leave their end values at once, or
    // the dialog would stay half faded and undersized.
    EXPECT_DOUBLE_EQ(core->layers.messagesContainer->opacity(), 1);
    EXPECT_DOUBLE_EQ(core->layers.messagesContainer->scale(), 1);
    EXPECT_DOUBLE_EQ(core->layers.overlayContainer->opacity(), 1);
    ASSERT_TRUE(core->dialogs.errorScreen);
    tap(dialogButton("errorScreen", "ok"));
    EXPECT_FALSE(core->dialogs.errorScreen);
}
