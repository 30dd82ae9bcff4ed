// The notifications poll: a check every three minutes after login, the new-messages warning and the mark that the
// notifications were received.
#pragma once

struct Core;

void checkingNotificationsStartCheck(Core& core);
void checkingNotificationsCheck(Core& core);
void checkingNotificationsLoadingCancel(Core& core);
// Shows the waiting warning when no overlay, dialog or screen change is in the way.
void checkingNotificationsShowWariningScreen(Core& core);
// The warning's "OK": closes it and marks the notifications received.
void checkingNotificationsHideWariningScreen(Core& core);
// Marks the notifications received (after "View" too); the poll starts again once that is answered.
void checkingNotificationsSetReceived(Core& core);
// Logout: no timer, no request, no counts and no waiting warning; the next login starts the poll again.
void checkingNotificationsStop(Core& core);
