#include "app/wiring.h"

#include "core/core.h"
#include "device/device_identity.h"
#include "platform/http.h"
#include "screens/payments/fiscal/fiscal_job_wiring.h"

void wireApplication(Core& core)
{
    fiscalJobWire(core);
}

void startApplication(Core& core)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(QStringLiteral("Main"));
    deviceInfoGetData(core.device, core.platform.device, core.hooks.addToConsole);
    core.platform.http->setIdleTimeout(1800000);
}
