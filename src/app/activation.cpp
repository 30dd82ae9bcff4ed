/*
 * Switches the clock's frame rate with the application's active state, drops the notifications
 * check on leaving and gives the scanner input its focus on return. One handler on Qt's state
 * signal remembers the last state and calls the matching function when it flips.
 */
#include "app/activation.h"

#include "core/core.h"
#include "core/state/constants.h"
#include "platform/clock.h"
#include "screens/products/barcode_scanner.h"
#include "server/notifications_poll.h"
#include "ui/console.h"

#include <QGuiApplication>

void appActivate(Core& core)
{
    consoleLine(core, QStringLiteral("Application: activate"));
    if (core.platform.clock)
        core.platform.clock->setFrameRate(AppConstants::appActiveFrameRate);
    barcodeScannerBluetoothTextFieldFocus(core);
}

void appDeactivate(Core& core)
{
    consoleLine(core, QStringLiteral("Application: deactivate"));
    if (core.platform.clock)
        core.platform.clock->setFrameRate(AppConstants::appInactiveFrameRate);
    checkingNotificationsLoadingCancel(core);
}

void appActivationRegister(Core& core)
{
    // The application object sends the signal and the clock bounds the connection, so both are
    // needed.
    if (!qGuiApp || !core.platform.clock)
        return;
    Core* c = &core;
    // The clock is the context: the connection ends with the platform the core runs on.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, core.platform.clock,
        [c, active = qGuiApp->applicationState() == Qt::ApplicationActive](Qt::ApplicationState state) mutable {
            const bool nowActive = state == Qt::ApplicationActive;
            // Inactive, hidden and suspended all count as not active, so a move between them does
            // nothing.
            if (nowActive == active)
                return;
            active = nowActive;
            if (nowActive)
                appActivate(*c);
            else
                appDeactivate(*c);
        });
}
