/*
 * Opens a saved transfer in two steps that share state through core.records. Viewing stores the id
 * and the mode and sends the request; the build later reads the stored answer, makes the card and
 * the rows, and leaves the print lines in the records for the print request. In received mode the
 * build also finds this transfer in the notices' answer and adds the received quantity to each
 * line that has a match there.
 */
#include "screens/warehouse/closed_transfer.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "documents/record_fields.h"
#include "screens/login/login_data_choices.h"
#include "screens/products/product_rows.h"
#include "screens/reports/saved_document_card.h"
#include "screens/warehouse/closed_document_card.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

namespace {

// The view function stores this value and the build compares with it; any other value means the
// plain view with its print icon.
const QString receivedMode = QStringLiteral("mark_ready_transfer_products");

void log(Core& core, const char* step)
{
    consoleLine(core, QStringLiteral("Closed transfer screen: ") + QLatin1String(step));
}

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

// Reads the number from a child element of the line. The notice's lines carry theirs in an
// attribute and are read differently in lineRow.
QString quantity(pugi::xml_node line, const char* child)
{
    return numberFormatter1.format(recordChildNumber(line, child));
}

// The notice's line of this product under this code, if the notice of the transfer lists one.
pugi::xml_node receivedLine(pugi::xml_node notice, pugi::xml_node line)
{
    // The two answers name the same facts differently: product and code are pi and c on a transfer
    // line, i and n on a notice line. Both must agree, so a line with pi 7 and c "A" matches i 7
    // with n "A" but not i 7 with n "B". The first match is taken.
    const char* product = line.attribute("pi").value();
    const char* code = line.attribute("c").value();
    for (pugi::xml_node received : notice.child("ls").children("l"))
        if (std::string_view(received.attribute("i").value()) == product
            && std::string_view(received.attribute("n").value()) == code)
            return received;
    // The empty node tests as false, which lineRow takes as nothing to add.
    return {};
}

pugi::xml_node receivedNotice(const Core& core, const QString& id)
{
    // The bytes are held in a local because constData points into them and must stay valid during
    // the search. A missing answer, list or transfer gives an empty node, since every step of the
    // chain accepts one.
    const QByteArray key = id.toUtf8();
    return storedAnswer(core, Operation::GetNotificationsReceivedTransfers)
        .child("ts")
        .find_child_by_attribute("t", "i", key.constData());
}

RowDescription lineRow(Core& core, pugi::xml_node line, pugi::xml_node notice)
{
    const QString sub
        = savedDocumentCodeAndLot(core, line) + u'\n' + quantity(line, "q") + u' ' + text(line.child_value("mu"));
    // Lowered before the notice's part is joined, which arrives as coloured markup of its own.
    Markup subLabel = Markup::plain(sub.toLower());
    if (const pugi::xml_node received = notice ? receivedLine(notice, line) : pugi::xml_node()) {
        // The notice gives only a unit id, which is looked up here, while the transfer line brings
        // its unit's name as text.
        const QString unit = measureUnitName(core, text(received.attribute("mui").value()));
        savedDocumentNoticeQuantity(subLabel, recordAttributeNumber(received, "q"), unit);
    }
    return RowDescription{
        .type = RowType::LabelTwoSubLabels,
        .label = Markup::plain(text(line.child_value("n"))),
        .subLabel = subLabel,
        .showFullLabel = true,
    };
}

} // namespace

// Copies the lines into plain strings, so the print data stays usable after the answer it came
// from is replaced.
PrintData closedTransferPrintData(pugi::xml_node transfer)
{
    PrintData data;
    for (pugi::xml_node line : transfer.child("ls").children("l")) {
        PrintLine print;
        print.code = text(line.attribute("c").value());
        print.label = text(line.child_value("n"));
        print.quantity = quantity(line, "q");
        print.measureUnit = text(line.child_value("mu"));
        // Units are compared by id, not by name. Ids 1 and 2 give "yes"; equal ids give "no", and
        // so do two missing ones, because both read as empty.
        const bool sameUnit = std::string_view(line.child("mu").attribute("i").value())
            == std::string_view(line.child("dmu").attribute("i").value());
        print.differentMeasureUnit = sameUnit ? QStringLiteral("no") : QStringLiteral("yes");
        print.defaultQuantity = quantity(line, "dq");
        print.defaultMeasureUnit = text(line.child_value("dmu"));
        // A line without a lot id prints an empty lot, whereas the screen names it "without lot".
        print.lot = text(line.child("l").attribute("i").value()).isEmpty() ? QString() : text(line.child_value("l"));
        data.lines.append(print);
    }
    return data;
}

void closedTransferScreenViewTransfer(Core& core, const QString& id)
{
    log(core, "view transfer");
    // The mode depends on the list still shown, so it is read before the request moves on to the
    // view. From a screen other than these two the earlier mode stays as it was.
    const Screen shown = core.navigation.currentScreen;
    if (shown == Screen::NotificationsReceivedTransfers)
        core.records.closedTransferViewType = receivedMode;
    else if (shown == Screen::Transfers)
        core.records.closedTransferViewType = QStringLiteral("view");
    // Stored before the request, which is given no id of its own.
    core.records.transfer = id;
    savedDocumentOpen(core, Screen::ClosedTransfer, Operation::GetTransferById);
}

void closedTransferScreenBuild(Core& core)
{
    log(core, "build");
    const bool received = core.records.closedTransferViewType == receivedMode;
    const pugi::xml_node transfer = storedAnswer(core, Operation::GetTransferById).child("o");
    std::vector<std::optional<IconEntry>> icons;
    // The received view has no print icon, although its print lines are stored below all the same.
    if (!received)
        icons.push_back(IconEntry{QStringLiteral("print"), [&core] { closedTransferGenerateOrderForPrint(core); }});
    const auto attribute = [&](const char* name) { return text(transfer.attribute(name).value()); };
    const Markup card = closedDocumentCardText(core,
        {
            {Label::DocumentNumber, attribute("n")},
            {Label::Date, closedDocumentDate(core, attribute("d"))},
            {Label::Status, closedDocumentStatus(core, attribute("s"))},
            {Label::Affiliate, affiliateGetName(core, text(transfer.child("a").attribute("i").value()))},
            {Label::DocumentType, text(transfer.child_value("dt"))},
            {Label::WarehouseFrom, text(transfer.child_value("fs"))},
            {Label::WarehouseTo, text(transfer.child_value("ts"))},
            {Label::DueDateForSending, closedDocumentDate(core, attribute("dout"))},
            {Label::DueDateForReceiving, closedDocumentDate(core, attribute("din"))},
            {Label::Note, savedDocumentNote(transfer)},
        });
    // The notice is searched by the id in the answer, so it belongs to the transfer really shown.
    // Outside received mode, or when no notice is found, the node is empty and the rows show the
    // transfer's own quantity alone.
    const pugi::xml_node notice = received ? receivedNotice(core, attribute("i")) : pugi::xml_node();
    // The print writes the lines of the transfer shown last, whichever way it was opened.
    core.records.orderDataForPrint = closedTransferPrintData(transfer);
    // The nodes are captured by value, but they are handles into stored answers, which must stand
    // while the rows are built.
    savedDocumentScreenBuild(core, Label::TransferOrder, icons, card, [&core, transfer, notice](QQuickItem* list) {
        groupBuild(core, list, labelOf(core, Label::Products));
        for (pugi::xml_node line : transfer.child("ls").children("l"))
            listBuild(core, list, lineRow(core, line, notice));
    });
}

void closedTransferScreenRemove(Core& core)
{
    log(core, "remove");
    screenRemoveOld(core);
}

void closedTransferGenerateOrderForPrint(Core& core)
{
    log(core, "generate order for print");
    // Sends the operation only; the lines to print are those the last build put into the records.
    dataControlSend(core, Operation::CreateTransferForPrint);
}
