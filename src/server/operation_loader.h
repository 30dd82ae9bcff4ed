// Carries the operation built last to its server or the local result cache, checks the answer and hands a good
// one to the operation's result handler.
#pragma once

#include "core/tables/operations.h"
#include "core/tables/screens.h"

#include <QString>
#include <functional>

struct Core;

// Shows the loading screen; once it has appeared the account configuration step starts the road.
void dataControlShowLoading(Core& core, bool cancellable = true);
// Builds the operation's request and shows the loading screen: what every feature calls to send one.
void dataControlSend(Core& core, Operation operation, bool cancellable = true);
// A booking that would go past unanswered sends of earlier versions of its document (`bookingEarlierVersions`) first
// asks the agent, naming where the earlier one would show if booked; yes passes over them and goes on, no does
// nothing. Without such sends it goes on at once. `dataControlSend` asks so itself.
void bookingAskOverEarlierVersions(Core& core, Operation operation, std::function<void()> go);
// Sends it with the screen its answer slides forward to.
void dataControlSendForward(Core& core, Operation operation, Screen next, bool cancellable = true);
// Sends the current operation to its server.
void dataControlLoading(Core& core);
// The request address for a server type ("/1003026/request.php", "/request.ashx", or the fiscal path).
QString dataControlGetUrl(Core& core, OperationType type);
// The same address, worked out without logging, for the error reports.
QString requestAddress(const Core& core, OperationType type);
// Ends the loading: clears the refresh flag, closes a pending account configuration request and the loader.
void dataControlLoadingCancel(Core& core);
// Reloads an operation past both caches; the handler's screen change then rebuilds the current screen in place.
void dataControlRefresh(Core& core, Operation operation);
void dataControlRefresh2(Core& core, Operation operation, bool canBeCancel = true);
// Tells the current operation's failure function, if it has one, that the operation did not get through.
void dataControlFailed(Core& core);
// Calls the current operation's result handler, if it has one, and settles the pending token of its request.
void dataControlCallHandler(Core& core);
// Called by a result handler whose good answer does not show the booking: the request keeps its pending token.
void dataControlKeepAnsweredToken(Core& core);
// The loading screen is going: nothing of the operation may run afterwards.
void dataControlOperationCancelled(Core& core);
