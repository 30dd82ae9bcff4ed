// Calls from the screen framework up into the server link and the feature screens, filled in by app/.
// Each may be left empty: the framework then skips that step.
#pragma once

#include "core/tables/operations.h"
#include "core/tables/screens.h"

#include <functional>

struct UiHooks {
    // The end of the loading screen's appearing when it is to load data: sends the account configuration request
    // that precedes every operation.
    std::function<void()> accountConfigCheck;
    // Removing the loading screen cancels whatever the running operation still has pending: the server request,
    // the account configuration request, the cache statement and the position watch.
    std::function<void()> cancelPendingOperation;
    // Sends an operation behind the cancellable loading screen, and sends it again for fresh data (the lists'
    // refresh icon).
    std::function<void(Operation operation)> operationSend;
    std::function<void(Operation operation)> operationRefresh;

    // A button leads to a screen: may send an operation first (pricing the open document's lines) and return
    // true, in which case that answer changes the screen.
    std::function<bool()> changeScreenButtonBeforeChange;
    // Before a change goes ahead: may send an operation first (the objects to visit) and return true, in which case
    // the change waits for that answer.
    std::function<bool()> changeScreenBeforeChange;
    // Clean-up of what the leaving screen left open that belongs to later areas (availability request, search,
    // native inputs, scanner, scrolling); run at the start of every change that goes ahead.
    std::function<void()> changeScreenCleanUp;
    // The soft keyboard closed outside the login screen: the open number inputs (quantity, pay, specific
    // discount) close and their fields show the typed value again.
    std::function<void()> closeNativeInputs;
    // On the note screen the input is fitted above the soft keyboard instead of the screen moving: the top of the
    // keyboard in stage pixels, 0 once it closed.
    std::function<void(double keyboardTop)> noteFollowKeyboard;
    // Leaving the login screen: reads and then writes the per-user settings.
    std::function<void()> leavingLogin;
    // After every change that ends on a screen other than the login screen: statistics overlay, first-login and
    // access-rights checks, the start of the notifications poll.
    std::function<void()> changeScreenCompleteChecks;
    // After every change and every request to hide the dimming overlay (a dialog or the loading screen closed):
    // lets a waiting notice appear (new notifications, the stores'). One that finds the overlay still fading
    // keeps waiting for the next.
    std::function<void()> showPendingNotifications;

    // Back navigation from `current` to `previous`, the history already popped: may reload the data the previous
    // screen needs and return true, in which case that answer completes the return.
    std::function<bool(Screen current, Screen previous)> backReload;

    // The after-close step of an error dialog without callback on the login screen after a demo login.
    std::function<void()> demoLoginFailed;
    // Logout: empties the open order and offer (writing the store unless exiting) and hides the statistics.
    std::function<void()> logoutClearDocuments;
    // Ends the application.
    std::function<void()> quit;
};
