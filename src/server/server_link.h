// Where the rest of the application meets the server link: wiring, start-up, screen changes and logout.
#pragma once

struct Core;

// Fills the hooks the loading screen and the core call (operation start and cancel, the log) and this area's
// result handlers.
void serverLinkWire(Core& core);
// Start-up: restores the remembered login, opens the result cache and then builds the first screen.
void serverLinkStart(Core& core);
// The end of a completed screen change: the settings checks and the first poll; then the waiting warning.
void serverLinkScreenChecks(Core& core);
// Both steps of the end of a completed screen change, the checks and then the waiting notices.
void serverLinkScreenChanged(Core& core);
// The notices that wait for a clear screen (new notifications, the stores' notices) are tried again.
void serverLinkShowWaitingNotices(Core& core);
// The start of a screen change: the availability request in flight is cancelled.
void serverLinkScreenChanging(Core& core);
// Logout: the poll stops and every per-user value in memory is forgotten; the leaver's stored keys stay.
void serverLinkLogout(Core& core);
