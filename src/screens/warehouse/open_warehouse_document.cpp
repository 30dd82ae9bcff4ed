/*
 * Builds and runs the parts of the screen that the open transfer and the open receipt have in
 * common. The screen build puts up the action bar and a hidden list, then starts the caller's list
 * build, at once or delayed; that one comes back here to fill the list and show it. The documents
 * stay with the callers, which pass in their settings, items and callbacks. Changes end in a save
 * or a rebuild, and sending ends in one create request whose answer is handled elsewhere.
 */
#include "screens/warehouse/open_warehouse_document.h"

#include "core/core.h"
#include "documents/line_writes.h"
#include "screens/login/store_choice.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

namespace {

// More lines than this wait for the slide before their rows are made.
constexpr int shortDocumentLines = 15;
// The waiting note covers this time, since the list stays hidden until its rows are made.
constexpr qint64 rowsDelayMs = 700;

} // namespace

void openWarehouseDocumentLog(Core& core, const OpenWarehouseDocument& document, const char* step)
{
    consoleLine(core, document.area + QStringLiteral(": ") + QLatin1String(step));
}

// The caller's listBuild must end in openWarehouseDocumentListBuild, which removes the waiting
// note and makes the list visible; without it the screen would keep waiting.
void openWarehouseDocumentScreenBuild(Core& core, const OpenWarehouseDocument& document,
    const pugi::xml_document& items, bool storeChosen, Action send, Action clear, Action listBuild)
{
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, document.title)),
        {
            IconEntry{QStringLiteral("order"), std::move(send)},
            IconEntry{
                QStringLiteral("delete"), warningScreenFromButton(core, document.resetQuestion, std::move(clear))},
            actionBarDivider(),
            IconEntry{QStringLiteral("add"),
                storeChosen ? changeScreenAction(
                    core, ScreenTarget{.nextScreen = Screen::ChoiseAddProductType, .type = ChangeType::Forward})
                            : Action([&core] { toastShow(core, Label::PleaseSelectWarehouse); })},
        });
    QQuickItem* list = screenListContainer(core, content);
    list->setVisible(false);
    pleaseWaitShow(core, content);
    screenAssemble(core, content);
    // A document of 15 lines is built at once; one of 16 waits 700 ms.
    if (warehouseLineCount(items, shortDocumentLines) > shortDocumentLines)
        delayedCall(core, rowsDelayMs, std::move(listBuild));
    else
        listBuild();
}

void openWarehouseDocumentListBuild(Core& core, const OpenWarehouseDocument& document, const pugi::xml_document& items,
    const std::function<void(QQuickItem* list)>& headerRows,
    std::function<void(const QString& productId, const QString& lot)> removeProduct)
{
    openWarehouseDocumentLog(core, document, "list build");
    // A delayed build can arrive when there is no current container any more; it then stops before
    // touching anything.
    QQuickItem* list = core.navigation.currentScrollContainer;
    if (!list)
        return;
    // The old rows go first, so a repeated list build does not add a second set. Scrolling is set
    // up last, when the rows are in and the list is visible.
    listRemove(core, list);
    headerRows(list);
    warehouseProductRowsBuild(core, list, items, std::move(removeProduct));
    pleaseWaitRemove(core);
    list->setVisible(true);
    scrollBuild(core);
    scrollCheck(core, ScrollKind::Static);
}

HeaderRow openWarehouseDocumentNoteRow(
    Core& core, const OpenWarehouseDocument& document, const QString& note, Action clearNote)
{
    // An empty note gets no clearing icon, so clearNote is dropped unused in that case.
    const bool noNote = warehouseDocumentNoteIsEmpty(note);
    return HeaderRow{
        .caption = Label::Note,
        .value = noNote ? labelOf(core, Label::NotAdded) : note,
        .tap = changeScreenAction(core, ScreenTarget{.nextScreen = Screen::Note, .type = ChangeType::Forward}),
        .clear = noNote ? std::nullopt : headerClearIcon(core, document.deleteNoteQuestion, std::move(clearNote)),
        .name = QStringLiteral("note"),
    };
}

Action openWarehouseDocumentStoreTap(Core& core, const OpenWarehouseDocument& document, StoreSelectMode mode)
{
    // The settings are copied into the action, so it does not depend on the caller's object when
    // the tap comes. The mode is set before the change, so the store screen finds it.
    return [&core, document, mode] {
        openWarehouseDocumentLog(core, document, "goto warehouse");
        setStoreSelectMode(core, mode);
        changeScreenButtonClick(core, ScreenTarget{.nextScreen = Screen::Store, .type = ChangeType::Forward});
    };
}

void openWarehouseDocumentChanged(Core& core, const OpenWarehouseDocument& document, bool rebuild)
{
    if (rebuild)
        warehouseDocumentRebuild(core, document.screen);
    else
        sharedObjectSet(core);
}

void openWarehouseDocumentNoteClear(Core& core, const OpenWarehouseDocument& document, QString& note, bool rebuild)
{
    openWarehouseDocumentLog(core, document, "note clear");
    note.clear();
    openWarehouseDocumentChanged(core, document, rebuild);
}

void openWarehouseDocumentCreate(Core& core, const OpenWarehouseDocument& document)
{
    // A second Yes while the first request is out must not book the document twice.
    if (loadingScreenShown(core))
        return;
    // The target is set before the request goes out: the answer handlers call changeScreen without
    // naming a screen, and this brings them back to the document itself.
    core.navigation.changeScreenType = ChangeType::None;
    core.navigation.nextScreen = document.screen;
    dataControlSend(core, document.create, false);
}

void openWarehouseDocumentProductRemove(Core& core, const OpenWarehouseDocument& document, pugi::xml_document& items,
    const QString& productId, const QString& lot)
{
    openWarehouseDocumentLog(core, document, "product remove");
    // Product id and lot are passed together, so the same product in another lot is told apart.
    removeProductLine(items, nullptr, productId, lot);
    warehouseDocumentRebuild(core, document.screen);
}
