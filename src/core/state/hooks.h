// Calls from the core and the server link up into the layers that app/ wires: the diagnostic log, the loading
// screen, dialogs, toasts, navigation and the browser.
#pragma once

#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "platform/markup.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

struct Hooks {
    std::function<void(const QString& line)> addToConsole;
    // Shows the one-button error dialog with a row of the dialog messages; the button then calls onButton, if any.
    std::function<void(Message message, std::function<void()> onButton)> showError;
    std::function<void(const QUrl& address)> openInBrowser;

    // The loading screen of the screen framework. showLoading fades it in (or keeps the one that stands) and, once
    // it has fully appeared, starts the operation (UiHooks::accountConfigCheck); its Cancel button is shown only
    // when cancellable. hideLoading removes it, which cancels what the operation has pending
    // (UiHooks::cancelPendingOperation). loadingShown tells whether one stands.
    std::function<void(bool cancellable)> showLoading;
    std::function<void()> hideLoading;
    std::function<bool()> loadingShown;

    // The login screen is being left after a good login: the user's stored settings are read, then written whole.
    std::function<void()> loginScreenLeft;
    // Writes every setting and open document of the signed-in user (after any change of them).
    std::function<void()> saveSettings;

    // The one-button error dialog with a title and text of our own (an empty title shows "Error", an empty text
    // "An unknown error occurred!"); buttonLabel is the button's caption, none for "OK".
    std::function<void(
        const Markup& title, const Markup& text, std::optional<Label> buttonLabel, std::function<void()> onButton)>
        showErrorText;
    // The two-button question: cancel and confirm buttons with captions from rows of the captions table.
    std::function<void(const Markup& title, const Markup& text, Label cancelLabel, Label confirmLabel,
        std::function<void()> onCancel, std::function<void()> onConfirm)>
        showWarning;
    std::function<void()> hideWarning;
    // The one-button notice over the screen (first login, adjusted access rights).
    std::function<void(const Markup& text, std::function<void()> onButton)> showAlert;
    // The self-fading toast.
    std::function<void(const Markup& text)> showToast;

    // Navigation: changeScreen moves to core.navigation.nextScreen with core.navigation.changeScreenType; back pops
    // the history as the back button does.
    std::function<void()> changeScreen;
    std::function<void()> actionBarBack;
    // True while the dimming overlay is shown or still fading out.
    std::function<bool()> overlayVisible;

    // The first screen, built once the local stores are ready.
    std::function<void()> loginScreenBuild;
    std::function<void()> menuScreenGotoMenuScreen;
    // The answers of server errors that start a repair: the product's one-lot line moves to automatic lots; the
    // existing customer is taken over.
    std::function<void(const QString& productId)> setProductLotToAutomatically;
    std::function<void()> addClientScreenEditClient;
    // The notices of an accepted client or object edit.
    std::function<void()> editedClientDataSend;
    std::function<void()> editedClientObjectDataSend;
    // The note screen's Set on an address field: its position is looked up before going back to the form.
    std::function<void()> gpsLocationGetByAddress;
    // The object picker's "edit": the edit-object form takes the object's values.
    std::function<void(const QString& objectId)> editObjectScreenLoad;
    // "View" of the new-notifications warning: opens the notifications screen and marks them received.
    std::function<void()> notificationsScreenGotoNotificationsScreen;
    // A received transfer's notice opens the transfer in the closed transfer view, marking its ready quantities.
    std::function<void(const QString& transferId)> closedTransferScreenViewTransfer;
    // Answers of this area's operations that redraw another area's screen in place.
    std::function<void()> searchProductsSearchFunctionPart2;
    std::function<void()> availabilityInTheWarehouseScreenClear;
    std::function<void()> transactionScreenGoToTransaction;
    // Appends a line to the diagnostic log and sends it as an error report.
    std::function<void(const QString& line)> reportError;
    // In point-of-sale mode, an order to get its unique sale number from the fiscal printer before it is created.
    std::function<void()> fiscalGenerateUsn;
    // A code scanned on the picking of a warehouse order (core.inputs.barcode).
    std::function<void()> closedWarehouseOrderScreenBarcodeScanned;
};
