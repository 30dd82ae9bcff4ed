/*
 * Checks the two size-fitting helpers, the shift of the screen when the soft keyboard would cover
 * a field, and the touch check boxes and radio buttons. The keyboard tests give a field position
 * and a keyboard top, then read the y of the screen container and of the action bar. One test sets
 * that state by hand, the other lets a focused NativeText set it. The box tests send mouse events
 * to the window and compare the callbacks with the state the boxes hold afterwards.
 */
#include "ui/layout.h"
#include "ui/loading_screen.h"
#include "ui/nativetext/native_text.h"
#include "ui/theme.h"
#include "ui/touch_controls.h"
#include "ui_fixture.h"

using namespace uitest;

TEST(Layout, FittingHelpers)
{
    EXPECT_EQ(resizeToWidth(1080, 1500, 720), QSizeF(720, 1000));
    // Both sides round up, and the height follows from the rounded width: 360.4 becomes 361, and
    // 1500 * 361 / 1080 = 501.4 becomes 502. The unrounded width would give 501.
    EXPECT_EQ(resizeToWidth(1080, 1500, 360.4), QSizeF(361, 502));
    struct Case {
        double w1, h1, w, h;
        QSizeF fitted;
    };
    // The smaller of the two side ratios decides. For 1080x500 in 1440x400 the ratios are 1.33 and
    // 0.8, so 0.8 gives 864x400. In the last case 100 * 200 / 300 = 66.7 is expected as 67.
    for (const Case& c : std::vector<Case>{
             {1080, 1920, 540, 960, {540, 960}},
             {1080, 1080, 540, 960, {540, 540}},
             {1080, 500, 1440, 400, {864, 400}},
             {100, 300, 1000, 200, {67, 200}},
         })
        EXPECT_EQ(resizeProportionalInside(c.w1, c.h1, c.w, c.h), c.fitted) << c.w1 << "x" << c.h1;
}

namespace {
struct Keyboard : UiFixture { };
} // namespace

TEST_F(Keyboard, ScreenMovesUpOverTheKeyboardAndTheBarStaysOnTop)
{
    stage->setSize(QSizeF(1080, 1920));
    walk({Screen::Menu, Screen::User});
    // Set by hand because no field takes the focus here; the last check expects the deactivation
    // to have emptied it.
    core->inputs.positionToSoftKeyboardTimer = std::make_shared<int>(0);
    core->inputs.currentTextFieldGlobalY = 1200;
    textFieldPositionToSoftKeyboard(*core, 1000);
    // The screen rests at 960, half the stage height. The field lies 200 below the keyboard's top
    // and gets 50 more as a gap, so the screen rises by 250 to 710. The bar moves down by the same
    // 250, which cancels the rise.
    EXPECT_EQ(core->layers.currentScreenContainer->y(), 710);
    EXPECT_EQ(core->navigation.currentActionBar->y(), 250);

    core->inputs.currentTextFieldGlobalY = 900; // above the keyboard: no shift
    textFieldPositionToSoftKeyboard(*core, 1000);
    // Back from 710 to 960: each call works out the position afresh and does not add to the last
    // shift.
    EXPECT_EQ(core->layers.currentScreenContainer->y(), 960);
    EXPECT_EQ(core->navigation.currentActionBar->y(), 0);

    // Raised once more, so that the deactivation has a shift to undo.
    core->inputs.currentTextFieldGlobalY = 1200;
    textFieldPositionToSoftKeyboard(*core, 1000);
    softKeyboardDeactivate(*core);
    EXPECT_EQ(core->layers.currentScreenContainer->y(), 960);
    EXPECT_EQ(core->navigation.currentActionBar->y(), 0);
    EXPECT_FALSE(core->inputs.positionToSoftKeyboardTimer);
}

TEST_F(Keyboard, ATypedFieldFollowsTheKeyboardAndItsClosingPutsTheScreenBack)
{
    stage->setSize(QSizeF(1080, 1920));
    walk({Screen::Menu, Screen::User});
    int closed = 0;
    core->uiHooks.closeNativeInputs = [&] { ++closed; };
    QQuickItem* entry = symbolCreate(*core, QStringLiteral("Details"), core->navigation.currentScreenSubContainer);
    QQuickItem* field = child(entry, u"textfield");
    QQuickItem* active = child(child(field, u"line"), u"active");

    // `closesWithFocus` is the quantity and pay inputs' case: losing the focus closes them as the keyboard does.
    for (const bool closesWithFocus : {false, true}) {
        auto* input = new NativeText(symbols, field);
        int ownFocusIns = 0;
        // Assigned before the follow is attached, so the count shows that attaching it keeps a
        // handler already there.
        input->onFocusIn = [&] { ++ownFocusIns; };
        nativeTextFollowKeyboard(*core, input, field, closesWithFocus);
        input->assignFocus();
        EXPECT_EQ(ownFocusIns, 1) << "the input's own handler still runs";
        EXPECT_TRUE(active->isVisible());
        ASSERT_TRUE(core->inputs.positionToSoftKeyboardTimer) << "focus starts the keyboard follow";
        // Kept for the second round below, when the screen is back at rest and the field at the
        // same height.
        const double underlineY = core->inputs.currentTextFieldGlobalY;
        textFieldPositionToSoftKeyboard(*core, underlineY - 100);
        EXPECT_LT(core->layers.currentScreenContainer->y(), 960) << "the screen rose above the keyboard";

        input->onSoftKeyboard(false);
        EXPECT_EQ(core->layers.currentScreenContainer->y(), 960);
        EXPECT_EQ(core->navigation.currentActionBar->y(), 0);
        EXPECT_FALSE(core->inputs.positionToSoftKeyboardTimer);
        EXPECT_EQ(closed, 1) << "the keyboard's closing closes the number inputs";

        input->assignFocus();
        ASSERT_TRUE(core->inputs.positionToSoftKeyboardTimer);
        textFieldPositionToSoftKeyboard(*core, underlineY - 100);
        input->removeFocus();
        EXPECT_FALSE(active->isVisible());
        EXPECT_FALSE(core->inputs.positionToSoftKeyboardTimer);
        // The keyboard's closing has already counted one; losing the focus adds a second only when
        // closesWithFocus is set.
        EXPECT_EQ(closed, closesWithFocus ? 2 : 1) << closesWithFocus;
        if (closesWithFocus) {
            EXPECT_EQ(core->layers.currentScreenContainer->y(), 960);
        }
        delete input;
        // The counter outlives the loop pass, so it restarts for the expected values to hold in
        // the next one.
        closed = 0;
    }
}

namespace {
struct StateBoxes : UiFixture {
    QQuickItem* box(const QString& symbol, double x)
    {
        QQuickItem* b = symbolCreate(*core, symbol, core->layers.debugContainer);
        b->setPosition({x, 300});
        stateBoxSet(b, false);
        return b;
    }
};
} // namespace

TEST_F(StateBoxes, CheckboxFlipsOnReleaseOverItAndKeepsItsStateWhenReleasedElsewhere)
{
    QQuickItem* check = box("Checkbox", 50);
    std::vector<bool> reported;
    checkboxSet(*core, check, [&](bool on) { reported.push_back(on); });
    QTest::mousePress(&window, Qt::LeftButton, {}, centreOf(check));
    // This point is far from the box at (50, 300). The release must neither flip the box nor call
    // the handler, so `reported` holds just the two taps that follow.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(500, 900));
    EXPECT_FALSE(stateBoxSelected(check));
    tap(check);
    EXPECT_TRUE(stateBoxSelected(check));
    tap(check);
    EXPECT_FALSE(stateBoxSelected(check));
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(StateBoxes, AChosenRadioButtonCannotBeUnchosenAndChoosingAnotherLeavesOnlyIt)
{
    QList<QQuickItem*> radios{box("RadioButton", 50), box("RadioButton", 250)};
    int chosen = 0;
    for (QQuickItem* radio : radios)
        radioButtonSet(*core, radio, [&, radio] {
            // `radio` is captured by value because the handler runs after the loop variable is
            // gone. The handler itself clears the other buttons, through the list it passes on.
            ++chosen;
            radioButtonsChoose(*core, radios, radio);
        });
    tap(radios[0]);
    tap(radios[0]);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(stateBoxSelected(radios[0]));
    tap(radios[1]);
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(stateBoxSelected(radios[0]));
    EXPECT_TRUE(stateBoxSelected(radios[1]));
}
