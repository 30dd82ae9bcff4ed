// The self-fading message near the bottom of the stage.
#pragma once

#include "core/texts/labels.h"
#include "platform/markup.h"
#include "ui/touch_controls.h"

struct Core;

inline constexpr qint64 toastFadeInMs = 500;
inline constexpr qint64 toastStayMs = 2500;
inline constexpr qint64 toastFadeOutMs = 1000;
// Wider texts wrap at this design width.
inline constexpr double toastMaxLabelWidth = 780;

// Replaces any shown toast with a new one that fades in, stays and fades out by itself (4 s in all).
void toastShow(Core& core, const Markup& message);
void toastShow(Core& core, Label label);
// A button action that shows a fixed hint.
Action toastFromButton(Core& core, Markup message);
void toastHide(Core& core);
// Takes a shown toast away at once.
void toastRemove(Core& core);
