/*
 * Shows a small overlay with frame rate, frame time and memory figures while `core.user.stats` is
 * on. `statsScreenSet` compares that flag with the overlay's visibility and acts only when they
 * differ, so repeated calls change nothing. Showing places the overlay, hooks up its tap and
 * starts a per-frame callback; hiding undoes the tap and the callback but keeps the item for the
 * next showing. A tap runs `statsScreenRemove`, which clears the flag, stores it and comes back
 * through `statsScreenSet` to hide.
 */
#include "server/stats_monitor.h"

#include "core/core.h"
#include "platform/display.h"
#include "platform/memory_use.h"
#include "server/diagnostic_log.h"
#include "server/settings_store.h"
#include "ui/theme.h"

#include <QVariantList>
#include <cmath>

namespace {

constexpr qint64 refreshMs = 500;
constexpr int graphSamples = 50;
constexpr double graphTopFps = 60;
constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

// Counts frames on the application's clock and redraws the figures twice a second.
void startMeasuring(Core& core, QQuickItem* monitor)
{
    if (!core.platform.clock)
        return;
    struct Counter {
        qint64 since = -1;
        int frames = 0;
        QVariantList samples;
    };
    // Shared ownership keeps the counts alive between frames, after this function has returned.
    auto counter = std::make_shared<Counter>();
    // Becomes null when the item is destroyed, so a late frame callback returns instead of
    // touching it.
    QPointer<QQuickItem> shown(monitor);
    core.dialogs.statsScreenFrames = core.platform.clock->onFrame([counter, shown](qint64 now) {
        if (!shown)
            return;
        if (counter->since < 0)
            counter->since = now;
        ++counter->frames;
        const qint64 elapsed = now - counter->since;
        // Figures cover the time really elapsed, not a fixed 500 ms: 15 frames in 500 ms give 30
        // FPS, stored as the graph sample 0.5. Rates above 60 are capped at 1 in the graph, but
        // the label shows them in full.
        if (elapsed < refreshMs)
            return;
        const double fps = counter->frames * 1000.0 / static_cast<double>(elapsed);
        counter->since = now;
        counter->frames = 0;
        counter->samples.append(qBound(0.0, fps / graphTopFps, 1.0));
        while (counter->samples.size() > graphSamples)
            counter->samples.removeFirst();
        shown->setProperty("samples", counter->samples);
        setPlainText(child(shown, u"label"),
            QStringLiteral("FPS %1\nFrame %2 ms\nMemory %3 MB\nPeak %4 MB")
                .arg(fps, 0, 'f', 1)
                .arg(fps > 0 ? 1000.0 / fps : 0.0, 0, 'f', 1)
                .arg(static_cast<double>(memoryInUseBytes()) / bytesPerMegabyte, 0, 'f', 1)
                .arg(static_cast<double>(memoryPeakBytes()) / bytesPerMegabyte, 0, 'f', 1));
    });
}

// Bottom right, scaled by a whole factor of the stage's height, but never wider than the stage: a narrow stage
// takes the largest whole factor that fits, and one narrower than the monitor itself a fraction.
void place(Core& core, QQuickItem* monitor)
{
    // A stage 1080 high gives 2.16, rounded up to 3. If a monitor 200 wide then sits on a stage
    // 500 wide, 2.5 fits and the scale drops to 2; on a stage 150 wide it is 0.75.
    const double byHeight = std::ceil(stageHeight(core) * 0.2 / 100);
    const double fits = monitor->width() > 0 ? stageWidth(core) / monitor->width() : byHeight;
    const double scale = std::min(byHeight, fits >= 1 ? std::floor(fits) : fits);
    // The position below assumes scaling from the top left corner; another origin would shift the
    // monitor out of its corner.
    monitor->setTransformOrigin(QQuickItem::TopLeft);
    monitor->setScale(scale);
    monitor->setPosition({stageWidth(core) - monitor->width() * scale, stageHeight(core) - monitor->height() * scale});
}

} // namespace

void statsScreenSet(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Stats screen: set"));
    QQuickItem* layer = core.layers.debugContainer;
    if (!layer)
        return;
    if (!core.dialogs.statsScreen) {
        if (!core.user.stats)
            return;
        core.dialogs.statsScreen
            = symbolCreate(core, QStringLiteral("StatsScreen"), layer, QStringLiteral("statsScreen"));
        if (!core.dialogs.statsScreen)
            return;
        // Starts hidden so that the first call takes the showing branch below.
        core.dialogs.statsScreen->setVisible(false);
    }
    QQuickItem* monitor = core.dialogs.statsScreen;
    if (core.user.stats && !monitor->isVisible()) {
        // Placement is worked out only here, at each showing.
        place(core, monitor);
        monitor->setVisible(true);
        if (core.platform.stage)
            core.platform.stage->setTouch(
                monitor, {.press = {}, .release = [&core] { statsScreenRemove(core); }, .cancel = {}});
        startMeasuring(core, monitor);
    } else if (!core.user.stats && monitor->isVisible()) {
        if (core.platform.stage)
            core.platform.stage->clearTouch(monitor);
        core.dialogs.statsScreenFrames.reset();
        monitor->setVisible(false);
    }
}

void statsScreenRemove(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Stats screen: remove"));
    // Must precede both calls below: `statsScreenSet` hides only when the flag is already off.
    core.user.stats = false;
    sharedObjectSet(core);
    statsScreenSet(core);
    if (core.navigation.currentScreen == Screen::User && core.hooks.changeScreen) {
        core.navigation.nextScreen = Screen::User;
        core.navigation.changeScreenType = ChangeType::None;
        core.hooks.changeScreen();
    }
}
