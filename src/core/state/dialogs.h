// The dialogs and pop-ups over the screens, each empty while not shown, and the operations of their buttons.
#pragma once

#include "platform/clock.h"

#include <QPointer>
#include <QQuickItem>
#include <functional>

struct DialogState {
    QPointer<QQuickItem> toast;
    QPointer<QQuickItem> loadingScreen;
    TimerHandle loadingLateCancel; // brings Cancel to a booking's panel that has waited too long
    QPointer<QQuickItem> errorScreen;
    std::function<void()> errorScreenCallBack;
    QPointer<QQuickItem> warningScreen;
    std::function<void()> warningScreenCallBackOK;
    std::function<void()> warningScreenCallBackCancel;
    QPointer<QQuickItem> alertScreen;
    std::function<void()> alertScreenCallBack;
    QPointer<QQuickItem> optionsMenu;
    QPointer<QQuickItem> statsScreen;
    TimerHandle statsScreenFrames; // the monitor's frame count while it is shown
    QPointer<QQuickItem> pleaseWait;
    // A dialog is being put up: what it clears away first (the loading screen) must not let a waiting notice in,
    // since the dialog would replace it at once.
    bool dialogBuilding = false;
};
