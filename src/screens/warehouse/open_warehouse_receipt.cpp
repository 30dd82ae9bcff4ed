/*
 * Shows the open warehouse receipt, takes edits to it and sends it as a create request. Account
 * switches decide which header rows exist, which values are fixed and which fields sending
 * demands. Before the screen is entered, chosen custom property values held in another language
 * are asked for again, and the screen change waits for that. The build then applies the fixed
 * values and leaves the layout to the shared warehouse document functions, which call back for the
 * header rows. The edits stay in core.documents.warehouseReceipt until the create answer or a
 * reset empties it.
 */
#include "screens/warehouse/open_warehouse_receipt.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "screens/login/login_data_choices.h"
#include "screens/login/store_choice.h"
#include "screens/order/custom_property_values.h"
#include "screens/order/visit_today.h"
#include "screens/reports/saved_document_card.h"
#include "screens/warehouse/open_warehouse_document.h"
#include "screens/warehouse/warehouse_document_rows.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

namespace {

// The shared functions take everything specific to the receipt from here: the log name, the screen
// to rebuild, the title, both questions and the create operation.
const OpenWarehouseDocument openReceipt{
    .area = QStringLiteral("Open warehouse receipt screen"),
    .screen = Screen::OpenWarehouseReceipt,
    .title = Label::WarehouseReceiptDocument,
    .resetQuestion = Message::ResetWarehouseReceipt,
    .deleteNoteQuestion = Message::WarehouseReceiptDeleteNote,
    .create = Operation::CreateWarehouseReceiptWithDelete,
};
// The document type that Switch::WarehouseReceiptFixedDocumentType fixes.
const QString fixedDocumentType = QStringLiteral("1e3c5f81-ba8e-4f0c-b87b-c30c2d1f1deb");

void log(Core& core, const char* step)
{
    openWarehouseDocumentLog(core, openReceipt, step);
}

WarehouseReceiptDocument& receipt(Core& core)
{
    return core.documents.warehouseReceipt;
}

// The enum value is the index into the rows, so the order of CustomProperty and the order of the
// rows must stay in step.
CustomPropertyState& property(Core& core, CustomProperty which)
{
    return core.customProperties.rows[static_cast<std::size_t>(which)];
}

Action forward(Core& core, Screen screen)
{
    return changeScreenAction(core, ScreenTarget{.nextScreen = screen, .type = ChangeType::Forward});
}

// Rows whose value a switch fixes still answer a tap, but only with a toast, so the value cannot
// be changed from this screen.
Action locked(Core& core)
{
    return [&core] { toastShow(core, Label::FeatureNotAvailableForYou); };
}

QString statusName(const Core& core, int id)
{
    return savedDocumentStatusName(id, core.user.language);
}

QString loginRecordName(const Core& core, LoginList list, const QString& id)
{
    return warehouseNameOrNotSelected(core, loginName(core, list, id), id);
}

// The code of the chosen expenditure type among its loaded values.
QString expenditureCode(Core& core)
{
    const CustomPropertyState& chosen = property(core, CustomProperty::TypeOfExpenditure);
    if (chosen.valueId.isEmpty())
        return labelOf(core, Label::NotSelectedMasculine);
    // The UTF-8 bytes are kept in a named variable because the search takes a bare pointer into
    // them.
    const QByteArray id = chosen.valueId.toUtf8();
    // An id that is not among the loaded values gives a null node and so an empty text, not the
    // "not selected" label.
    return QString::fromUtf8(chosen.dataControlResult.child("data")
                                 .find_child_by_attribute("cp", "d_value_id", id.constData())
                                 .attribute("d_value")
                                 .value());
}

// Which refusal the "order" icon gives: the last failing test decides, so the object outranks the expenditure
// type, which outranks the document type.
std::optional<Label> sendRefusal(Core& core)
{
    // A receipt without lines is refused at once, before the other tests, so this refusal is not
    // replaced by a later one.
    const WarehouseReceiptDocument& document = receipt(core);
    if (!DocumentItemsView(document.items).productLines().child("p"))
        return Label::PleaseAddItems;
    // With both switches on and the document type, expenditure type and object all empty, the
    // refusal goes from document type to cost type and ends as PleaseSelectClientObject. Once the
    // object is chosen, the next attempt names the cost type. A new test must be placed by its
    // rank.
    std::optional<Label> refusal;
    if (document.documentType.isEmpty())
        refusal = Label::PleaseSelectDocumentType;
    if (switchOn(core, Switch::TypeOfExpenditure)
        && property(core, CustomProperty::TypeOfExpenditure).valueId.isEmpty())
        refusal = Label::PleaseSelectCostType;
    if (switchOn(core, Switch::WarehouseReceiptClientAndObject) && document.clientObject.isEmpty())
        refusal = Label::PleaseSelectClientObject;
    return refusal;
}

// The client group appears only under its switch, the same one that makes the object required for
// sending. The client row has a clearing icon only while a client is set, and it removes the
// object too; the object row has no icon of its own.
void headerRows(Core& core, QQuickItem* list, WarehouseReceiptDocument& document)
{
    if (switchOn(core, Switch::WarehouseReceiptClientAndObject)) {
        groupBuild(core, list, labelOf(core, Label::Client));
        headerRowBuild(core, list,
            {Label::Client, loginRecordName(core, LoginList::Clients, document.client), forward(core, Screen::Clients),
                document.client.isEmpty() ? std::nullopt
                                          : headerClearIcon(core, Message::OrderRemoveClientAndObject,
                                              [&core] { openWarehouseReceiptScreenClientClear(core); }),
                QStringLiteral("client")});
        headerRowBuild(core, list,
            {Label::Object, loginRecordName(core, LoginList::Objects, document.clientObject),
                forward(core, Screen::ClientsObjects), std::nullopt, QStringLiteral("object")});
    }

    groupBuild(core, list, labelOf(core, Label::Parameters));
    headerRowBuild(core, list,
        {Label::Warehouse, warehouseNameOrNotSelected(core, storeName(core, document.warehouse), document.warehouse),
            openWarehouseDocumentStoreTap(core, openReceipt, StoreSelectMode::WarehouseReceipt), std::nullopt,
            QStringLiteral("store")});
    // This row is described by hand because the caption is shown in full and the value depends on
    // the switch. A free type is shown in lower case, the "not selected" text included.
    const bool typeFixed = switchOn(core, Switch::WarehouseReceiptFixedDocumentType);
    const QString typeName = warehouseNameOrNotSelected(
        core, loginName(core, LoginList::DocumentTypes, document.documentType), document.documentType);
    {
        // The fixed type is shown as the login data writes it.
        RowDescription row;
        row.type = RowType::LabelSubLabel;
        row.label = Markup::plain(labelOf(core, Label::DocumentType));
        row.subLabel = Markup::plain(typeFixed ? typeName : typeName.toLower());
        row.showFullLabel = true;
        row.onTap = typeFixed ? locked(core) : forward(core, Screen::DocumentType);
        row.name = QStringLiteral("documentType");
        listBuild(core, list, row);
    }
    if (switchOn(core, Switch::TypeOfExpenditure))
        headerRowBuild(core, list,
            {Label::ExpenditureType, expenditureCode(core),
                [&core] { customPropertyValuesScreenLoadValues(core, CustomProperty::TypeOfExpenditure); },
                std::nullopt, QStringLiteral("expenditureType")});
    // The switch only locks the tap here; the fixed status itself was written by the screen build,
    // before these rows.
    const bool statusFixed = switchOn(core, Switch::WarehouseReceiptFixedStatus);
    headerRowBuild(core, list,
        {Label::Status, statusName(core, document.status), statusFixed ? locked(core) : forward(core, Screen::Status),
            std::nullopt, QStringLiteral("status")});
    headerRowBuild(core, list, openWarehouseDocumentNoteRow(core, openReceipt, document.note, [&core] {
        openWarehouseReceiptScreenNoteClear(core, true);
    }));
}

} // namespace

// A property counts as stale when a value is chosen and its language differs from the user's; one
// without a value is ignored. So a value loaded in one language is asked for again after the user
// changes to another. True means a request is out and the caller must not change the screen
// itself. Without the TypeOfExpenditure switch nothing is checked.
bool openWarehouseReceiptReloadValuesFirst(Core& core)
{
    if (!switchOn(core, Switch::TypeOfExpenditure))
        return false;
    bool stale = false;
    for (CustomProperty which : {CustomProperty::TypeOfExpenditure, CustomProperty::Trader}) {
        const CustomPropertyState& row = property(core, which);
        stale = stale || (!row.valueId.isEmpty() && row.language != core.user.language);
    }
    if (!stale)
        return false;
    // The request is sent for the expenditure type even when only the trader's value is stale.
    // Both fields are set first, so they are in place when the answer comes.
    core.clientAdmin.currentCustomProperty = CustomProperty::TypeOfExpenditure;
    core.navigation.nextScreen = Screen::OpenWarehouseReceipt;
    dataControlSend(core, Operation::GetCustomPropertyValues, true);
    return true;
}

void warehouseScreenGotoOpenWarehouseReceipt(Core& core, bool fromMenu)
{
    consoleLine(core, QStringLiteral("Warehouse screen: goto open warehouse receipt"));
    core.documents.orderType = OrderType::WarehouseReceipt;
    core.clientAdmin.currentCustomProperty = CustomProperty::TypeOfExpenditure;
    // Coming from the menu makes this a forward change; otherwise the change type already set by
    // the caller is kept.
    if (fromMenu)
        core.navigation.changeScreenType = ChangeType::Forward;
    core.navigation.nextScreen = Screen::OpenWarehouseReceipt;
    if (openWarehouseReceiptReloadValuesFirst(core))
        return;
    changeScreen(core);
}

void openWarehouseReceiptScreenBuild(Core& core)
{
    log(core, "build");
    core.documents.orderType = OrderType::WarehouseReceipt;
    core.editing.choiseAddProductType = QStringLiteral("open_warehouse_receipt");
    // A new line gets no lot unless one is picked on the product screen.
    core.documents.basket.lot = static_cast<int>(LotMethod::WithoutLot);
    // The fixed type and status are written at every build, so they replace whatever the document
    // held. This must come before the shared build, because a short receipt draws its rows within
    // that call.
    if (switchOn(core, Switch::WarehouseReceiptFixedDocumentType))
        receipt(core).documentType = fixedDocumentType;
    if (switchOn(core, Switch::WarehouseReceiptFixedStatus))
        receipt(core).status = statusFirmPlanned;
    // The add icon leads to the product choice only once the receipt has a warehouse.
    openWarehouseDocumentScreenBuild(
        core, openReceipt, receipt(core).items, !receipt(core).warehouse.isEmpty(),
        [&core] { openWarehouseReceiptScreenSend(core); }, [&core] { openWarehouseReceiptScreenClear(core); },
        [&core] { openWarehouseReceiptScreenListBuild(core); });
}

void openWarehouseReceiptScreenListBuild(Core& core)
{
    WarehouseReceiptDocument& document = receipt(core);
    // The document reference is used only while this call lays the header rows; the remove action
    // reaches the receipt through core when it is tapped.
    openWarehouseDocumentListBuild(
        core, openReceipt, document.items, [&core, &document](QQuickItem* list) { headerRows(core, list, document); },
        [&core](const QString& productId, const QString& lot) {
            openWarehouseReceiptScreenProductRemove(core, productId, lot);
        });
}

void openWarehouseReceiptScreenRemove(Core& core)
{
    log(core, "remove");
    screenRemoveOld(core);
}

// The refusals come before the confirmation, so the question about negative quantities is not
// reached while a required field is missing.
void openWarehouseReceiptScreenSend(Core& core)
{
    if (const std::optional<Label> refusal = sendRefusal(core)) {
        toastShow(core, *refusal);
        return;
    }
    warehouseDocumentConfirmSend(core, Message::ConfirmPlaceWarehouseReceipt,
        Label::WarehouseReceiptHasNegativeQuantities, receipt(core).items,
        [&core] { openWarehouseReceiptScreenCreateWarehouseReceiptWithDelete(core); });
}

void openWarehouseReceiptScreenCreateWarehouseReceiptWithDelete(Core& core)
{
    log(core, "create warehouse receipt with delete");
    openWarehouseDocumentCreate(core, openReceipt);
}

// The document type and the status are left as they are, and so is the chosen expenditure type,
// which lives in the custom properties and not in the receipt.
void openWarehouseReceiptScreenClear(Core& core, bool rebuild)
{
    log(core, "clear");
    WarehouseReceiptDocument& document = receipt(core);
    document.client.clear();
    document.clientObject.clear();
    document.warehouse.clear();
    document.note.clear();
    document.items.reset(linesTemplate());
    document.editWarehouseReceipt.reset(editTemplate());
    documentTokensPassOver(core.documents, OrderType::WarehouseReceipt);
    openWarehouseDocumentChanged(core, openReceipt, rebuild);
}

// The client and its object are emptied together, so no object is left behind without its client.
// The rebuild then drops the clearing icon, and under the client switch sending is refused until
// an object is chosen.
void openWarehouseReceiptScreenClientClear(Core& core)
{
    log(core, "client clear");
    receipt(core).client.clear();
    receipt(core).clientObject.clear();
    warehouseDocumentRebuild(core, Screen::OpenWarehouseReceipt);
}

void openWarehouseReceiptScreenNoteClear(Core& core, bool rebuild)
{
    openWarehouseDocumentNoteClear(core, openReceipt, receipt(core).note, rebuild);
}

void openWarehouseReceiptScreenProductRemove(Core& core, const QString& productId, const QString& lot)
{
    openWarehouseDocumentProductRemove(core, openReceipt, receipt(core).items, productId, lot);
}

void requestCreateWarehouseReceiptWithDeleteLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: create warehouse receipt with delete loaded"));
    // The receipt is emptied before the screen change, so the screen shown next starts from the
    // empty document. No rebuild is needed, because changeScreen goes to the screen that
    // openWarehouseDocumentCreate set. Unlike the transfer, no id is read from the answer and no
    // created document is kept for viewing.
    openWarehouseReceiptScreenClear(core, false);
    changeScreen(core);
    errorScreenBuild(core, Message::WarehouseReceiptPlaced, [] {});
}
