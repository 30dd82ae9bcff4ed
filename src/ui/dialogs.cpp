/*
 * Puts one error, warning or alert dialog at a time on the messages layer, over the dimming
 * overlay, and takes it away again. Each build first goes through clearForDialog, which empties
 * the layer and resets the state of all three kinds, then stores its callback, creates and fills
 * the dialog, and ends in present, which scales and fades it in. A button leads to the remove
 * function of its kind: closeDialog empties the layer, the state in core.dialogs is cleared, the
 * callback runs, and the overlay is asked to hide. dialogShown and uiOverlayHide read those same
 * pointers, so they must be cleared before the callback runs.
 */
#include "ui/dialogs.h"

#include "core/core.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/display_layers.h"
#include "ui/layout.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"
#include "ui/options_menu.h"
#include "ui/theme.h"
#include "ui/toast.h"

#include <cmath>
#include <utility>

namespace {

constexpr double appearScale = 0.8;
constexpr qint64 appearMs = 300;
constexpr double titleFadeWidth = 50;
constexpr double titleFadeHeight = 96;
constexpr double titleBlockWidth = 96;

// QML's Text.ElideRight.
constexpr int elideRight = 1;
// No dialog text is laid out beyond this many characters: more lines than any stage could show.
constexpr qsizetype informationBound = 5000;

enum class Kind { Error, Warning, Alert };

// A missing button is skipped, but a button that is there has to carry both background pieces. The
// normal one is shown and the pressed one hidden, so the button starts at rest.
void tintDialogButton(Core& core, QQuickItem* button, const QString& caption, Action action)
{
    if (!button)
        return;
    tint(child(button, u"background/normal"), themeColor(core, ThemeColour::DialogButton));
    tint(child(button, u"background/pressed"), themeColor(core, ThemeColour::Pressed));
    child(button, u"background/normal")->setVisible(true);
    child(button, u"background/pressed")->setVisible(false);
    showText(child(button, u"label"), Markup::plain(caption));
    buttonSet(core, button, std::move(action));
}

// Steps 2 to 5 of every build: the menu (not for errors), the loading screen and whatever the messages layer
// shows go; the overlay comes up.
void clearForDialog(Core& core, Kind kind)
{
    if (kind != Kind::Error)
        optionsMenuHide(core);
    // Asked before the removal below, because afterwards there is no loading screen left to tell a
    // failed operation from an ordinary error.
    const bool wasLoading = loadingScreenShown(core);
    // Removing the loading screen asks the overlay to hide, which retries the waiting notices: they keep waiting
    // for this dialog to close.
    const bool building = std::exchange(core.dialogs.dialogBuilding, true);
    loadingScreenRemove(core);
    // The earlier value is put back rather than false, so a build that runs inside another does
    // not end the outer one's mark too soon.
    core.dialogs.dialogBuilding = building;
    // An error over a loading operation is its failure: the screen it would have led to is not reached.
    if (kind == Kind::Error && wasLoading)
        changeScreenOperationEnded(core);
    // The toast's animation is stopped before removeChildren takes its item away.
    if (core.platform.tweens && core.dialogs.toast)
        core.platform.tweens->kill(core.dialogs.toast);
    removeChildren(core.layers.messagesContainer);
    core.dialogs.toast = nullptr;
    core.dialogs.errorScreen = nullptr;
    core.dialogs.warningScreen = nullptr;
    core.dialogs.alertScreen = nullptr;
    // A dialog replaced by another one is dropped without an answer: its callbacks are released
    // here and do not run. The builders must therefore store their own callbacks after this
    // function, not before it.
    core.dialogs.errorScreenCallBack = nullptr;
    core.dialogs.warningScreenCallBackOK = nullptr;
    core.dialogs.warningScreenCallBackCancel = nullptr;
    core.dialogs.alertScreenCallBack = nullptr;
    uiOverlayShow(core);
}

// A title wider than its field gets the full-title icon, which toasts it on touch, and a fade under the icon.
void setTitle(Core& core, QQuickItem* dialog, const QString& title)
{
    QQuickItem* label = child(dialog, u"label");
    QQuickItem* icon = child(dialog, u"show_full_label_icon");
    QQuickItem* fade = child(dialog, u"label_end");
    // A title is one line; the icon shows it whole when it is cut.
    const QString line = QString(title).replace(u'\n', u' ');
    showText(label, Markup::plain(line));
    // The implicit width is what the whole line would need. A line needing 420 in a field 300 wide
    // is cut; one needing exactly 300 is not.
    const bool cut = label && label->property("implicitWidth").toDouble() > label->width();
    if (icon)
        icon->setVisible(cut);
    if (fade)
        fade->setVisible(cut);
    if (!cut || !icon)
        return;
    // The cut title ends where the icon starts, fading out under the end piece.
    label->setWidth(icon->x() - label->x());
    icon->setProperty("frame", QStringLiteral("info"));
    QQuickItem* normal = child(icon, u"background/normal");
    tint(normal, themeColor(core, ThemeColour::ListRow));
    tint(child(icon, u"background/pressed"), themeColor(core, ThemeColour::Pressed));
    // The normal piece is visible but fully transparent, so the tint given above does not show
    // while the icon is at rest.
    if (normal) {
        normal->setVisible(true);
        normal->setOpacity(0);
    }
    if (QQuickItem* pressed = child(icon, u"background/pressed"))
        pressed->setVisible(false);
    if (fade) {
        fade->setProperty("color", themeColor(core, ThemeColour::DialogTitleFade));
        // The piece is 50 + 96 = 146 wide and ends where the icon begins: with the icon at x = 600
        // it starts at 454.
        fade->setWidth(titleFadeWidth + titleBlockWidth);
        fade->setHeight(titleFadeHeight);
        fade->setPosition({icon->x() - fade->width(), label->y()});
    }
    // Shown on touch rather than on release, so the whole title appears while the finger rests on it.
    const Markup whole = Markup::plain(line);
    // The release action is empty; only the touch-down handler does something. It holds its own
    // copy of the title, because it runs long after this function has returned.
    buttonSet(core, icon, {}, {.down = [&core, whole] { toastShow(core, whole); }});
}

// A text of any length leaves the dialog at its size and its buttons where they stand: the text shows as many
// lines as let the whole dialog fit the stage at its full width, the last one ending in an ellipsis. The whole
// text of a failed operation is in its error report.
void setInformation(Core& core, QQuickItem* dialog, const QString& text)
{
    QQuickItem* field = child(dialog, u"information");
    QQuickItem* frame = child(dialog, u"borderline");
    if (!field)
        return;
    showText(field, Markup::plain(text.left(informationBound)));
    // The count is that of the text just set, so it has to be read after showText. A frame, a
    // positive count and a positive stage width are needed for the arithmetic below; without them
    // the text stays as it is.
    const int lines = field->property("lineCount").toInt();
    if (!frame || lines <= 0 || stageWidth(core) <= 0)
        return;
    const double lineHeight = field->height() / lines;
    // What the frame needs besides the text, which stays the same however many lines are shown.
    const double around = frame->height() - field->height();
    // The stage height in the dialog's own units, once the frame is scaled to the full stage
    // width. On a 1080 by 1920 stage a frame 720 wide has 1920 * 720 / 1080 = 1280 units. With 400
    // of them around the text and lines of 40, (1280 - 400) / 40 gives 22 lines.
    const double designHeight = stageHeight(core) * frame->width() / stageWidth(core);
    // Rounded down so that no line is half outside, but at least one line is kept even when the
    // rest of the dialog already fills the stage.
    const int fit = std::max(1, static_cast<int>(std::floor((designHeight - around) / lineHeight)));
    if (lines > fit) {
        field->setProperty("maximumLineCount", fit);
        field->setProperty("elide", elideRight);
    }
}

void present(Core& core, QQuickItem* dialog)
{
    QQuickItem* layer = core.layers.messagesContainer;
    QQuickItem* frame = child(dialog, u"borderline");
    // The dialog is measured by its border frame, which may be offset inside the item. Without a
    // frame the whole item counts.
    const QRectF area
        = frame ? QRectF(frame->position(), frame->size()) : QRectF(0, 0, dialog->width(), dialog->height());
    const QSizeF size = resizeProportionalInside(area.width(), area.height(), stageWidth(core), stageHeight(core));
    // One factor serves both directions, as the resize is proportional. If a frame 720 wide
    // becomes 1080, the scale is 1.5; a frame starting at x = 20 then puts the dialog at -540 - 20
    // * 1.5 = -570, so the frame, not the item, is centred.
    const double scale = size.width() / area.width();
    dialog->setTransformOrigin(QQuickItem::TopLeft);
    dialog->setScale(scale);
    // Centred by its frame on the layer's origin, the stage centre.
    dialog->setPosition(
        {std::ceil(-size.width() / 2) - area.x() * scale, std::ceil(-size.height() / 2) - area.y() * scale});
    layer->setOpacity(0);
    layer->setPosition({std::ceil(stageWidth(core) / 2), std::ceil(stageHeight(core) / 2)});
    // The layer's top left corner lies on the stage centre and the dialog is centred on that
    // corner, so scaling the layer about it makes the dialog grow from its own middle, from 0.8 of
    // its size to the full size.
    layer->setTransformOrigin(QQuickItem::TopLeft);
    layer->setScale(appearScale);
    if (core.platform.tweens) {
        // An animation still running on the layer from an earlier dialog would work against the
        // two started here.
        core.platform.tweens->kill(layer);
        core.platform.tweens->to(layer, "opacity", 1, appearMs, Ease::ExpoOut);
        core.platform.tweens->to(layer, "scale", 1, appearMs, Ease::ExpoOut);
    } else {
        // Without tweens the layer must be given its end state directly, or it would stay
        // transparent at 0.8.
        layer->setOpacity(1);
        layer->setScale(1);
    }
}

// Common closing: nothing when the dialog was already replaced; otherwise the layer empties and the callback
// runs after the dialog is gone.
bool closeDialog(Core& core, QQuickItem* dialog)
{
    if (!dialog)
        return false;
    if (core.platform.tweens) {
        core.platform.tweens->kill(core.layers.messagesContainer);
        if (core.dialogs.toast)
            core.platform.tweens->kill(core.dialogs.toast);
    }
    // The buttons are taken out while the dialog's children can still be found by name. The list
    // covers the buttons of all three kinds.
    for (const char* name : {"ok", "cancel", "show_full_label_icon"})
        buttonRemove(core, child(dialog, QString::fromLatin1(name)));
    removeChildren(core.layers.messagesContainer);
    core.dialogs.toast = nullptr;
    // The dialog pointer and its callbacks are left to the caller, as this function does not know
    // which kind it closed.
    return true;
}

// A null QString counts as empty too, so an argument left at its default gets the fallback label.
QString orDefault(const Core& core, const QString& text, Label fallback)
{
    return text.isEmpty() ? labelOf(core, fallback) : text;
}

} // namespace

// A toast or the loading screen does not count as a dialog here, although uiOverlayHide also waits
// for the loading screen.
bool dialogShown(const Core& core)
{
    return core.dialogs.errorScreen || core.dialogs.warningScreen || core.dialogs.alertScreen;
}

void errorScreenBuild(Core& core, const QString& title, const QString& info, Action onClose, const QString& buttonLabel)
{
    consoleLine(core, QStringLiteral("Error screen: build"));
    clearForDialog(core, Kind::Error);
    // Stored only now, because clearForDialog resets every callback and would have wiped it.
    core.dialogs.errorScreenCallBack = std::move(onClose);
    QQuickItem* dialog = symbolCreate(
        core, QStringLiteral("ErrorScreen"), core.layers.messagesContainer, QStringLiteral("errorScreen"));
    if (!dialog)
        return;
    setTitle(core, dialog, orDefault(core, title, Label::Error));
    setInformation(core, dialog, orDefault(core, info, Label::UnknownError));
    tintDialogButton(
        core, child(dialog, u"ok"), orDefault(core, buttonLabel, Label::Ok), [&core] { errorScreenRemove(core); });
    // Set only once the dialog exists and is filled, so until then dialogShown answers false.
    core.dialogs.errorScreen = dialog;
    present(core, dialog);
}

void errorScreenBuild(Core& core, Message message, Action onClose, const QString& buttonLabel)
{
    const MessageText text = messageOf(core, message);
    errorScreenBuild(core, text.name, text.info, std::move(onClose), buttonLabel);
}

Action errorScreenFromButton(Core& core, Message message, Action onClose)
{
    // The callback is copied on each press rather than moved, so the same button can open the
    // notice again and again.
    return [&core, message, onClose] {
        consoleLine(core, QStringLiteral("Error screen: from button"));
        errorScreenBuild(core, message, onClose);
    };
}

void errorScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Error screen: remove"));
    QPointer<QQuickItem> dialog = core.dialogs.errorScreen;
    if (closeDialog(core, dialog)) {
        core.dialogs.errorScreen = nullptr;
        // The callback is taken out and the field emptied before it runs. It may open another
        // error dialog, which stores a callback of its own in this field; clearing afterwards
        // would lose that one.
        Action callback = std::move(core.dialogs.errorScreenCallBack);
        core.dialogs.errorScreenCallBack = nullptr;
        if (callback)
            callback();
        else
            errorScreenActionAfterRemove(core);
    }
    // Runs even when the dialog was already gone. If the callback has opened a new dialog,
    // uiOverlayHide finds its pointer set and leaves the overlay up.
    uiOverlayHide(core);
}

void errorScreenActionAfterRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Error screen: action after remove"));
    const Screen shown = core.navigation.currentScreen;
    // A failed demo login ends here whether or not a hook is set; the payment cases below do not
    // apply to it.
    if (shown == Screen::Login && core.login.loginMode == QLatin1String("demo")) {
        if (core.uiHooks.demoLoginFailed)
            core.uiHooks.demoLoginFailed();
        return;
    }
    // A created payment leads back from both the unpaid invoice and the transaction screen. A
    // fiscal print started from the transaction leads back only from the transaction screen. On
    // other screens closing the error changes nothing more.
    const bool paid = core.documents.payment.createdPayment;
    if ((shown == Screen::UnpaidInvoice && paid)
        || (shown == Screen::Transaction && (paid || core.fiscal.fiscalPrintFromTransaction)))
        actionBarBack(core);
}

void warningScreenBuild(Core& core, const WarningDialog& spec)
{
    consoleLine(core, QStringLiteral("Warning screen: build"));
    clearForDialog(core, Kind::Warning);
    // Both callbacks are copied, so the caller's description stays usable after the call.
    core.dialogs.warningScreenCallBackOK = spec.onOk;
    core.dialogs.warningScreenCallBackCancel = spec.onCancel;
    QQuickItem* dialog = symbolCreate(
        core, QStringLiteral("WarningScreen"), core.layers.messagesContainer, QStringLiteral("warningScreen"));
    if (!dialog)
        return;
    setTitle(core, dialog, spec.title);
    setInformation(core, dialog, spec.info);
    // Both buttons end in the same remove function and differ only in the value they pass, which
    // picks the callback.
    tintDialogButton(core, child(dialog, u"cancel"), spec.cancelLabel,
        [&core] { warningScreenRemove(core, WarningButton::Cancel); });
    tintDialogButton(
        core, child(dialog, u"ok"), spec.okLabel, [&core] { warningScreenRemove(core, WarningButton::Ok); });
    core.dialogs.warningScreen = dialog;
    present(core, dialog);
}

void warningScreenBuild(Core& core, Message message, Action onOk, Action onCancel)
{
    const MessageText text = messageOf(core, message);
    warningScreenBuild(core,
        {.title = text.name,
            .info = text.info,
            .cancelLabel = labelOf(core, Label::No),
            .okLabel = labelOf(core, Label::Yes),
            .onOk = std::move(onOk),
            .onCancel = std::move(onCancel)});
}

Action warningScreenFromButton(Core& core, Message message, Action onOk)
{
    // No cancel callback is passed, so "No" just closes the question.
    return [&core, message, onOk] {
        consoleLine(core, QStringLiteral("Warning screen: from button"));
        warningScreenBuild(core, message, onOk);
    };
}

void warningScreenRemove(Core& core, WarningButton pressed)
{
    consoleLine(core, QStringLiteral("Warning screen: remove"));
    QPointer<QQuickItem> dialog = core.dialogs.warningScreen;
    if (closeDialog(core, dialog)) {
        core.dialogs.warningScreen = nullptr;
        // Both callbacks are moved out before either runs, as the chosen one may open another
        // warning that fills these fields again. The one not chosen is released when this function
        // ends.
        Action ok = std::move(core.dialogs.warningScreenCallBackOK);
        Action cancel = std::move(core.dialogs.warningScreenCallBackCancel);
        core.dialogs.warningScreenCallBackOK = nullptr;
        core.dialogs.warningScreenCallBackCancel = nullptr;
        if (pressed == WarningButton::Ok && ok)
            ok();
        else if (pressed == WarningButton::Cancel && cancel)
            cancel();
    }
    uiOverlayHide(core);
}

// Unlike the error dialog, an empty text is shown as it is; only the button label has a fallback.
void alertScreenBuild(Core& core, const QString& info, Action onClose, const QString& buttonLabel)
{
    consoleLine(core, QStringLiteral("Alert screen: build"));
    clearForDialog(core, Kind::Alert);
    core.dialogs.alertScreenCallBack = std::move(onClose);
    QQuickItem* dialog = symbolCreate(
        core, QStringLiteral("AlertScreen"), core.layers.messagesContainer, QStringLiteral("alertScreen"));
    if (!dialog)
        return;
    setInformation(core, dialog, info);
    tintDialogButton(
        core, child(dialog, u"ok"), orDefault(core, buttonLabel, Label::Ok), [&core] { alertScreenRemove(core); });
    core.dialogs.alertScreen = dialog;
    present(core, dialog);
}

void alertScreenBuild(Core& core, Label label, Action onClose)
{
    alertScreenBuild(core, labelOf(core, label), std::move(onClose));
}

void alertScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Alert screen: remove"));
    QPointer<QQuickItem> dialog = core.dialogs.alertScreen;
    if (closeDialog(core, dialog)) {
        core.dialogs.alertScreen = nullptr;
        Action callback = std::move(core.dialogs.alertScreenCallBack);
        core.dialogs.alertScreenCallBack = nullptr;
        // Without a callback nothing follows; the after-close step belongs to error dialogs alone.
        if (callback)
            callback();
    }
    uiOverlayHide(core);
}

void warningScreenHide(Core& core)
{
    // The callbacks are cleared only if a warning was really shown, but the overlay is asked to
    // hide either way.
    if (closeDialog(core, core.dialogs.warningScreen)) {
        core.dialogs.warningScreen = nullptr;
        core.dialogs.warningScreenCallBackOK = nullptr;
        core.dialogs.warningScreenCallBackCancel = nullptr;
    }
    uiOverlayHide(core);
}
