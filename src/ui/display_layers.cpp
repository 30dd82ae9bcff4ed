/*
 * Builds the stack of layers that screens, dialogs and menus are placed on, and looks after the
 * screen background, the dimming overlay and the hardware keys. displayLayersBuild comes first,
 * since the overlay functions find their layer in core.layers and do nothing without it. The
 * overlay is a single named rectangle: uiOverlaySet draws it, uiOverlayShow fits it to the stage
 * and fades its layer in, and uiOverlayHide fades it out once core.dialogs holds no dialog or
 * loading screen. The layer's visibility is also the state that appKeyDown asks about.
 */
#include "ui/display_layers.h"

#include "core/core.h"
#include "platform/tween.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/navigation.h"
#include "ui/options_menu.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <cmath>

namespace {
constexpr qint64 overlayFadeMs = 300;
const QString overlayName = QStringLiteral("overlay");
const QString backgroundName = QStringLiteral("background");

// Looks at direct children only and returns the first match, so builders remove the old item
// before adding one of the same name.
QQuickItem* namedChild(QQuickItem* parent, const QString& name)
{
    if (!parent)
        return nullptr;
    for (QQuickItem* c : parent->childItems())
        if (c->objectName() == name)
            return c;
    return nullptr;
}
} // namespace

void displayLayersBuild(Core& core)
{
    Stage* stage = core.platform.stage;
    if (!stage)
        return;
    LayerState& layers = core.layers;
    layers.backgroundContainer = makeContainer(stage, QStringLiteral("backgroundContainer"));
    layers.screenContainer1 = makeContainer(stage, QStringLiteral("screenContainer1"));
    layers.screenContainer2 = makeContainer(stage, QStringLiteral("screenContainer2"));
    layers.overlayContainer = makeContainer(stage, QStringLiteral("overlayContainer"));
    layers.loadingContainer = makeContainer(stage, QStringLiteral("loadingContainer"));
    layers.messagesContainer = makeContainer(stage, QStringLiteral("messagesContainer"));
    layers.optionsMenuContainer = makeContainer(stage, QStringLiteral("optionsMenuContainer"));
    layers.debugContainer = makeContainer(stage, QStringLiteral("debugContainer"));
    layers.overlayContainer->setVisible(false);
    layers.overlayContainer->setOpacity(0);
    layers.optionsMenuContainer->setOpacity(0);
    layers.currentScreenContainer = layers.screenContainer1;
    layers.oldScreenContainer = layers.screenContainer2;

    // The handlers keep a bare pointer, so the Core has to outlive their use by the stage.
    Core* c = &core;
    stage->onResized = [c](QSizeF) { stageResized(*c); };
    // A key that appKeyDown does not consume is marked as ignored, which lets Qt pass it on to its
    // default handling.
    stage->onKey = [c](HardwareKey key, QKeyEvent* event) {
        if (!appKeyDown(*c, key) && event)
            event->ignore();
    };
    stageResized(core);
    uiOverlaySet(core);
}

void uiBackgroundBuild(Core& core, QQuickItem* container)
{
    consoleLine(core, QStringLiteral("UI: background build"));
    if (!container)
        return;
    removeItem(namedChild(container, backgroundName));
    const double w = stageWidth(core);
    const double h = stageHeight(core);
    // The rectangle is centred on the container's origin: on a 1080 by 1920 stage it starts at
    // (-540, -960). It covers the stage only if that origin stands at the stage centre.
    QQuickItem* background = makeRectangle(container, QRectF(-std::ceil(w / 2), -std::ceil(h / 2), w, h),
        themeColor(core, ThemeColour::ScreenBackground), backgroundName);
    // Below the default z of 0, so it is drawn behind its siblings even though it may be added
    // after them.
    background->setZ(-1);
}

void uiBackgroundRemove(Core& core, QQuickItem* container)
{
    consoleLine(core, QStringLiteral("UI: background remove"));
    removeItem(namedChild(container, backgroundName));
}

void uiOverlaySet(Core& core)
{
    consoleLine(core, QStringLiteral("UI: overlay set"));
    QQuickItem* layer = core.layers.overlayContainer;
    if (!layer)
        return;
    removeItem(namedChild(layer, overlayName));
    QColor colour = themeColor(core, ThemeColour::Overlay);
    // The theme's dimming sits in the rectangle's alpha, while the fade works on the layer's
    // opacity. The two multiply: an alpha of 0.5 at layer opacity 0.4 dims by 0.2. The fade can
    // therefore run from 0 to 1 in any theme.
    colour.setAlphaF(overlayOpacity(currentTheme(core)));
    QQuickItem* overlay = makeRectangle(layer, QRectF(0, 0, stageWidth(core), stageHeight(core)), colour, overlayName);
    // Touches under a dialog or the loading screen never reach the screen.
    if (core.platform.stage)
        core.platform.stage->setBlocking(overlay, true);
}

void uiOverlayShow(Core& core)
{
    QQuickItem* layer = core.layers.overlayContainer;
    if (!layer)
        return;
    // Fitted on each showing, as the stage size may have changed since the rectangle was drawn.
    layer->setPosition({0, 0});
    if (QQuickItem* overlay = namedChild(layer, overlayName))
        overlay->setSize({stageWidth(core), stageHeight(core)});
    // Visible before the fade starts, so uiOverlayVisible answers true at once.
    layer->setVisible(true);
    if (core.platform.tweens)
        core.platform.tweens->to(layer, "opacity", 1, overlayFadeMs, Ease::ExpoOut);
    else
        layer->setOpacity(1);
}

void uiOverlayHide(Core& core)
{
    consoleLine(core, QStringLiteral("UI: overlay hide"));
    const DialogState& dialogs = core.dialogs;
    QQuickItem* layer = core.layers.overlayContainer;
    if (layer && !dialogs.loadingScreen && !dialogs.errorScreen && !dialogs.warningScreen && !dialogs.alertScreen) {
        // The fade ends after this function has returned, so the closure watches the layer instead
        // of trusting a bare pointer.
        QPointer<QQuickItem> guard(layer);
        auto hidden = [guard] {
            if (guard) {
                guard->setVisible(false);
                guard->setOpacity(0);
            }
        };
        // With tweens the layer stays visible until the fade is over, and until then
        // uiOverlayVisible still answers true. A layer already hidden needs no fade and is just
        // reset.
        if (core.platform.tweens && layer->isVisible()) {
            core.platform.tweens->kill(layer);
            core.platform.tweens->to(layer, "opacity", 0, overlayFadeMs, Ease::ExpoOut, hidden);
        } else {
            hidden();
        }
    }
    if (core.uiHooks.showPendingNotifications)
        core.uiHooks.showPendingNotifications();
}

bool uiOverlayVisible(const Core& core)
{
    return core.layers.overlayContainer && core.layers.overlayContainer->isVisible();
}

bool appKeyDown(Core& core, HardwareKey key)
{
    consoleLine(core, QStringLiteral("Application: key down"));
    if (key != HardwareKey::Back && key != HardwareKey::Menu)
        return false;
    // On the login screen the keys keep the system's own meaning.
    if (core.navigation.currentScreen == Screen::Login)
        return false;
    if (key == HardwareKey::Menu) {
        consoleLine(core, QStringLiteral("Application: key down - menu buttont"));
        // The key does nothing during a slide or under the overlay. Every path for Menu returns
        // false, even when the options menu was opened or closed.
        if (core.navigation.screenChanging || uiOverlayVisible(core))
            return false;
        if (optionsMenuOpen(core))
            optionsMenuHide(core);
        else
            optionsMenuMainMenuBuild(core);
        return false;
    }
    consoleLine(core, QStringLiteral("Application: key down - back buttont"));
    // Back during a slide is swallowed: its default would leave the application.
    if (core.navigation.screenChanging)
        return true;
    // An open options menu is closed first, and the screen is left only by a further press. Under
    // the overlay Back does nothing but is still consumed, so it does not close a dialog.
    if (optionsMenuOpen(core))
        optionsMenuHide(core);
    else if (!uiOverlayVisible(core))
        actionBarBack(core);
    return true;
}
