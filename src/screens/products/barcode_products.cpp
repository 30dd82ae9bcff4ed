/*
 * Shows the products found for a scanned barcode and, with a document being edited, adds a single
 * match to it. A scan notes its code as an owed add, then either reuses the stored answer or
 * requests a new one. A build in place starts the list through the clock, and the list build
 * settles the owed add before it describes the rows. A build reached any other way only asks the
 * user to scan.
 */
#include "screens/products/barcode_products.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "platform/display.h"
#include "screens/products/barcode_quick_add.h"
#include "screens/products/barcode_scanner.h"
#include "screens/products/product_catalogue.h"
#include "screens/products/product_rows.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

#include <memory>

namespace {

void log(Core& core, const char* step)
{
    errorReportingAddToConsole(core, QStringLiteral("Barcode products screen: ") + QLatin1String(step));
}

pugi::xml_node answerRoot(const Core& core)
{
    return core.dataControls[Operation::GetProductsByBarcode].result.child("data");
}

// The stored answer counts as this code's when at least one of its products carries exactly this
// bc; an answer with no products never matches, so such a code is asked for again.
bool answerIsFor(const Core& core, const QString& code)
{
    const QByteArray wanted = code.toUtf8();
    return static_cast<bool>(answerRoot(core).child("ps").find_child_by_attribute("p", "bc", wanted.constData()));
}

// The add a scan owes: only for the answer stamped with that scan's code, only once, only into a document.
void quickAddOwed(Core& core, const ProductCatalogue& catalogue)
{
    // Taken out before the checks, so an add they refuse is dropped and does not wait for a later
    // build. For example, two products for one code add nothing, and a rescan is needed to try
    // again.
    const std::optional<QString> pending = std::exchange(core.inputs.barcodeQuickAddPending, std::nullopt);
    if (!pending || catalogue.count() != 1 || !productsEditingContext(core))
        return;
    const pugi::xml_node product = catalogue.product(0);
    if (QString::fromUtf8(product.attribute("bc").value()) != *pending)
        return;
    const LotMethodRow& lot = basketLotsList.at(static_cast<std::size_t>(core.documents.basket.lot));
    OpenDocumentFields document = openDocument(core.documents, core.documents.orderType);
    const QuickAddTarget target{
        .document = document,
        .lot = QString::fromUtf8(lot.value),
        .lotName = bilingualText(lot.name, core.user.language),
        .store = core.user.store.value_or(QString()),
        .storageLocation = core.user.storageLocation,
        .specificDiscount = document.order ? static_cast<double>(document.order->specificDiscount) : 0,
    };
    if (barcodeQuickAdd(target, product)) {
        // The quantity entry is put back to 1 only after an add that succeeded.
        core.editing.quantity = QuantityEntry::number(1);
        // Saved at once: the store write of the screen change ran before this add.
        sharedObjectSet(core);
    }
}

} // namespace

void barcodeProductsScanned(Core& core)
{
    const QString code = core.inputs.barcode.value_or(QString());
    core.inputs.barcodeQuickAddPending = code;
    core.navigation.nextScreen = Screen::BarcodeProducts;
    core.navigation.changeScreenType = ChangeType::None;
    // The company is compared too, because the same code scanned under another company needs its
    // own answer.
    if (answerIsFor(core, code) && core.inputs.barcodeAnswerCompany == core.user.company) {
        changeScreen(core);
        return;
    }
    // Stamped when the request is made, so that a later scan of the code can tell which company
    // the answer was asked for.
    core.inputs.barcodeAnswerCompany = core.user.company;
    dataControlSetRequest(core, Operation::GetProductsByBarcode);
    dataControlShowLoading(core, true);
}

void barcodeProductsScreenBuild(Core& core)
{
    log(core, "build");
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::BarcodeScanner)));
    QQuickItem* list = screenListContainer(core, content);
    list->setVisible(false);
    // barcodeProductsScanned sets the None change type, so a build in place stands for a scan.
    const bool inPlace = core.navigation.changeScreenType == ChangeType::None;
    if (QQuickItem* note = pleaseWaitShow(core, content)) {
        if (inPlace)
            note->setVisible(false);
        else if (QQuickItem* text = child(note, u"label"))
            showText(text, Markup::plain(labelOf(core, Label::PleaseScan)));
    }
    screenAssemble(core, content);
    barcodeScannerBluetoothSet(core);
    if (!inPlace) {
        // The prompt comes first; an add owed by a scan before leaving the screen is dropped with it.
        core.inputs.barcodeQuickAddPending.reset();
        return;
    }
    Core* corePtr = &core;
    // A delay of 0 lets this build return before the list is made. The call is kept with the
    // navigation's delayed calls.
    if (core.platform.clock)
        core.navigation.delayedCalls.push_back(
            core.platform.clock->after(0, [corePtr] { barcodeProductsScreenListBuild(*corePtr); }));
}

void barcodeProductsScreenListBuild(Core& core)
{
    log(core, "list build");
    auto catalogue = std::make_shared<const ProductCatalogue>(answerRoot(core));
    log(core, "list build 1");
    // Done before the list is described, so the description is made with the add already in the
    // document.
    quickAddOwed(core, *catalogue);
    ListDescription list = productListDescription(core, catalogue, QStringLiteral("Barcode products screen"));
    productListAsksAvailability(core, list, catalogue);
    searchableListBuild(core, std::move(list));
    pleaseWaitRemove(core);
    // The container was hidden by the screen build and is shown only now, with its rows in place
    // and the waiting note removed.
    if (QQuickItem* list = core.navigation.currentScrollContainer)
        list->setVisible(true);
}

void barcodeProductsScreenRemove(Core& core)
{
    log(core, "remove");
    screenRemoveOld(core);
}
