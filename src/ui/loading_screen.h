// The busy panel over the screens while an operation runs; its appearing starts the operation.
#pragma once

#include <QtGlobal>

struct Core;

inline constexpr qint64 loadingAppearMs = 300;

// Shows the panel (or, when it is up, only sets its Cancel button) and, when it has appeared and `loadingData`
// is set, starts the operation (`UiHooks::accountConfigCheck`).
void loadingScreenBuild(Core& core, bool loadingData, bool canCancel = true);
void loadingScreenBuildComplete(Core& core, bool loadingData);
void loadingScreenAnimationStart(Core& core);
// Cancels what the running operation still has pending and takes the panel away; safe at any time.
void loadingScreenRemove(Core& core);
// The Cancel button: the operation stops and the screen stays, its pending target dropped.
void loadingScreenCancel(Core& core);
bool loadingScreenShown(const Core& core);
