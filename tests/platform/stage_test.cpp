/*
 * Sends simulated mouse input to a real window and records which callbacks the stage runs for the
 * items under the pointer. Each test builds its own items on the fixture's stage, registers touch,
 * drag or blocking behaviour, then compares the recorded events in order. The last test covers
 * looking up items by name and needs no input.
 */
#include "platform/display.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct StageFixture : ::testing::Test {
    QQuickWindow window;
    Stage* stage = nullptr;
    void SetUp() override
    {
        window.resize(400, 600);
        stage = new Stage(window.contentItem());
        stage->setSize(QSizeF(400, 600));
        window.show();
        // A failed assertion here keeps the test body from running, so no input is sent to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The rectangle is given in the parent's coordinates, which matters once boxes are nested.
    QQuickItem* box(QQuickItem* parent, QRectF rect) { return makeRectangle(parent, rect, Qt::red); }
};
} // namespace

TEST_F(StageFixture, TapActsOnReleaseOverTheTopmostElement)
{
    QQuickItem* below = box(stage, {0, 0, 200, 200});
    // Added later, this sibling lies on top. It spans 50 to 150 both ways, so (60, 60) hits both
    // boxes and (10, 10) just the lower one.
    QQuickItem* above = box(stage, {50, 50, 100, 100});
    QStringList events;
    stage->setTouch(below, {.press = [&] { events << "below-press"; }, .release = [&] { events << "below"; }});
    stage->setTouch(above,
        {.press = [&] { events << "above-press"; },
            .release = [&] { events << "above"; },
            .cancel = [&] { events << "above-cancel"; }});
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(events, (QStringList{"above-press", "above", "below-press", "below"}));

    events.clear();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(60, 60));
    // The release lands outside both boxes, so the press ends in a cancel and no tap is reported.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(300, 500));
    EXPECT_EQ(events, (QStringList{"above-press", "above-cancel"}));

    // Rolled off, the press ends at once; coming back over the element before lifting does not revive it.
    events.clear();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(&window, QPoint(100, 100));
    EXPECT_EQ(events, (QStringList{"above-press"}));
    // (100, 100) was still inside the upper box, but (170, 170) is past its edge at 150. That
    // point lies over the lower box, which still gets no press, because a press stays with the
    // element it started on.
    QTest::mouseMove(&window, QPoint(170, 170));
    EXPECT_EQ(events, (QStringList{"above-press", "above-cancel"}));
    QTest::mouseMove(&window, QPoint(60, 60));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(events, (QStringList{"above-press", "above-cancel"}));
}

TEST_F(StageFixture, BlockingLayerSwallowsTouchesAndHiddenOnesDoNot)
{
    QQuickItem* button = box(stage, {0, 0, 200, 200});
    int taps = 0;
    stage->setTouch(button, {.release = [&] { ++taps; }});
    QQuickItem* overlay = box(stage, {0, 0, 400, 600});
    // The overlay has no touch callbacks of its own; blocking alone keeps the tap from reaching
    // the button beneath it.
    stage->setBlocking(overlay, true);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(taps, 0);
    // The blocking flag stays set, so hiding the item is enough to let touches through again.
    overlay->setVisible(false);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(taps, 1);
}

TEST_F(StageFixture, MovingPressBecomesADragOfTheScrollingArea)
{
    QQuickItem* list = box(stage, {0, 0, 400, 600});
    QQuickItem* row = box(list, {0, 100, 400, 100});
    QStringList events;
    stage->setTouch(row,
        {.press = [&] { events << "press"; },
            .release = [&] { events << "tap"; },
            .cancel = [&] { events << "cancel"; }});
    QList<QPointF> moves;
    stage->setDrag(list,
        {.begin = [&](QPointF p) { events << QString("begin %1").arg(p.y()); },
            .move = [&](QPointF p) { moves << p; },
            .end = [&](QPointF p) { events << QString("end %1").arg(p.y()); }});
    // The press lands on the row, which lies inside the list. Once the pointer has moved, the row
    // is cancelled before the list's drag begins, so no tap follows. The drag begins at the
    // original 150, not at the point where the movement was noticed, so no distance is lost.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(50, 150));
    QTest::mouseMove(&window, QPoint(50, 120));
    QTest::mouseMove(&window, QPoint(50, 80));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(50, 80));
    EXPECT_EQ(events, (QStringList{"press", "cancel", "begin 150", "end 80"}));
    ASSERT_FALSE(moves.isEmpty());
    // The number of moves is left open; what counts is that the last one carries the final
    // position.
    EXPECT_EQ(moves.last().y(), 80);
}

TEST_F(StageFixture, NamedChildrenAreFoundByPath)
{
    QQuickItem* root = makeContainer(stage, "root");
    QQuickItem* background = makeContainer(root, "background");
    makeContainer(root, "normal");
    // Two items share this name, one directly under the root and one under the background. The
    // path has to be followed step by step, since a search for the last name alone could return
    // the wrong one.
    QQuickItem* normal = makeContainer(background, "normal");
    EXPECT_EQ(child(root, u"background/normal"), normal);
    EXPECT_EQ(child(root, u"missing"), nullptr);
}
