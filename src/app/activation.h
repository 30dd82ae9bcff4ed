// What the application does when the operating system sends it to the background and brings it back.
#pragma once

struct Core;

// Back in front: full frame rate, and the scanner input or the open search box takes the focus again.
void appActivate(Core& core);
// In the background: a low frame rate, and the notifications request in flight is dropped (its timer keeps running).
void appDeactivate(Core& core);
// Follows the application's active state for as long as the core's clock lives.
void appActivationRegister(Core& core);
