// The eight stage layers, the screen background and the dimming overlay, and the hardware keys.
#pragma once

#include "platform/display.h"

#include <QQuickItem>

struct Core;

// Stacks the eight layers on the stage, bottom first, and hooks resize and the hardware keys.
void displayLayersBuild(Core& core);
// A stage-size rectangle in the theme's screen colour behind the screen of `container`.
void uiBackgroundBuild(Core& core, QQuickItem* container);
void uiBackgroundRemove(Core& core, QQuickItem* container);
// Draws the dimming picture in the current theme.
void uiOverlaySet(Core& core);
// Shows the overlay under a dialog or the loading screen.
void uiOverlayShow(Core& core);
// Fades the overlay out once no loading screen and no dialog is left; in every case then retries the waiting
// notices, which the overlay keeps waiting until its fade has ended.
void uiOverlayHide(Core& core);
bool uiOverlayVisible(const Core& core);

// The hardware menu and back keys. Returns whether the key was consumed: on the login screen and during a slide
// the menu key is left alone, while back during a slide is swallowed so it never leaves the application.
bool appKeyDown(Core& core, HardwareKey key);
