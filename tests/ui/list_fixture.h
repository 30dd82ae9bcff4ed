// A stage with a screen's content scaled to its width and a list container under a 150-high bar, on the virtual
// clock, for driving lists, pickers and fields by real input events.
#pragma once

#include "core/core.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/tween.h"
#include "test_clock.h"
#include "ui/display_layers.h"
#include "ui/lists/scrolling.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

// Members are destroyed in reverse order, so `core` goes before the platform, window, tweens and
// clock it was built on. Keep `clock` ahead of `tweens`, whose initialiser uses it.
struct ListFixture : ::testing::Test {
    Clock clock{Clock::Mode::Virtual, testStartsAt};
    Tweens tweens{clock};
    Symbols symbols;
    QQuickWindow window;
    // Points at the stage of the latest open(). A further open() makes a new one without deleting
    // this one, so a test that opens repeatedly deletes it itself.
    Stage* stage = nullptr;
    Platform platform;
    std::unique_ptr<Core> core;
    QQuickItem* content = nullptr;
    QStringList log;
    QStringList reports;

    void SetUp() override { open(360, 640); }

    // The order matters: the platform is filled before Core is built from it, the hooks are set
    // before the layers are built so that their lines are recorded, and the ratio is calculated
    // before the content is scaled by it.
    void open(int width, int height)
    {
        window.resize(width, height);
        stage = new Stage(window.contentItem());
        stage->setSize(QSizeF(width, height));
        platform.clock = &clock;
        platform.tweens = &tweens;
        platform.stage = stage;
        platform.symbols = &symbols;
        core = std::make_unique<Core>(platform, nullptr);
        core->hooks.addToConsole = [this](const QString& line) { log << line; };
        core->hooks.reportError = [this](const QString& line) { reports << line; };
        displayLayersBuild(*core);
        window.show();
        // A failure here leaves only open(). When a test body calls open() itself, the body
        // carries on after it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        stageCalculateUiRatio(*core);
        content = makeContainer(stage, "content");
        // The content keeps design units inside and is shrunk or enlarged as a whole. With a ratio
        // of 3, 1080 x 1920 units cover a window of 360 x 640.
        content->setScale(1 / core->navigation.uiProportionalRatio);
        // The default origin is the centre, which would move the scaled content away from the
        // window's corner.
        content->setTransformOrigin(QQuickItem::TopLeft);
        content->setSize({1080, height * core->navigation.uiProportionalRatio});
        core->navigation.currentScreenSubContainer = content;
        QQuickItem* list = makeContainer(content, "list");
        // A tap given as a design point has to add these 150 to the y within the list.
        list->setY(150);
        core->navigation.currentScrollContainer = list;
    }

    QQuickItem* list() const { return core->navigation.currentScrollContainer; }
    double ratio() const { return core->navigation.uiProportionalRatio; }
    // A design point of the content as a window point.
    QPoint at(double designX, double designY) const { return content->mapToScene(QPointF(designX, designY)).toPoint(); }
    QPoint centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // Time moves between press and release but not after it, so call settle() or advance the clock
    // for anything that the release starts.
    void tap(QPoint p)
    {
        QTest::mousePress(&window, Qt::LeftButton, {}, p);
        clock.advance(50);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, p);
    }
    // A finger drag in steps of one frame; `holdMs` waits before lifting.
    void drag(QPoint from, QPoint to, int steps = 10, qint64 frameMs = 16, qint64 holdMs = 0)
    {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i) {
            clock.advance(frameMs);
            // Multiplying before dividing keeps rounding from adding up, and the last step lands
            // exactly on `to`. From y 500 to 300 in 10 steps the moves go to 480, 460 and so on,
            // 16 ms apart.
            QTest::mouseMove(&window, from + (to - from) * i / steps);
        }
        clock.advance(holdMs);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    }
    // These three leave the clock alone, for gestures that a test takes apart.
    void press(QPoint p) { QTest::mousePress(&window, Qt::LeftButton, {}, p); }
    void move(QPoint p) { QTest::mouseMove(&window, p); }
    void release(QPoint p) { QTest::mouseRelease(&window, Qt::LeftButton, {}, p); }
    void settle(qint64 ms = 8000) { clock.advance(ms); }
    // Types text key by key into the focused field, as a keyboard does.
    void typeKeys(const QString& text)
    {
        for (QChar c : text) {
            // Qt's codes for digits and Latin letters equal their upper-case character codes, so
            // 'a' gives Key_A. Other characters, Cyrillic included, get Key_unknown and arrive
            // through the event's text.
            const auto key = c.isDigit() || (c.unicode() >= 'a' && c.unicode() <= 'z')
                ? static_cast<Qt::Key>(c.toUpper().unicode())
                : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, &window, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &window, key, QString(c), Qt::NoModifier);
        }
    }

    QImage shot() { return window.grabWindow(); }
    // The text of the toast on show, or empty.
    QString toast() const
    {
        QQuickItem* shown = core->dialogs.toast;
        return shown ? Markup::raw(child(shown, u"label")->property("text").toString()).plainText() : QString();
    }
};

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}
// The ISO format drops milliseconds, so two unequal times can print alike.
inline void PrintTo(const QDateTime& time, std::ostream* out)
{
    *out << time.toString(Qt::ISODate).toStdString();
}
