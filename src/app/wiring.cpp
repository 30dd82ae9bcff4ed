/*
 * Fills the hooks through which the core reaches the screens, has each area add its screens and
 * handlers, and then starts the running application. Calls travel upwards through the function
 * objects held in the Core, so lower layers can show a dialog or change the screen without
 * including any screen code. wireApplication belongs before startApplication, which already uses
 * the console hook and sets the server link going. The closures keep the address of the Core, so
 * it must outlive every call made through them.
 */
#include "app/wiring.h"

#include "app/activation.h"
#include "core/core.h"
#include "device/device_identity.h"
#include "platform/browser.h"
#include "platform/http.h"
#include "screens/clients/clients_area.h"
#include "screens/login/login_area.h"
#include "screens/login/login_screen.h"
#include "screens/order/order_area.h"
#include "screens/payments/fiscal/fiscal_job.h"
#include "screens/payments/fiscal/fiscal_job_wiring.h"
#include "screens/payments/payments_area.h"
#include "screens/products/products_area.h"
#include "screens/reports/reports_area.h"
#include "screens/warehouse/warehouse_area.h"
#include "server/requests/request_fields.h"
#include "server/server_link.h"
#include "ui/action_bar.h"
#include "ui/dialogs.h"
#include "ui/display_layers.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"
#include "ui/toast.h"

#include <QCoreApplication>

namespace {

// The text is looked up when the dialog is built, so it follows the user's current language. With
// no label the dialog gets a null string as its caption.
QString captionOf(const Core& core, std::optional<Label> label)
{
    return label ? labelText(*label, core.user.language) : QString();
}

// The calls of the core and the server link up into the screen framework.
void wireScreenFramework(Core& core)
{
    // The lambdas copy this pointer; the address stays good because a Core can be neither copied
    // nor moved.
    Core* c = &core;
    core.hooks.showError
        = [c](Message message, std::function<void()> onButton) { errorScreenBuild(*c, message, std::move(onButton)); };
    // Title and text reach the dialog as plain text, while the toast below receives its Markup
    // unchanged.
    core.hooks.showErrorText = [c](const Markup& title, const Markup& text, std::optional<Label> buttonLabel,
                                   std::function<void()> onButton) {
        errorScreenBuild(*c, title.plainText(), text.plainText(), std::move(onButton), captionOf(*c, buttonLabel));
    };
    // The captions go in cancel first but the callbacks go in confirm first. Both callbacks have
    // the same type, so the compiler would not notice if they were swapped.
    core.hooks.showWarning = [c](const Markup& title, const Markup& text, Label cancelLabel, Label confirmLabel,
                                 std::function<void()> onCancel, std::function<void()> onConfirm) {
        warningScreenBuild(*c,
            WarningDialog{title.plainText(), text.plainText(), captionOf(*c, cancelLabel), captionOf(*c, confirmLabel),
                std::move(onConfirm), std::move(onCancel)});
    };
    core.hooks.showAlert = [c](const Markup& text, std::function<void()> onButton) {
        alertScreenBuild(*c, text.plainText(), std::move(onButton));
    };
    core.hooks.showToast = [c](const Markup& text) { toastShow(*c, text); };
    core.hooks.showLoading = [c](bool cancellable) { loadingScreenBuild(*c, true, cancellable); };
    core.hooks.hideLoading = [c] { loadingScreenRemove(*c); };
    core.hooks.loadingShown = [c] { return loadingScreenShown(*c); };
    core.hooks.changeScreen = [c] { changeScreen(*c); };
    core.hooks.actionBarBack = [c] { actionBarBack(*c); };
    core.hooks.overlayVisible = [c] { return uiOverlayVisible(*c); };
    core.hooks.hideWarning = [c] { warningScreenHide(*c); };
    // The confirmed Exit ends the application once the login screen has slid in.
    core.uiHooks.quit = [] { QCoreApplication::quit(); };
    // Without a browser on the platform the request is dropped silently.
    core.hooks.openInBrowser = [c](const QUrl& address) {
        if (c->platform.browser)
            c->platform.browser->open(address);
    };
}

} // namespace

// Hooks are set by plain assignment: if two of these calls set the same one, the later call wins,
// so check for that before changing the order.
void wireApplication(Core& core)
{
    wireScreenFramework(core);
    serverLinkWire(core);
    requestFieldsWire(core);
    loginAreaRegister(core.navigation.screensList);
    loginAreaWire(core);
    productsAreaRegister(core);
    orderAreaRegister(core.navigation.screensList);
    orderAreaWire(core);
    warehouseAreaRegister(core.navigation.screensList);
    warehouseAreaWire(core);
    paymentsAreaRegister(core.navigation.screensList);
    paymentsAreaWire(core);
    orderAreaWireDebtsCheck(core);
    // The capture refers to the Core itself and not to this function's parameter, so it stays
    // valid after the return.
    core.hooks.fiscalGenerateUsn = [&core] { fiscalJobGenerateUsn(core); };
    fiscalJobWire(core);
    reportsAreaRegister(core.navigation.screensList);
    reportsAreaWire(core);
    clientsAreaRegister(core.navigation.screensList);
    clientsAreaWire(core);
}

void startApplication(Core& core)
{
    // The console hook is optional, and calling an empty std::function would throw.
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(QStringLiteral("Main"));
    deviceInfoGetData(core.device, core.platform.device, core.hooks.addToConsole);
    // Unlike the browser, the HTTP client is required here. Its timeout is set before the server
    // link starts, so that it already holds for the link's traffic.
    core.platform.http->setIdleTimeout(1800000);
    displayLayersBuild(core);
    appActivationRegister(core);
    serverLinkStart(core);
}
