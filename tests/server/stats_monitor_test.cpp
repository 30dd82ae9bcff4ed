// The performance monitor over the real screen framework: shown by the setting, measuring, and off by a tap.
#include "server/stats_monitor.h"
#include "ui/ui_fixture.h"

#include <QTemporaryDir>

namespace {

struct StatsMonitor : uitest::UiFixture {
    QTemporaryDir dir;
};

TEST_F(StatsMonitor, ShowsWhileTheSettingIsOnAndATapTurnsItOff)
{
    platform.dataDir = dir.path();
    core->login.username = QStringLiteral("ivan");
    statsScreenSet(*core);
    EXPECT_FALSE(core->dialogs.statsScreen) << "not made while the setting is off";

    core->user.stats = true;
    statsScreenSet(*core);
    QQuickItem* monitor = core->dialogs.statsScreen;
    ASSERT_TRUE(monitor);
    EXPECT_EQ(monitor->parentItem(), core->layers.debugContainer.data());
    EXPECT_TRUE(monitor->isVisible());
    // In the stage's bottom right corner and wholly inside it, at the stage's own size and at narrower ones.
    for (const QSizeF size : {QSizeF(540, 960), QSizeF(1080, 1920), QSizeF(400, 960), QSizeF(200, 400)}) {
        SCOPED_TRACE(size.width());
        core->user.stats = false;
        statsScreenSet(*core);
        stage->setSize(size);
        core->user.stats = true;
        statsScreenSet(*core);
        const QRectF shown = monitor->mapRectToItem(stage, QRectF(0, 0, monitor->width(), monitor->height()));
        EXPECT_NEAR(shown.right(), size.width(), 0.5);
        EXPECT_NEAR(shown.bottom(), size.height(), 0.5);
        EXPECT_GE(shown.left(), 0);
        EXPECT_GE(monitor->scale(), size.width() >= 300 ? 1 : 0.5);
    }
    stage->setSize({540, 960});
    advance(1200);
    EXPECT_TRUE(child(monitor, u"label")->property("text").toString().startsWith(QStringLiteral("FPS")));

    tap(monitor);
    EXPECT_FALSE(core->user.stats);
    EXPECT_FALSE(monitor->isVisible());
    EXPECT_EQ(core->dialogs.statsScreen.data(), monitor) << "kept for the run";
}

} // namespace
