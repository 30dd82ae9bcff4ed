// Sizing and placing a screen's 1080-wide design on the stage, and following the soft keyboard.
#pragma once

#include <QQuickItem>
#include <QSizeF>

struct Core;
class NativeText;

// [ceil(w), ceil(ceil(w) / (w1 / h1))]: a w1 x h1 design scaled to width w.
QSizeF resizeToWidth(double w1, double h1, double w);
// The largest size of aspect w1 : h1 inside w x h, both rounded up.
QSizeF resizeProportionalInside(double w1, double h1, double w, double h);

enum class ContainerAlign { ToStage, ToContainer };

// Puts the current screen container at the start of its slide and its content at the stage's top left
// (`ToStage`) or centred on the container (`ToContainer`).
void screenContainersSetPosition(Core& core, ContainerAlign align);

// Scales a design-sized element to the stage width (screens) or into the stage (dialogs, menus, toasts).
void scaleToStageWidth(Core& core, QQuickItem* content, double designWidth, double designHeight);
void scaleInsideStage(Core& core, QQuickItem* element, double designWidth, double designHeight);

// A native input in the style of the drawn fields (Roboto at 42 in the theme's input colour, no auto-correction),
// named "nativeText" so that its screen finds it again.
NativeText* nativeTextCreate(Core& core, QQuickItem* parent, bool multiline = false);

// A text field of a drawn screen got or lost the focus (login fields, quantity and pay inputs): its underline
// and the timer that keeps it above the soft keyboard. `field` is the drawn input field with its `line`.
void textFieldFocusIn(Core& core, QQuickItem* field);
void textFieldFocusOut(Core& core, QQuickItem* field);
// Gives a native input over a drawn field the behaviour of every typed field, around the input's own focus
// handlers: focus in and the keyboard opening mark the field and keep it above the soft keyboard; the keyboard
// closing puts the screen back. With `closesWithFocus` (the quantity and pay inputs) losing the focus does too,
// which closes the input.
void nativeTextFollowKeyboard(Core& core, NativeText* input, QQuickItem* field, bool closesWithFocus);
// One tick of that timer with the top of the area the soft keyboard covers (stage pixels, 0 for none).
void textFieldPositionToSoftKeyboard(Core& core, double keyboardTop);
// The keyboard closed or the screen changes: the screen and its action bar go back to rest.
void softKeyboardDeactivate(Core& core);
