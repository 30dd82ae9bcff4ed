// Signing the user out back to the login screen.
#pragma once

struct Core;

// Unless exiting, forgets the sign-in fields and remember-me; resets the user's choices and open documents,
// empties the history and slides back to the login screen.
void userLogout(Core& core);
// The confirmation that precedes it.
void userLogoutConfirm(Core& core);
