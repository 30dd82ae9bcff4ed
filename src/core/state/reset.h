// Forgets in memory everything the user who logs out leaves behind; their stored keys are not touched.
#pragma once

struct Core;

// Keeps the sign-in fields (logout clears them unless the user exits), the device, language and theme,
// the display and the open stores; everything else that belongs to a user returns to its start value.
void resetPerUserState(Core& core);
