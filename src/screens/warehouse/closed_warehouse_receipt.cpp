/*
 * Shows one saved warehouse receipt, incoming or outgoing, from the answer that the view function
 * requested after storing its id in core.records. The receipt's status and affiliate decide which
 * icons the bar offers, its header fields become the card, and each line becomes a row with code
 * and lot, storage location and quantity. The icons end in a notice to the user and leave the
 * receipt as it is.
 */
#include "screens/warehouse/closed_warehouse_receipt.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "documents/record_fields.h"
#include "screens/login/login_data_choices.h"
#include "screens/reports/saved_document_card.h"
#include "screens/warehouse/closed_document_card.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

namespace {

void log(Core& core, const char* step)
{
    consoleLine(core, QStringLiteral("Closed warehouse receipt screen: ") + QLatin1String(step));
}

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

// A missing element and an empty one both read as empty text, so either shows the "no subject"
// label instead of a bare caption.
QString orNoSubject(const Core& core, const char* value)
{
    const QString shown = text(value);
    return shown.isEmpty() ? labelOf(core, Label::NoSubject) : shown;
}

// No operation deletes, reopens or prints a saved receipt: each action ends by saying so and sends nothing.
void notAvailable(Core& core, const char* step)
{
    // The text is logged as given, without the prefix that log adds, so callers pass the complete
    // line.
    consoleLine(core, QString::fromLatin1(step));
    toastShow(core, Label::FeatureNotAvailableForYou);
}

RowDescription lineRow(Core& core, pugi::xml_node line, const QString& store)
{
    // The line holds only the location's id. Its name is looked up together with the store's id,
    // which is why the store is passed in from the receipt.
    const QString location = text(line.child("sb").attribute("i").value());
    // The two line breaks make exactly the three sub labels of the row type: code and lot,
    // location, then quantity with unit. A further part would need another row type.
    const QString sub = savedDocumentCodeAndLot(core, line) + u'\n' + labelOf(core, Label::StorageLocationShort)
        + QStringLiteral(": ") + storageLocationOrNone(core, store, location) + u'\n'
        + numberFormatter1.format(recordChildNumber(line, "q")) + u' ' + text(line.child_value("mu"));
    return RowDescription{
        .type = RowType::LabelThreeSubLabels,
        .label = Markup::plain(text(line.child_value("n"))),
        .subLabel = Markup::plain(sub.toLower()),
        .showFullLabel = true,
    };
}

} // namespace

void closedWarehouseReceiptScreenViewWarehouseReceipt(Core& core, const QString& id)
{
    log(core, "view warehouse receipt");
    // The id must be in the records before the request, because the call below names only the view
    // and the operation.
    core.records.warehouseReceipt = id;
    savedDocumentOpen(core, Screen::ClosedWarehouseReceipt, Operation::GetWarehouseReceiptById);
}

void closedWarehouseReceiptScreenBuild(Core& core)
{
    log(core, "build");
    const pugi::xml_node receipt = storedAnswer(core, Operation::GetWarehouseReceiptById).child("t");
    const QString affiliate = text(receipt.child("a").attribute("i").value());
    // Open means a status strictly below released; a receipt that has exactly the released status
    // is closed. A missing or unreadable status reads as 0.
    const bool open = text(receipt.attribute("s").value()).toInt() < statusReleased;
    std::vector<std::optional<IconEntry>> icons;
    // Both conditions must hold for delete and edit: an open receipt of a point-of-sale affiliate
    // gets neither. Each of the two asks for confirmation before its action runs.
    if (open && !affiliateIsPos(core, affiliate)) {
        icons.push_back(IconEntry{QStringLiteral("delete"),
            warningScreenFromButton(core, Message::ConfirmDeleteWarehouseReceipt,
                [&core] { notAvailable(core, "Closed warehouse receipt screen: delete"); })});
        icons.push_back(IconEntry{QStringLiteral("edit"),
            warningScreenFromButton(core, Message::ConfirmEditWarehouseReceipt,
                [&core] { notAvailable(core, "Closed warehouse receipt screen: edit order"); })});
    }
    // Print stands outside the condition, so it is offered for every receipt, and it runs without
    // a question.
    icons.push_back(IconEntry{QStringLiteral("print"),
        [&core] { notAvailable(core, "Closed warehouse receipt: generate warehouse receipt for print"); }});

    // Only the exact value "R" counts as incoming. Anything else, a missing direction included, is
    // shown as an export.
    const bool incoming = std::string_view(receipt.attribute("dir").value()) == "R";
    const Markup card = closedDocumentCardText(core,
        {
            {Label::DocumentNumber, text(receipt.attribute("n").value())},
            {Label::Date, closedDocumentDate(core, text(receipt.attribute("d").value()))},
            {Label::WarehouseDirection, labelOf(core, incoming ? Label::Import : Label::Export)},
            {Label::Status, closedDocumentStatus(core, text(receipt.attribute("s").value()))},
            {Label::ToSubject, orNoSubject(core, receipt.child_value("par"))},
            {Label::Distributor, orNoSubject(core, receipt.child_value("distrib"))},
            {Label::Warehouse, text(receipt.child_value("s"))},
            {Label::Affiliate, affiliateGetName(core, affiliate)},
            {Label::DocumentType, text(receipt.child_value("dt"))},
            {Label::Note, savedDocumentNote(receipt)},
        });
    // The receipt is captured as a handle into the stored answer, which must not be replaced while
    // the rows are built.
    savedDocumentScreenBuild(core, Label::WarehouseReceipt, icons, card, [&core, receipt](QQuickItem* list) {
        groupBuild(core, list, labelOf(core, Label::Products));
        // One store applies to the whole receipt, so its id is read once and used for the location
        // of every line.
        const QString store = text(receipt.child("s").attribute("i").value());
        for (pugi::xml_node line : receipt.child("ls").children("l"))
            listBuild(core, list, lineRow(core, line, store));
    });
}

void closedWarehouseReceiptScreenRemove(Core& core)
{
    log(core, "remove");
    screenRemoveOld(core);
}
