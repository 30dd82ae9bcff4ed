/*
 * Scales and places screens on the stage, and keeps the focused text field above the soft
 * keyboard. Focusing a field records its height on the stage and starts a repeating timer, which
 * reads the keyboard's top edge and lifts the screen when the field lies below it. The timer
 * handle in `core.inputs` also tells whether the keyboard is being followed, so closing the
 * keyboard must happen before focus-out drops it. The note screen is passed to its own hook
 * instead of being lifted here.
 */
#include "ui/layout.h"

#include "core/core.h"
#include "platform/display.h"
#include "ui/console.h"
#include "ui/nativetext/native_text.h"
#include "ui/theme.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>
#include <QQuickWindow>
#include <cmath>
#include <functional>
#include <memory>

namespace {
constexpr qint64 keyboardFollowIntervalMs = 500;
constexpr double underlineGapAboveKeyboard = 50;

QQuickItem* underline(QQuickItem* field, const char* part)
{
    QQuickItem* line = child(field, u"line");
    return line ? child(line, QString::fromLatin1(part)) : nullptr;
}

// Zero stands for no keyboard, which is also what a platform without an input method gives.
double keyboardTopNow()
{
    const QRectF area = QGuiApplication::inputMethod() ? QGuiApplication::inputMethod()->keyboardRectangle() : QRectF();
    return area.isEmpty() ? 0 : area.top();
}
} // namespace

// Height follows from the width already rounded up: 1080 by 1920 fitted to a width of 720 gives
// 720 by 1280. The original height must not be zero.
QSizeF resizeToWidth(double w1, double h1, double w)
{
    const double width = std::ceil(w);
    return {width, std::ceil(width / (w1 / h1))};
}

QSizeF resizeProportionalInside(double w1, double h1, double w, double h)
{
    const double a = w1 / h1;
    double width = 0;
    double height = 0;
    // Each branch first fills the side with room to spare, then falls back to the other side when
    // the result overflows. For 1080 by 1920 in a box of 1000 by 1000, the width 1000 would need a
    // height of about 1778, so the height becomes 1000 and the width 562.5, rounded up to 563.
    if (w / h > a) {
        width = w;
        height = w / a;
        if (height > h) {
            height = h;
            width = h * a;
        }
    } else {
        height = h;
        width = h * a;
        if (width > w) {
            width = w;
            height = w / a;
        }
    }
    return {std::ceil(width), std::ceil(height)};
}

void scaleToStageWidth(Core& core, QQuickItem* content, double designWidth, double designHeight)
{
    consoleLine(core, QStringLiteral("Resize: to width"));
    if (!content)
        return;
    const QSizeF size = resizeToWidth(designWidth, designHeight, stageWidth(core));
    // Scaling from the top left corner keeps the item's own position as its visible corner; the
    // default centre origin would shift it.
    content->setTransformOrigin(QQuickItem::TopLeft);
    content->setScale(size.width() / designWidth);
}

void scaleInsideStage(Core& core, QQuickItem* element, double designWidth, double designHeight)
{
    consoleLine(core, QStringLiteral("Resize: proportional inside"));
    if (!element)
        return;
    const QSizeF size = resizeProportionalInside(designWidth, designHeight, stageWidth(core), stageHeight(core));
    element->setTransformOrigin(QQuickItem::TopLeft);
    element->setScale(size.width() / designWidth);
}

// Sets where a screen stands before its slide. The container's position is the middle of the
// screen, so on a stage 1000 wide a forward change starts at 1500, just past the right edge, a
// backward change at -500, just past the left, and other changes at 500.
void screenContainersSetPosition(Core& core, ContainerAlign align)
{
    consoleLine(core, QStringLiteral("Screen containers: set position"));
    QQuickItem* container = core.layers.currentScreenContainer;
    if (!container)
        return;
    const double w = stageWidth(core);
    const double h = stageHeight(core);
    double x = std::ceil(w / 2);
    if (core.navigation.changeScreenType == ChangeType::Forward)
        x = std::ceil(1.5 * w);
    else if (core.navigation.changeScreenType == ChangeType::Backward)
        x = -std::ceil(w / 2);
    container->setPosition({x, std::ceil(h / 2)});
    QQuickItem* content = core.navigation.currentScreenSubContainer;
    if (!content)
        return;
    if (align == ContainerAlign::ToStage) {
        content->setPosition({-std::ceil(w / 2), -std::ceil(h / 2)});
    } else {
        // Position ignores scale, so the visible size is worked out first: content of 1080 by 600
        // at scale 0.5 goes to (-270, -150), which centres it on the container.
        const double scaledWidth = content->width() * content->scale();
        const double scaledHeight = content->height() * content->scale();
        content->setPosition({-std::ceil(scaledWidth / 2), -std::ceil(scaledHeight / 2)});
    }
}

void textFieldFocusIn(Core& core, QQuickItem* field)
{
    consoleLine(core, QStringLiteral("Text field: focus in"));
    // The note screen keeps its underline and field position untouched, but its timer is still
    // started below.
    if (field && core.navigation.currentScreen != Screen::Note) {
        if (QQuickItem* active = underline(field, "active"))
            active->setVisible(true);
        if (QQuickItem* normal = underline(field, "normal"))
            normal->setVisible(false);
        QQuickItem* line = child(field, u"line");
        // Measured at focus, not at every tick, so lifting the screen does not change the height
        // that the lift is worked out from.
        core.inputs.currentTextFieldGlobalY = stagePosition(line ? line : field).y();
    }
    // A running timer is kept when focus comes again, such as when the keyboard's own signal
    // follows the focus signal.
    if (!core.inputs.positionToSoftKeyboardTimer && core.platform.clock) {
        Core* c = &core;
        auto timer = std::make_shared<TimerHandle>(core.platform.clock->every(
            keyboardFollowIntervalMs, [c] { textFieldPositionToSoftKeyboard(*c, keyboardTopNow()); }));
        core.inputs.positionToSoftKeyboardTimer = timer;
    }
}

void textFieldFocusOut(Core& core, QQuickItem* field)
{
    consoleLine(core, QStringLiteral("Text field: focus out"));
    if (field && core.navigation.currentScreen != Screen::Note) {
        if (QQuickItem* active = underline(field, "active"))
            active->setVisible(false);
        if (QQuickItem* normal = underline(field, "normal"))
            normal->setVisible(true);
    }
    core.inputs.positionToSoftKeyboardTimer.reset();
}

// Wraps the focus handlers already set on the input, so the caller's own must be assigned before
// this call; later assignments would replace the wrappers. A keyboard handler set earlier is
// replaced, not chained. The field is held weakly and may be gone when a handler runs, which the
// focus functions accept.
void nativeTextFollowKeyboard(Core& core, NativeText* input, QQuickItem* field, bool closesWithFocus)
{
    if (!input)
        return;
    Core* c = &core;
    const QPointer<QQuickItem> host(field);
    // Each handler copies what it needs before it acts: closing the input replaces the handlers while they run.
    input->onFocusIn = [c, host, own = std::move(input->onFocusIn)] {
        Core& core = *c;
        const QPointer<QQuickItem> field = host;
        const std::function<void()> ownStep = own;
        if (ownStep)
            ownStep();
        textFieldFocusIn(core, field);
    };
    input->onFocusOut = [c, host, closesWithFocus, own = std::move(input->onFocusOut)] {
        Core& core = *c;
        const QPointer<QQuickItem> field = host;
        const std::function<void()> ownStep = own;
        // The keyboard's closing step needs the follow timer that the focus-out drops, so it runs first.
        if (closesWithFocus)
            softKeyboardDeactivate(core);
        textFieldFocusOut(core, field);
        if (ownStep)
            ownStep();
    };
    input->onSoftKeyboard = [c, host](bool shown) {
        Core& core = *c;
        const QPointer<QQuickItem> field = host;
        if (shown)
            textFieldFocusIn(core, field);
        else
            softKeyboardDeactivate(core);
    };
}

void textFieldPositionToSoftKeyboard(Core& core, double keyboardTop)
{
    consoleLine(core, QStringLiteral("Text field: position to soft keyboard"));
    // Stored even when it is zero, so a hidden keyboard is recorded although nothing is moved.
    core.inputs.softKeyboardY = keyboardTop;
    if (keyboardTop <= 0)
        return;
    if (core.navigation.currentScreen == Screen::Note) {
        if (core.uiHooks.noteFollowKeyboard)
            core.uiHooks.noteFollowKeyboard(keyboardTop);
        return;
    }
    QQuickItem* container = core.layers.currentScreenContainer;
    if (!container)
        return;
    const double ratio = core.navigation.uiProportionalRatio;
    const double fieldY = core.inputs.currentTextFieldGlobalY;
    // The gap is divided by the ratio to bring it into stage units. With the field at 900, the
    // keyboard at 700 and a ratio of 2, d = 200 + 25 = 225.
    const double d = fieldY - keyboardTop + underlineGapAboveKeyboard / ratio;
    const bool login = core.navigation.currentScreen == Screen::Login;
    QQuickItem* bar = core.navigation.currentActionBar;
    if (fieldY > keyboardTop) {
        // Counted from the stage's centre, not from the current position, so repeated ticks give
        // the same place instead of adding up. On a stage 1200 high, d = 225 puts the container at
        // 375, and the bar moves the opposite way by 225 * 2 = 450.
        container->setY(std::ceil(stageHeight(core) / 2 - d));
        if (!login && bar)
            bar->setY(d * ratio);
    } else {
        container->setY(std::ceil(stageHeight(core) / 2));
        if (!login && bar)
            bar->setY(0);
    }
}

void softKeyboardDeactivate(Core& core)
{
    consoleLine(core, QStringLiteral("Soft keyboadrd: deactivate"));
    // Without a timer nothing is being followed, so a second call changes neither position nor
    // focus.
    if (!core.inputs.positionToSoftKeyboardTimer)
        return;
    // Dropped before the inputs are closed: if closing them fires a focus-out handler that calls
    // this function again, the check above ends that inner call.
    core.inputs.positionToSoftKeyboardTimer.reset();
    if (QQuickItem* container = core.layers.currentScreenContainer)
        container->setY(std::ceil(stageHeight(core) / 2));
    if (core.navigation.currentScreen != Screen::Login) {
        if (core.navigation.currentActionBar)
            core.navigation.currentActionBar->setY(0);
        if (core.uiHooks.closeNativeInputs)
            core.uiHooks.closeNativeInputs();
        // Zero tells the note's hook that the keyboard is gone, as the follow function returns
        // before the hook when the keyboard's top is zero.
        if (core.navigation.currentScreen == Screen::Note && core.uiHooks.noteFollowKeyboard)
            core.uiHooks.noteFollowKeyboard(0);
    }
    // The stage is a focus scope: focusing it alone would hand the focus straight back to the field inside it.
    if (Stage* stage = core.platform.stage) {
        QQuickWindow* window = stage->window();
        if (QQuickItem* focused = window ? window->activeFocusItem() : nullptr; focused && focused != stage)
            focused->setFocus(false);
        stage->forceActiveFocus();
    }
}

NativeText* nativeTextCreate(Core& core, QQuickItem* parent, bool multiline)
{
    // The platform's symbols must be set by now, since they are dereferenced here. The input does
    // not follow the keyboard until nativeTextFollowKeyboard is called on it.
    auto* input = new NativeText(*core.platform.symbols, parent, multiline);
    input->setObjectName(QStringLiteral("nativeText"));
    input->setFontFamily(QStringLiteral("Roboto"));
    input->setFontSize(42);
    input->setColor(themeColor(core, ThemeColour::NativeInputText));
    input->setAutoCorrect(false);
    return input;
}
