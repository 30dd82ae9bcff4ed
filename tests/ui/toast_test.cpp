/*
 * Checks how long a toast lives, what replaces or removes it, and how its text is drawn and sized.
 * Each test starts on the menu screen, calls toastShow on the core and, where timing matters,
 * moves the virtual clock by hand, so no test waits for real time to pass. Results are read from
 * the drawn items, reached through the pointer the core holds to the toast on show.
 */
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/toast.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {
struct Toast : UiFixture {
    void SetUp() override
    {
        // The base set-up has to run first because it creates the core that walk() uses. walk()
        // also settles for 5000 ms, so the screen slide is over before a test starts timing.
        UiFixture::SetUp();
        walk({Screen::Menu});
    }
    // Read afresh from the core on each call, since the end of a fade or a screen change clears
    // the pointer. Tests that read it after time has passed assert it first.
    QQuickItem* toast() const { return core->dialogs.toast; }
    QQuickItem* label() const { return child(toast(), u"label"); }
};
} // namespace

TEST_F(Toast, FadesInStaysAndFadesOutInFourSeconds)
{
    toastShow(*core, Markup::plain("Please select an option!"));
    ASSERT_TRUE(toast());
    EXPECT_EQ(toast()->opacity(), 0);
    advance(500);
    EXPECT_DOUBLE_EQ(toast()->opacity(), 1);
    advance(2500);
    ASSERT_TRUE(toast());
    EXPECT_DOUBLE_EQ(toast()->opacity(), 1);
    advance(500);
    ASSERT_TRUE(toast());
    EXPECT_LT(toast()->opacity(), 1);
    advance(550);
    EXPECT_FALSE(toast());
    EXPECT_TRUE(core->layers.messagesContainer->childItems().isEmpty());
}

TEST_F(Toast, ASecondToastReplacesTheFirstAndGetsItsOwnTime)
{
    toastShow(*core, Markup::plain("First"));
    advance(3000);
    toastShow(*core, Markup::plain("Second"));
    EXPECT_EQ(shownPlain(label()), "Second");
    // This is 3000 + 3900 = 6900 ms after the first toast, well past its own end near 4000, so a
    // timer left over from it would have removed the second by now.
    advance(3900);
    ASSERT_TRUE(toast());
    EXPECT_EQ(shownPlain(label()), "Second");
    advance(200);
    EXPECT_FALSE(toast());
}

TEST_F(Toast, AScreenChangeTakesItAwayAtOnce)
{
    toastShow(*core, Markup::plain("Hint"));
    advance(600);
    changeScreenTo(*core, Screen::User, ChangeType::Forward);
    EXPECT_FALSE(toast());
}

TEST_F(Toast, DataIsShownAsTextNeverAsMarkup)
{
    // Names and notes from the server or the agent: angle brackets and ampersands stay visible.
    const QStringList values = {"<b>Bold & Co</b>", "A&amp;B", "Tom <tom@x.bg>", "5 < 7 > 3"};
    for (const QString& value : values) {
        // The value is appended as a plain string, so "A&amp;B" must come back with all seven
        // characters and not as "A&B".
        toastShow(*core, Markup::plain(labelText(Label::Client, core->user.language) + ": ") + value);
        EXPECT_EQ(shownPlain(label()), labelText(Label::Client, core->user.language) + ": " + value);
    }
}

TEST_F(Toast, ShortTextsStayOnOneLineAndLongOnesWrapAt780)
{
    toastShow(*core, Markup::plain("Short"));
    const double oneLine = label()->height();
    EXPECT_LT(label()->width(), toastMaxLabelWidth);
    EXPECT_EQ(child(toast(), u"background")->width(), label()->width() + 100);

    toastShow(
        *core, Markup::plain(QString("A rather long hint that cannot fit on one line of the toast. ").repeated(3)));
    EXPECT_EQ(label()->width(), toastMaxLabelWidth);
    EXPECT_GT(label()->height(), 2 * oneLine);
    EXPECT_EQ(child(toast(), u"background")->height(), label()->height() + 43);
    // Its bottom sits on the stage's bottom edge.
    const QPointF bottom = toast()->mapToScene(QPointF(0, toast()->height()));
    EXPECT_NEAR(bottom.y(), 960, 1);
}

// A text of any length wraps inside the box, even a name without a single blank, up to a bound of lines.
TEST_F(Toast, AnyTextStaysInsideItsBoxUpToABoundOfLines)
{
    for (const QString& text : {QString(10'000, u'Ш'), QString("word ").repeated(2'000), QString(200'000, u'x')}) {
        SCOPED_TRACE(text.size());
        toastShow(*core, Markup::plain(QStringLiteral("Company: ") + text));
        EXPECT_EQ(label()->width(), toastMaxLabelWidth);
        EXPECT_LE(label()->property("paintedWidth").toDouble(), toastMaxLabelWidth + 0.5);
        EXPECT_GT(label()->property("lineCount").toInt(), 2);
        EXPECT_LE(label()->property("lineCount").toInt(), 10);
        EXPECT_TRUE(label()->property("truncated").toBool());
        EXPECT_EQ(child(toast(), u"background")->height(), label()->height() + 43);
        const QRectF shown = toast()->mapRectToScene(QRectF(0, 0, toast()->width(), toast()->height()));
        // The box stands on the bottom edge and grows upwards, so the bound on lines is what keeps
        // its top inside the window.
        EXPECT_GE(shown.top(), 0);
        EXPECT_NEAR(shown.bottom(), 960, 1);
        EXPECT_NEAR(shown.width(), 540, 1) << "the box keeps its full width";
    }
}

TEST_F(Toast, AToastAfterADialogClosedMidZoomIsFullyShown)
{
    alertScreenBuild(*core, "Notice");
    advance(100);
    alertScreenRemove(*core);
    toastShow(*core, Markup::plain("Hint"));
    advance(600);
    // The toast is drawn in the container that dialogs use, so a zoom stopped after 100 ms must
    // not leave that container faded or shrunk.
    EXPECT_DOUBLE_EQ(core->layers.messagesContainer->opacity(), 1);
    EXPECT_DOUBLE_EQ(core->layers.messagesContainer->scale(), 1);
}
