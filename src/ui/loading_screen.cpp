/*
 * Puts up, animates and takes down the panel shown while an operation runs. loadingScreenBuild
 * makes the panel and tweens its layer in; the end of that tween calls loadingScreenBuildComplete,
 * which starts the operation when asked to and sets the plane flying. dialogs.loadingScreen tells
 * whether the panel is up, and a build that finds it set reuses the panel. loadingScreenRemove
 * stops the tweens before the panel goes and lets a waiting resize run last.
 */
#include "ui/loading_screen.h"

#include "core/core.h"
#include "core/state/constants.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "ui/console.h"
#include "ui/display_layers.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/theme.h"

#include <cmath>

namespace {
constexpr double appearScale = 0.8;
constexpr qint64 planeStepMs = 1000;
constexpr int planeFirstFrame = 1;
// The frames at which the plane's legs end. Each leg takes planeStepMs, so a round from frame 1
// through 59, 119 and 179 to 239 lasts 4 s.
constexpr int planeSteps[] = {59, 119, 179, 239};

// Also runs on a panel already up, from a repeated build or the late Cancel, so it sets both looks
// each time and does not count on the earlier state.
void setButtonMode(Core& core, QQuickItem* panel, bool canCancel)
{
    QQuickItem* withButton = child(panel, u"background/with_button");
    QQuickItem* withoutButton = child(panel, u"background/without_button");
    QQuickItem* cancel = child(panel, u"cancel");
    if (withButton)
        withButton->setVisible(canCancel);
    if (withoutButton)
        withoutButton->setVisible(!canCancel);
    if (!cancel)
        return;
    cancel->setVisible(canCancel);
    if (canCancel) {
        tint(child(cancel, u"background/normal"), themeColor(core, ThemeColour::DialogButton));
        tint(child(cancel, u"background/pressed"), themeColor(core, ThemeColour::Pressed));
        // Puts the button back to its unpressed look, whatever state a reused panel left it in.
        child(cancel, u"background/normal")->setVisible(true);
        child(cancel, u"background/pressed")->setVisible(false);
        showText(child(cancel, u"label"), Markup::plain(labelOf(core, Label::Cancel)));
        buttonSet(core, cancel, [&core] { loadingScreenCancel(core); });
    } else {
        buttonRemove(core, cancel);
    }
}

// A booking's panel has no Cancel, so that the agent waits for its answer; one that has waited this long gets it, so
// that a lost answer cannot hold the agent for the whole idle timeout. Its resend carries the same token.
constexpr qint64 lateCancelMs = 60000;

void armLateCancel(Core& core, bool canCancel)
{
    // The earlier wait is let go before the tests, so a build that allows Cancel, or one that is
    // not for a booking, keeps none.
    core.dialogs.loadingLateCancel.reset();
    const bool booking = requestTokenPending(core.documents, core.dataControls, core.link.currentDataControl);
    if (canCancel || !booking || !core.platform.clock)
        return;
    core.dialogs.loadingLateCancel = core.platform.clock->after(lateCancelMs, [&core] {
        // The panel is looked up when the time is over; if it has gone, nothing happens.
        if (QQuickItem* panel = core.dialogs.loadingScreen) {
            consoleLine(core, QStringLiteral("Loading screen: cancel after a long wait"));
            setButtonMode(core, panel, true);
        }
    });
}

// Flies one leg and lets its end callback call the next, so step runs from 0 to 3 and 4 starts a
// new round. The QPointer turns null when the plane is destroyed, which ends the chain.
void planeStep(Core& core, QPointer<QQuickItem> plane, std::size_t step)
{
    if (!plane || !core.platform.tweens)
        return;
    if (step >= std::size(planeSteps)) {
        // loadingScreenAnimationStart does nothing while the plane counts as tweening, so the
        // finished round is cleared first; otherwise the flight could end after one round.
        core.platform.tweens->kill(plane);
        loadingScreenAnimationStart(core);
        return;
    }
    // The plane flies until the panel goes: its tweens never bring the display to rest.
    core.platform.tweens->to(
        plane, "currentFrame", planeSteps[step], planeStepMs, Ease::QuadOut,
        [&core, plane, step] { planeStep(core, plane, step + 1); }, Lasting::Endless);
}
} // namespace

bool loadingScreenShown(const Core& core)
{
    return !core.dialogs.loadingScreen.isNull();
}

void loadingScreenBuild(Core& core, bool loadingData, bool canCancel)
{
    consoleLine(core, QStringLiteral("Loading screen: build"));
    if (QQuickItem* panel = core.dialogs.loadingScreen) {
        // An answer's handler sends the next operation while the panel is up: no second appearing.
        setButtonMode(core, panel, canCancel);
        armLateCancel(core, canCancel);
        // Called directly, so the next operation starts without waiting for a tween.
        loadingScreenBuildComplete(core, loadingData);
        return;
    }
    QQuickItem* layer = core.layers.loadingContainer;
    if (!layer)
        return;
    uiOverlayShow(core);
    QQuickItem* panel = symbolCreate(core, QStringLiteral("LoadingScreen"), layer, QStringLiteral("loadingScreen"));
    if (!panel)
        return;
    if (QQuickItem* plane = child(panel, u"plane"))
        plane->setProperty("currentFrame", planeFirstFrame);
    setButtonMode(core, panel, canCancel);
    armLateCancel(core, canCancel);
    // The panel is drawn around its origin on the full design, so it keeps its size relative to the stage.
    const QSizeF size = resizeProportionalInside(
        AppConstants::uiMainWidth, AppConstants::uiMainHeight, stageWidth(core), stageHeight(core));
    panel->setTransformOrigin(QQuickItem::TopLeft);
    // One factor serves both directions: a design fitted at half its width gives a scale of 0.5.
    panel->setScale(size.width() / AppConstants::uiMainWidth);
    // Set before the appearing ends, because loadingScreenAnimationStart finds the plane through
    // it.
    core.dialogs.loadingScreen = panel;
    layer->setOpacity(0);
    // The layer's origin goes to the middle of the stage, so the panel grows from its centre.
    // Rounding up keeps it on whole pixels: a stage 1081 wide gives 541.
    layer->setPosition({std::ceil(stageWidth(core) / 2), std::ceil(stageHeight(core) / 2)});
    layer->setTransformOrigin(QQuickItem::TopLeft);
    layer->setScale(appearScale);
    // Without tweens the panel shows at once, and the operation starts before this function
    // returns.
    if (!core.platform.tweens) {
        layer->setOpacity(1);
        layer->setScale(1);
        loadingScreenBuildComplete(core, loadingData);
        return;
    }
    core.platform.tweens->to(layer, "opacity", 1, loadingAppearMs, Ease::ExpoOut);
    // Only the scale tween carries the callback; on both, the operation would start twice.
    core.platform.tweens->to(layer, "scale", 1, loadingAppearMs, Ease::ExpoOut,
        [&core, loadingData] { loadingScreenBuildComplete(core, loadingData); });
}

void loadingScreenBuildComplete(Core& core, bool loadingData)
{
    consoleLine(core, QStringLiteral("Loading screen: build complete"));
    if (loadingData && core.uiHooks.accountConfigCheck)
        core.uiHooks.accountConfigCheck();
    loadingScreenAnimationStart(core);
}

void loadingScreenAnimationStart(Core& core)
{
    consoleLine(core, QStringLiteral("Loading screen: animation start"));
    QPointer<QQuickItem> plane = child(core.dialogs.loadingScreen, u"plane");
    // A reused panel comes through here with its plane in flight; the isTweening test lets it fly
    // on, where a restart would jump back to the first frame and begin a second chain.
    if (!plane || !core.platform.tweens || core.platform.tweens->isTweening(plane))
        return;
    plane->setProperty("currentFrame", planeFirstFrame);
    planeStep(core, plane, 0);
}

void loadingScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Loading screen: remove"));
    core.dialogs.loadingLateCancel.reset();
    // Runs on every removal, even with no panel up.
    if (core.uiHooks.cancelPendingOperation)
        core.uiHooks.cancelPendingOperation();
    if (QQuickItem* panel = core.dialogs.loadingScreen) {
        if (core.platform.tweens) {
            if (QQuickItem* plane = child(panel, u"plane"))
                core.platform.tweens->kill(plane);
            // A removal during the 300 ms of appearing stops the layer's tweens here, so their end
            // does not start the operation after all.
            core.platform.tweens->kill(core.layers.loadingContainer);
        }
        if (QQuickItem* plane = child(panel, u"plane"))
            plane->setProperty("currentFrame", planeFirstFrame);
        buttonRemove(core, child(panel, u"cancel"));
        removeItem(panel);
        // Cleared before the overlay and resize calls below, so that loadingScreenShown already
        // answers false to them.
        core.dialogs.loadingScreen = nullptr;
    }
    uiOverlayHide(core);
    // A resize that arrived while the operation loaded rebuilds the screen only now that it is over.
    stageResizeIfPending(core);
}

void loadingScreenCancel(Core& core)
{
    // Removing the panel also cancels the pending operation, so navigation hears of the end only
    // after both are done.
    loadingScreenRemove(core);
    changeScreenOperationEnded(core);
}
