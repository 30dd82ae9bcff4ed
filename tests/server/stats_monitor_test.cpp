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
    advance(1200);
    EXPECT_TRUE(child(monitor, u"label")->property("text").toString().startsWith(QStringLiteral("FPS")));

    tap(monitor);
    EXPECT_FALSE(core->user.stats);
    EXPECT_FALSE(monitor->isVisible());
    EXPECT_EQ(core->dialogs.statsScreen.data(), monitor) << "kept for the run";
}

} // namespace
