/*
 * Moves a virtual clock by hand to test timers, the calendar date and property animations without
 * waiting in real time. Timers and tweens are set up first, and their callbacks then run while the
 * clock is advanced. A timer lives as long as its handle, so the tests keep the handles in local
 * variables.
 */
#include "platform/clock.h"
#include "platform/tween.h"

#include <QObject>
#include <gtest/gtest.h>

TEST(Clock, TimersFireInTimeOrderAndDieWithTheirHandle)
{
    Clock clock(Clock::Mode::Virtual);
    QStringList fired;
    auto late = clock.after(300, [&] { fired << "late"; });
    auto early = clock.after(100, [&] { fired << "early"; });
    auto repeat = clock.every(120, [&] { fired << QString::number(clock.elapsedMs()); });
    {
        // The handle dies at the closing brace, before any time passes, so the callback due at 50
        // must not run.
        auto cancelled = clock.after(50, [&] { fired << "cancelled"; });
    }
    // At 250 the timer due at 300 is still waiting. The repeating one records 120 and 240, so
    // callbacks see their own due time and not the end of the advance.
    clock.advance(250);
    EXPECT_EQ(fired, (QStringList{"early", "120", "240"}));
    // Left alive, it would be due at 360, and at 350 the wait reported below would be 10 instead
    // of -1.
    repeat.reset();
    clock.advance(100);
    EXPECT_EQ(fired.last(), "late");
    EXPECT_FALSE(late.active());
    EXPECT_EQ(clock.msUntilNextTimer(), -1);
}

TEST(Clock, LongWaitWithoutFramesJumpsStraightToTheTimer)
{
    Clock clock(Clock::Mode::Virtual);
    int polls = 0;
    auto poll = clock.every(180000, [&] { ++polls; });
    // The third poll falls exactly on the end of the advance and still counts.
    clock.advance(540000);
    EXPECT_EQ(polls, 3);
}

TEST(Clock, VirtualWallTimeFollowsElapsedTime)
{
    Clock clock(Clock::Mode::Virtual);
    clock.setNow(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 0)));
    clock.advance(120000);
    EXPECT_EQ(clock.today(), QDate(2026, 1, 6));
}

TEST(Tweens, ReachTheTargetOnTheClockAndRunTheirCompletionOnce)
{
    Clock clock(Clock::Mode::Virtual);
    Tweens tweens(clock);
    QObject target;
    target.setProperty("x", 0.0);
    int done = 0;
    tweens.to(&target, "x", 100, 700, Ease::ExpoInOut, [&] { ++done; });
    clock.advance(350);
    const double halfway = target.property("x").toDouble();
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 90);
    // This reaches 750, past the 700 duration, so the value has to stop at its target.
    clock.advance(400);
    EXPECT_DOUBLE_EQ(target.property("x").toDouble(), 100);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tweens.running());

    tweens.to(&target, "x", 0, 300, Ease::Linear, [&] { ++done; });
    // Killed before time moves, the tween neither changes the value nor runs its completion, so
    // the count stays at 1.
    tweens.kill(&target);
    clock.advance(500);
    EXPECT_DOUBLE_EQ(target.property("x").toDouble(), 100);
    EXPECT_EQ(done, 1);
}

TEST(Tweens, EasingsStartAtZeroAndEndAtOne)
{
    for (Ease ease : {Ease::Linear, Ease::QuadOut, Ease::QuintOut, Ease::ExpoOut, Ease::ExpoInOut, Ease::BackOut}) {
        EXPECT_DOUBLE_EQ(easeValue(ease, 0), 0);
        EXPECT_DOUBLE_EQ(easeValue(ease, 1), 1);
    }
    EXPECT_GT(easeValue(Ease::BackOut, 0.8), 1.0); // overshoots before settling
}
