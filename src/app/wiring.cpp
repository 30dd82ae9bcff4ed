#include "app/wiring.h"

#include "core/core.h"
#include "device/device_identity.h"
#include "platform/browser.h"
#include "platform/http.h"
#include "ui/dialogs.h"
#include "ui/display_layers.h"
#include "ui/toast.h"

namespace {

// The calls of the core and the server link up into the screen framework.
void wireScreenFramework(Core& core)
{
    Core* c = &core;
    core.hooks.showError = [c](int messageRow, std::function<void()> onButton) {
        errorScreenBuild(*c, static_cast<Message>(messageRow), std::move(onButton));
    };
    core.hooks.showToast = [c](const Markup& text) { toastShow(*c, text); };
    core.hooks.openInBrowser = [c](const QUrl& address) {
        if (c->platform.browser)
            c->platform.browser->open(address);
    };
}

} // namespace

void wireApplication(Core& core)
{
    wireScreenFramework(core);
}

void startApplication(Core& core)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(QStringLiteral("Main"));
    deviceInfoGetData(core.device, core.platform.device, core.hooks.addToConsole);
    core.platform.http->setIdleTimeout(1800000);
    displayLayersBuild(core);
}
