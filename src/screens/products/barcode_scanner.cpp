/*
 * Turns the key events of a scanner that acts as a keyboard into codes. An invisible item gathers
 * characters until Enter, then the text is normalised into core.inputs.barcode and handed to the
 * code of the current screen. core.inputs.barcodeTextField is the one record of whether the
 * scanner is armed. Keys reach the item only while it has the focus, so a release in the window
 * starts a short timer that takes the focus back.
 */
#include "screens/products/barcode_scanner.h"

#include "core/core.h"
#include "screens/products/barcode_products.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"
#include "ui/dialogs.h"
#include "ui/lists/search_bar.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>

namespace {

const QString inputName = QStringLiteral("barcodeTextField");
constexpr qint64 refocusMs = 100;

// The hidden input: collects typed characters and ends a code on Enter. It also watches the window for touch
// releases, after which it takes the focus back, and it lives only as long as the screen it was armed on.
class ScannerInput : public QQuickItem {
public:
    ScannerInput(Core& core, QQuickItem* parent)
        : QQuickItem(parent)
        , m_core(core)
    {
        setObjectName(inputName);
        // Without an input method, taking the focus does not bring up the on-screen keyboard.
        setFlag(ItemAcceptsInputMethod, false);
        setActiveFocusOnTab(false);
        setSize(QSizeF(1, 1));
        // Moved out of sight and made transparent, but not set invisible: Qt takes the active
        // focus from an invisible item, and the keys would be lost.
        setY(-200);
        setOpacity(0);
        if (window())
            window()->installEventFilter(this);
    }

    QString text;
    TimerHandle refocus;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        log(m_core, "key down");
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (static_cast<int>(m_core.navigation.currentScreen) > 0)
                barcodeScannerBluetoothReceiving(m_core);
            event->accept();
        } else if (printable(event->text())) {
            text += event->text();
            event->accept();
        } else {
            // Back, menu and every other key go on up to the stage, so they keep their meaning on this screen.
            event->ignore();
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd)
            barcodeScannerBluetoothTextFieldFocus(m_core);
        // The filter only watches: the base class returns false, so the control that was tapped
        // still gets the release.
        return QQuickItem::eventFilter(watched, event);
    }

public:
    static void log(Core& core, const char* step)
    {
        errorReportingAddToConsole(core, QStringLiteral("Barcode scanner (bluetooth): ") + QLatin1String(step));
    }

private:
    static bool printable(const QString& typed)
    {
        // Empty text needs its own test, because all_of is true for an empty range and a bare
        // Shift would count as typed.
        return !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    }

    Core& m_core;
};

bool readsCodes(Screen screen)
{
    return screen == Screen::BarcodeProducts || screen == Screen::WarehouseOrders
        || screen == Screen::ClosedWarehouseOrder;
}

ScannerInput* input(const Core& core)
{
    // The cast relies on barcodeScannerBluetoothSet storing nothing but a ScannerInput here; any
    // other item type would make it undefined behaviour.
    return static_cast<ScannerInput*>(core.inputs.barcodeTextField.data());
}

} // namespace

QString barcodeFromInput(const QString& typed)
{
    // Spaces count as printable and stay: "AB 1" with a trailing carriage return becomes "ab 1".
    QString code = typed.toLower();
    code.removeIf([](QChar c) { return !c.isPrint(); });
    return code;
}

void barcodeScannerBluetoothSet(Core& core)
{
    ScannerInput::log(core, "set");
    if (!readsCodes(core.navigation.currentScreen) || core.inputs.barcodeTextField
        || !core.navigation.currentScreenSubContainer)
        return;
    core.inputs.barcodeTextField = new ScannerInput(core, core.navigation.currentScreenSubContainer);
    barcodeScannerBluetoothTextFieldFocus(core);
}

void barcodeScannerBluetoothTextFieldFocus(Core& core)
{
    ScannerInput::log(core, "text field focus");
    if (core.navigation.currentScreen == Screen::SearchProducts && searchIsShown(core)) {
        searchAssignFocus(core);
        return;
    }
    ScannerInput* field = input(core);
    if (!field || !readsCodes(core.navigation.currentScreen) || !core.platform.clock)
        return;
    // The timer can fire after the item is gone; the QPointer is null by then and the call does
    // nothing.
    QPointer<ScannerInput> guarded(field);
    field->refocus = core.platform.clock->after(refocusMs, [guarded] {
        if (guarded)
            guarded->forceActiveFocus();
    });
}

void barcodeScannerBluetoothRemove(Core& core)
{
    if (!core.inputs.barcodeTextField)
        return;
    ScannerInput::log(core, "remove");
    QQuickItem* field = core.inputs.barcodeTextField;
    // Cleared first, so a new input can be armed while the old one still waits for deletion. The
    // deletion is deferred because the item's own key handler may be what led here.
    core.inputs.barcodeTextField = nullptr;
    field->setParentItem(nullptr);
    field->deleteLater();
}

bool barcodeScannerArmed(const Core& core)
{
    return core.inputs.barcodeTextField;
}

QString barcodeScannerTyped(const Core& core)
{
    const ScannerInput* field = input(core);
    return field ? field->text : QString();
}

void barcodeScannerBluetoothReceiving(Core& core)
{
    ScannerInput* field = input(core);
    if (!field)
        return;
    ScannerInput::log(core, "receiving");
    const QString typed = field->text;
    // Cleared before the checks below: if a refused "123" stayed, the next scan of "456" would
    // arrive as "123456".
    field->text.clear();
    if (core.navigation.screenChanging || loadingScreenShown(core) || dialogShown(core))
        return;
    core.inputs.barcode = barcodeFromInput(typed);
    barcodeScannerBluetoothScanned(core);
}

void barcodeScannerBluetoothScanned(Core& core)
{
    ScannerInput::log(core, "scanned");
    if (core.navigation.currentScreen == Screen::BarcodeProducts) {
        barcodeProductsScanned(core);
    } else if (core.navigation.currentScreen == Screen::ClosedWarehouseOrder) {
        if (core.hooks.closedWarehouseOrderScreenBarcodeScanned)
            core.hooks.closedWarehouseOrderScreenBarcodeScanned();
    } else if (core.navigation.currentScreen == Screen::WarehouseOrders) {
        // value_or returns a copy, so "#123" searches for "123" while core.inputs.barcode keeps
        // its "#".
        core.lists.searchQuery = core.inputs.barcode.value_or(QString()).remove(QLatin1Char('#'));
        core.navigation.nextScreen = Screen::WarehouseOrders;
        core.navigation.changeScreenType = ChangeType::None;
        changeScreen(core);
    }
}
