/*
 * Shows the open transfer order, takes edits to it and carries it through to a created document. A
 * build hands the lines and three callbacks to the shared warehouse document functions, which call
 * back here for the header rows. Edits go into core.documents.transfer, and the rows are drawn
 * again from it. Sending passes refusals, an optional no-stock check and a confirmation before the
 * create request goes out; the answer handler then empties the transfer and changes the screen.
 * The two due-date pickers write into the same document through one common function.
 */
#include "screens/warehouse/open_transfer.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/tables/reference_tables.h"
#include "documents/decimal_text.h"
#include "documents/order_line.h"
#include "screens/login/login_data_choices.h"
#include "screens/login/store_choice.h"
#include "screens/reports/saved_document_card.h"
#include "screens/warehouse/open_warehouse_document.h"
#include "screens/warehouse/warehouse_document_rows.h"
#include "server/account_config.h"
#include "server/error_reports.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/date_screen.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

namespace {

// These settings go to the shared functions, so the log name, the reset and note questions, the
// rebuilt screen and the create operation all stay tied to the transfer.
const OpenWarehouseDocument openTransfer{
    .area = QStringLiteral("Open transfer screen"),
    .screen = Screen::OpenTransfer,
    .title = Label::TransferOrder,
    .resetQuestion = Message::ResetTransferOrder,
    .deleteNoteQuestion = Message::TransferOrderDeleteNote,
    .create = Operation::CreateTransferWithDelete,
};

// Stores that may send non-warehouse products without stock.
constexpr std::array<const char*, 2> noStockExemptStores{
    "991882b2-826b-46dd-b7ab-d6894bae5902", "332db205-5fe3-4d43-9a5a-9b81096ddf0a"};

void log(Core& core, const char* step)
{
    openWarehouseDocumentLog(core, openTransfer, step);
}

TransferDocument& transfer(Core& core)
{
    return core.documents.transfer;
}

QString statusName(const Core& core, int id)
{
    return savedDocumentStatusName(id, core.user.language);
}

Action forward(Core& core, Screen screen)
{
    return changeScreenAction(core, ScreenTarget{.nextScreen = screen, .type = ChangeType::Forward});
}

// A stored date that cannot be read is shown as today, but nothing is written back: the document
// keeps its own string until a picker sets it.
QString shownDate(const Core& core, const QString& stored)
{
    return warehouseShownDate(core, warehouseStoredDate(stored).value_or(currentDate(core)));
}

// Draws the store and parameter rows from the document as it is now. It can also change the
// status, so the document comes in as non-const.
void headerRows(Core& core, QQuickItem* list, TransferDocument& document)
{
    groupBuild(core, list, labelOf(core, Label::Warehouses));
    headerRowBuild(core, list,
        {Label::WarehouseFrom,
            warehouseNameOrNotSelected(core, storeName(core, document.warehouseFrom), document.warehouseFrom),
            openWarehouseDocumentStoreTap(core, openTransfer, StoreSelectMode::TransferFrom), std::nullopt,
            QStringLiteral("warehouseFrom")});
    headerRowBuild(core, list,
        {Label::WarehouseTo,
            warehouseNameOrNotSelected(core, storeName(core, document.warehouseTo), document.warehouseTo),
            openWarehouseDocumentStoreTap(core, openTransfer, StoreSelectMode::TransferTo), std::nullopt,
            QStringLiteral("warehouseTo")});

    groupBuild(core, list, labelOf(core, Label::Parameters));
    const QString typeName = loginName(core, LoginList::DocumentTypes, document.documentType);
    headerRowBuild(core, list,
        {Label::DocumentType, warehouseNameOrNotSelected(core, typeName, document.documentType),
            forward(core, Screen::DocumentType), std::nullopt, QStringLiteral("documentType")});
    headerRowBuild(core, list,
        {Label::DueDateForSending, shownDate(core, document.sendingDate), forward(core, Screen::TransferSendingDate),
            std::nullopt, QStringLiteral("sendingDate")});
    headerRowBuild(core, list,
        {Label::DueDateForReceiving, shownDate(core, document.receivingDate),
            forward(core, Screen::TransferReceivingDate), std::nullopt, QStringLiteral("receivingDate")});
    // With the switch on, the status becomes statusReleased before its row reads it, so the row
    // shows what the document holds, and a tap only gives a toast. With it off, the stored status
    // is left alone and the tap opens the status screen.
    const bool statusBySystem = switchOn(core, Switch::StatusSetBySystem);
    if (statusBySystem)
        document.status = statusReleased;
    headerRowBuild(core, list,
        {Label::Status, statusName(core, document.status),
            statusBySystem ? Action([&core] { toastShow(core, Label::FeatureNotAvailableForYou); })
                           : forward(core, Screen::Status),
            std::nullopt, QStringLiteral("status")});
    headerRowBuild(core, list, openWarehouseDocumentNoteRow(core, openTransfer, document.note, [&core] {
        openTransferScreenNoteClear(core, true);
    }));
}

} // namespace

// A line is reported only when three tests agree: its stok property is "0", its store is not an
// exempt one, and its available quantity is zero. For example, stok "0" with aq "0" adds the code
// in any other store, while aq "2.5" or stok "1" adds nothing.
QString openTransferScreenCheckNoStockProducts(const pugi::xml_document& items)
{
    QStringList codes;
    for (pugi::xml_node line : DocumentItemsView(items).productLines().children("p")) {
        const OrderLineView view(line);
        if (view.property("stok") != QLatin1String("0"))
            continue;
        if (std::ranges::any_of(noStockExemptStores, [&](const char* store) { return lineHolds(line, "s", store); }))
            continue;
        // An empty or broken available quantity counts as none.
        if (decimalOr(lineText(line, "aq")) == 0)
            codes.append(view.code());
    }
    return codes.join(u',');
}

void openTransferScreenBuild(Core& core)
{
    log(core, "build");
    // The open receipt sets these same two values for itself, so they are written again at each
    // build; otherwise they could still name the other document.
    core.editing.choiseAddProductType = QStringLiteral("open_transfer");
    core.documents.orderType = OrderType::Transfer;
    // Only the sending store decides whether the add icon leads on: with warehouseFrom empty it
    // gives a toast, whatever warehouseTo holds.
    openWarehouseDocumentScreenBuild(
        core, openTransfer, transfer(core).items, !transfer(core).warehouseFrom.isEmpty(),
        [&core] { openTransferScreenSend(core); }, [&core] { openTransferScreenClear(core); },
        [&core] { openTransferScreenListBuild(core); });
}

void openTransferScreenListBuild(Core& core)
{
    TransferDocument& document = transfer(core);
    // The header callback runs inside this call, so it may hold the document by reference. The
    // remove callback is handed on to the product rows and takes only core, looking the transfer
    // up again when it runs.
    openWarehouseDocumentListBuild(
        core, openTransfer, document.items, [&core, &document](QQuickItem* list) { headerRows(core, list, document); },
        [&core](
            const QString& productId, const QString& lot) { openTransferScreenProductRemove(core, productId, lot); });
}

void openTransferScreenRemove(Core& core)
{
    log(core, "remove");
    screenRemoveOld(core);
}

void openTransferScreenNoteClear(Core& core, bool rebuild)
{
    openWarehouseDocumentNoteClear(core, openTransfer, transfer(core).note, rebuild);
}

// The tests run in order and the first failure ends the send: no lines, no document type, then,
// under its switch, lines without stock. Only after these does warehouseDocumentConfirmSend get
// the create step as its callback.
void openTransferScreenSend(Core& core)
{
    const TransferDocument& document = transfer(core);
    if (!DocumentItemsView(document.items).productLines().child("p")) {
        toastShow(core, Label::PleaseAddItems);
        return;
    }
    if (document.documentType.isEmpty()) {
        toastShow(core, Label::PleaseSelectDocumentType);
        return;
    }
    if (switchOn(core, Switch::NonWarehouseTransferCheck)) {
        log(core, "check no stock products");
        const QString codes = openTransferScreenCheckNoStockProducts(document.items);
        if (!codes.isEmpty()) {
            const MessageText text = messageOf(core, Message::NoTransferForNonWarehouseProducts);
            // The codes arrive joined by commas and are split again to stand one per line under
            // the message, so "A1,B2" takes two lines.
            errorScreenBuild(
                core, text.name, text.info + QStringLiteral("\n\n") + codes.split(u',').join(u'\n'), [] {});
            return;
        }
    }
    warehouseDocumentConfirmSend(core, Message::ConfirmPlaceTransferOrder, Label::TransferOrderHasNegativeQuantities,
        document.items, [&core] { openTransferScreenCreateTransferWithDelete(core); });
}

void openTransferScreenCreateTransferWithDelete(Core& core)
{
    log(core, "create transfer with delete");
    openWarehouseDocumentCreate(core, openTransfer);
}

// Emptying warehouseFrom also turns the add icon back into a toast at the next build. The save or
// rebuild comes last, so it works on the fully emptied document.
void openTransferScreenClear(Core& core, bool rebuild)
{
    log(core, "clear");
    TransferDocument& document = transfer(core);
    document.warehouseFrom.clear();
    document.warehouseTo.clear();
    document.sendingDate.clear();
    document.receivingDate.clear();
    document.note.clear();
    document.items.reset(linesTemplate());
    document.editTransfer.reset(editTemplate());
    documentTokensPassOver(core.documents, OrderType::Transfer);
    openWarehouseDocumentChanged(core, openTransfer, rebuild);
}

void openTransferScreenProductRemove(Core& core, const QString& productId, const QString& lot)
{
    openWarehouseDocumentProductRemove(core, openTransfer, transfer(core).items, productId, lot);
}

void requestCreateTransferWithDeleteLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: create transfer with delete loaded"));
    // In pugixml a missing element gives a null node and a missing attribute an empty value, so an
    // answer of another shape simply ends as an empty id and takes the error path below.
    pugi::xml_document& answer = core.dataControls[Operation::CreateTransferWithDelete].result;
    const QString id = QString::fromUtf8(answer.child("data").child("o").attribute("i").value());
    // Without the created transfer's id nothing was booked that the agent could find, so the transfer stays.
    if (id.isEmpty()) {
        errorReportingSendError(core, QStringLiteral("Open transfer screen: create answer without transfer id"));
        dataControlKeepAnsweredToken(core);
        changeScreenOperationEnded(core);
        errorScreenBuild(core, Message::OnlineDatabaseWrongFormat, [] {});
        return;
    }
    // The answer is copied under GetTransferById and its id recorded before the screen changes.
    // The copy is a separate document, so it does not depend on the create answer staying loaded.
    core.dataControls[Operation::GetTransferById].result.reset(answer);
    core.records.transfer = id;
    // No rebuild is asked for here because changeScreen follows, and openWarehouseDocumentCreate
    // has already set the transfer as the next screen. The success message is built after that
    // change.
    openTransferScreenClear(core, false);
    changeScreen(core);
    errorScreenBuild(core, Message::TransferOrderPlaced, [] {});
}

// A request goes out only while a screen change to the transfer is pending and pricingLines is not
// set. One unpriced line is enough; a transfer without lines has none, so it returns false. On
// false nothing has been sent and the caller carries on itself.
bool openTransferPriceLinesFirst(Core& core)
{
    const NavigationState& nav = core.navigation;
    if (nav.nextScreen != Screen::OpenTransfer || nav.changeScreenType == ChangeType::None || nav.pricingLines
        || !isTalmuthAccount(core))
        return false;
    bool unpriced = false;
    for (pugi::xml_node line : DocumentItemsView(transfer(core).items).productLines().children("p"))
        unpriced = unpriced || !OrderLineView(line).isPriced();
    if (!unpriced)
        return false;
    dataControlSend(core, Operation::GetProductsPrice);
    return true;
}

// With today at 10 May, a stored 12 May opens on 12 May, while a stored 8 May or an unreadable
// text opens on 10 May.
QDate transferDateScreenStart(const QString& stored, const QDate& today)
{
    // A date kept from an earlier day lies below the picker's limit; the picker opens on today instead.
    const std::optional<QDate> date = warehouseStoredDate(stored);
    return date && *date > today ? *date : today;
}

namespace {

// The member pointer picks which date of the transfer is read and set, so both pickers share this
// code. The area pointer is kept in the callback and must outlive the screen; the string literals
// passed below do.
void dateScreen(Core& core, Label title, QString TransferDocument::*field, const char* area)
{
    consoleLine(core, QString::fromLatin1(area) + QStringLiteral(": build"));
    const QDate now = currentDate(core);
    dateScreenBuild(core,
        DateScreen{.title = title,
            .date = transferDateScreenStart(transfer(core).*field, now),
            .minimum = now,
            .onSet = [&core, field, area](QDate chosen) {
                consoleLine(core, QString::fromLatin1(area) + QStringLiteral(": set"));
                // The date is stored in its wire form before sharedObjectSetAndGoBack, so the new
                // value is already in the document when that call runs.
                transfer(core).*field = wireDate(chosen);
                sharedObjectSetAndGoBack(core);
            }});
}

} // namespace

void transferSendingDateScreenBuild(Core& core)
{
    dateScreen(core, Label::DueDateForSending, &TransferDocument::sendingDate, "Transfer sending date screen");
}

void transferSendingDateScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Transfer sending date screen: remove"));
    dateScreenRemove(core);
}

void transferReceivingDateScreenBuild(Core& core)
{
    dateScreen(core, Label::DueDateForReceiving, &TransferDocument::receivingDate, "Transfer receiving date screen");
}

void transferReceivingDateScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Transfer receiving date screen: remove"));
    dateScreenRemove(core);
}
