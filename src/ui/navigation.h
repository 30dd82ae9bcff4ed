// Going from screen to screen: the change with its slide, the back history and the rebuild in place.
#pragma once

#include "core/state/documents.h"
#include "core/state/navigation.h"
#include "core/tables/screens.h"
#include "core/tables/vat_parameters.h"
#include "ui/touch_controls.h"

#include <optional>

struct Core;

inline constexpr qint64 slideDurationMs = 700;

// Where a button leads; `orderType` and `currentVatParameter` are taken over only when given.
struct ScreenTarget {
    Screen nextScreen = Screen::Login;
    ChangeType type = ChangeType::Forward;
    std::optional<OrderType> orderType;
    std::optional<VatField> currentVatParameter;
};

// Sets the target and the change type and changes the screen. Ignored while a change slides, so a tap or a late
// answer during the slide cannot overwrite the running change's fields.
void changeScreenTo(Core& core, Screen next, ChangeType type);
// The change to `core.navigation.nextScreen` by `changeScreenType`; result handlers call it after storing their
// data. Does nothing while a change slides, or when the target is shown and the type is not none.
void changeScreen(Core& core);
// Rebuilds the shown screen in place (refresh, resize).
void changeScreenRebuild(Core& core);
// The release action of every button that leads to a screen.
void changeScreenButtonClick(Core& core, const ScreenTarget& target);
Action changeScreenAction(Core& core, ScreenTarget target);
// The operation that would have led to `nextScreen` failed or was cancelled: the pending target is dropped.
void changeScreenOperationEnded(Core& core);
// The end of the slide: removes the old screen and runs the checks that follow every change.
void changeScreenComplete(Core& core);

// The stage changed size: new ratio, layers back at rest, and the shown screen rebuilt, though never while an
// operation is loading (its end would cancel it) nor during a slide; then it is rebuilt once they are over.
void stageResized(Core& core);
// Runs a resize rebuild that was put off, once nothing is loading or sliding.
void stageResizeIfPending(Core& core);

// A delayed step of the shown screen, cancelled by the next screen change.
void delayedCall(Core& core, qint64 ms, std::function<void()> step);

// The welcome banner's fade-out.
void bannerHide(Core& core);
