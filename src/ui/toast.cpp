/*
 * Shows one short message at a time and lets it run its own course. `toastShow` clears the
 * previous toast, builds and places the new one and fades it in; the end of that fade calls
 * `toastHide`, which waits, fades it out and removes it. `core.dialogs.toast` records the current
 * toast, and the delayed steps check it so that one left over from a replaced toast does nothing.
 */
#include "ui/toast.h"

#include "core/core.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "ui/console.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/theme.h"

#include <cmath>

namespace {
// Text.Wrap (at word boundaries, else anywhere) and Text.NoWrap of QML's wrap modes; Text.ElideRight.
constexpr int wrapAnywhere = 4;
constexpr int noWrap = 0;
constexpr int elideRight = 1;
// However long the message, the box holds this many lines at most, the last one ending in an ellipsis; no more of
// the text than could fill them is laid out.
constexpr int toastMaxLines = 10;
constexpr qsizetype toastTextBound = 2000;

// True only while `toast` is still the current one and still sits in the messages layer. The
// delayed steps ask this before they touch it.
bool toastInLayer(const Core& core, const QQuickItem* toast)
{
    return toast && core.dialogs.toast == toast && toast->parentItem() == core.layers.messagesContainer;
}
} // namespace

void toastShow(Core& core, const Markup& message)
{
    consoleLine(core, QStringLiteral("Toast: show"));
    QQuickItem* layer = core.layers.messagesContainer;
    if (!layer)
        return;
    toastRemove(core);
    // Over a dialog the layer keeps the dialog's zoom; alone it shows the toast as it is, even after a dialog
    // closed halfway through its zoom.
    if (!core.dialogs.errorScreen && !core.dialogs.warningScreen && !core.dialogs.alertScreen) {
        // The running zoom has to stop first, or its next step would overwrite the opacity and
        // scale set below.
        if (core.platform.tweens)
            core.platform.tweens->kill(layer);
        layer->setOpacity(1);
        layer->setScale(1);
    }
    QQuickItem* toast = symbolCreate(core, QStringLiteral("Toast"), layer, QStringLiteral("toast"));
    if (!toast)
        return;
    toast->setOpacity(0);
    QQuickItem* label = child(toast, u"label");
    if (label) {
        const Markup shown = message.cut(toastTextBound);
        // The first pass is laid out without wrapping to learn the text's natural width. A label
        // 500 wide stays as it is; one of 900 is narrowed to 780 and laid out again with wrapping
        // and the line limit.
        label->setProperty("wrapMode", noWrap);
        showText(label, shown);
        if (label->width() > toastMaxLabelWidth) {
            label->setWidth(toastMaxLabelWidth);
            label->setProperty("wrapMode", wrapAnywhere);
            label->setProperty("maximumLineCount", toastMaxLines);
            label->setProperty("elide", elideRight);
            showText(label, shown);
        }
    }
    QQuickItem* frame = child(toast, u"borderline");
    const double frameWidth = frame ? frame->width() : toast->width();
    const double frameHeight = frame ? frame->height() : toast->height();
    const QSizeF size = resizeProportionalInside(frameWidth, frameHeight, stageWidth(core), stageHeight(core));
    // Scaling from the top left keeps that corner in place, so the position below can be worked
    // out from the scaled height alone.
    toast->setTransformOrigin(QQuickItem::TopLeft);
    toast->setScale(size.width() / frameWidth);
    const double w = stageWidth(core);
    const double h = stageHeight(core);
    // The layer's origin goes to the middle of the stage and the toast is placed relative to it.
    // On a 1080 by 1920 stage with the layer unscaled, the layer is at 540, 960 and a toast 200
    // high at -540, 760, so it starts at the left edge and ends at 960 + 760 + 200 = 1920, the
    // bottom.
    layer->setPosition({std::ceil(w / 2), std::ceil(h / 2)});
    toast->setPosition({std::ceil(-w / 2), std::ceil(h / 2 - size.height())});
    core.dialogs.toast = toast;
    if (core.platform.tweens)
        core.platform.tweens->to(toast, "opacity", 1, toastFadeInMs, Ease::QuadOut, [&core] { toastHide(core); });
    else
        toast->setOpacity(1);
}

void toastShow(Core& core, Label label)
{
    toastShow(core, Markup::plain(labelOf(core, label)));
}

Action toastFromButton(Core& core, Markup message)
{
    // The message is copied into the action, but `core` is held by reference and must outlive it.
    return [&core, message] {
        consoleLine(core, QStringLiteral("Toast: from button"));
        toastShow(core, message);
    };
}

void toastHide(Core& core)
{
    consoleLine(core, QStringLiteral("Toast: hide"));
    QPointer<QQuickItem> toast = core.dialogs.toast.data();
    if (!toastInLayer(core, toast) || !core.platform.tweens)
        return;
    toast->setOpacity(1);
    core.platform.tweens->kill(toast);
    Core* c = &core;
    delayedCall(core, toastStayMs, [c, toast] {
        // The toast may have been replaced or removed during the wait, so it is checked again here
        // and once more after the fade.
        if (!toastInLayer(*c, toast))
            return;
        c->platform.tweens->to(toast, "opacity", 0, toastFadeOutMs, Ease::QuadOut, [c, toast] {
            if (toastInLayer(*c, toast)) {
                removeItem(toast);
                c->dialogs.toast = nullptr;
            }
        });
    });
}

void toastRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Toast: remove"));
    if (QQuickItem* toast = core.dialogs.toast) {
        if (core.platform.tweens)
            core.platform.tweens->kill(toast);
        removeItem(toast);
    }
    core.dialogs.toast = nullptr;
}
