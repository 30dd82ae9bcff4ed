/*
 * Runs the picking of one warehouse order, from opening it to booking the receipt made from it.
 * The order is read from the stored answer of the orders list, while the picks live in
 * core.documents.closedWarehouseOrder; core.records.warehouseOrder holds the id that joins the
 * two. Checkbox, delete icon and scanner change the picks, after which picksChanged saves and
 * rebuilds the screen, so rows are drawn afresh from both sources. A successful create answer
 * clears the picks, drops the order from the held list and offers the way back.
 */
#include "screens/warehouse/warehouse_order_picking.h"

#include "core/core.h"
#include "documents/picking/warehouse_picking.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "screens/login/login_data_choices.h"
#include "screens/products/barcode_scanner.h"
#include "screens/products/product_rows.h"
#include "screens/products/product_screen_state.h"
#include "screens/reports/saved_document_card.h"
#include "screens/warehouse/closed_document_card.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "server/settings_store.h"
#include "translations/translations.h"
#include "ui/action_bar.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

#include <QHash>

namespace {

const QString notCompletedColour = QStringLiteral("#ff0000");
const QString completedColour = QStringLiteral("#33b5e5");
const QString warningSound = QStringLiteral("sounds/02.mp3");

void log(Core& core, const char* step)
{
    errorReportingAddToConsole(core, QStringLiteral("Closed warehouse order screen: ") + QLatin1String(step));
}

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

QString orderId(const Core& core)
{
    // No chosen order gives an empty id, with which the lookups below run as usual.
    return core.records.warehouseOrder.value_or(QString());
}

pugi::xml_node currentOrder(const Core& core)
{
    // The bytes are kept in a local because the search takes a raw pointer into them. When no
    // order has this id, the result is a null node, which pugixml lets callers read as empty texts
    // and no children.
    const QByteArray id = orderId(core).toUtf8();
    return storedAnswer(core, Operation::GetWarehouseOrdersByPeriod)
        .child("os")
        .find_child_by_attribute("o", "i", id.constData());
}

void warningSoundPlay(Core& core)
{
    // Sound is optional: without a player the warning stays silent and the message alone informs
    // the user.
    if (core.platform.sound)
        core.platform.sound->play(warningSound);
}

// Saves the picks and shows them again; the scanner keeps its focus through the rebuild.
void picksChanged(Core& core)
{
    // Saved before the rebuild, so a pick is stored even if the screen is left right after it.
    sharedObjectSet(core);
    changeScreenRebuild(core);
}

// A date the views cannot read is shown as the answer wrote it.
QString shownDate(const Core& core, const QString& wire)
{
    const QString shown = closedDocumentDate(core, wire);
    return shown.isEmpty() ? wire : shown;
}

Markup headerText(Core& core, pugi::xml_node order)
{
    // Replaces an empty value by a label, so the card says that there is no subject or distributor
    // instead of showing a blank.
    const auto orLabel
        = [&core](const QString& value, Label otherwise) { return value.isEmpty() ? labelOf(core, otherwise) : value; };
    // Only "R" is shown as import; any other value, an empty one included, is shown as export.
    const QString dir = text(order.child_value("dir"));
    return closedDocumentCardText(core,
        {
            {Label::DocumentNumber, text(order.attribute("n").value())},
            {Label::Date, shownDate(core, text(order.child_value("d")))},
            {Label::WarehouseDirection, labelOf(core, dir == QLatin1String("R") ? Label::Import : Label::Export)},
            {Label::ToSubject, orLabel(text(order.child_value("par")), Label::NoSubject)},
            {Label::Distributor, orLabel(text(order.child_value("distrib")), Label::NoDistributor)},
            // The user's own store, where the goods are picked, whatever store the order names.
            {Label::Warehouse, storeName(core, core.user.store.value_or(QString()))},
            {Label::Affiliate, affiliateGetName(core, text(order.child("a").attribute("i").value()))},
            {Label::DocumentType, text(order.child_value("dt"))},
            {Label::Note, savedDocumentNote(order)},
        });
}

Markup lineSubLabel(Core& core, const WarehouseOrderLineView& line, double picked, const QString& colour)
{
    const pugi::xml_node node = line.node();
    // The lot's id decides whether there is a lot; its name is only what gets displayed.
    const QString lot = text(node.child("lot").attribute("i").value()).isEmpty() ? labelOf(core, Label::WithoutLot)
                                                                                 : text(node.child_value("lot"));
    QString binId = text(node.child("sb").attribute("i").value());
    QString binName = text(node.child_value("sb"));
    // For this account the storage location comes from the "Fach" attribute of the product. It
    // fills the id as well, because the id is what the next step tests for a missing location.
    if (isTalmuthAccount(core)) {
        binName = text(node.child("p").attribute("Fach").value());
        binId = binName;
    }
    const QString bin = binId.isEmpty() ? labelOf(core, Label::WithoutStorageLocation)
                                        : labelOf(core, Label::StorageLocationShort) + QStringLiteral(": ") + binName;
    const QString unit = text(node.child_value("mu"));
    QString plain = labelOf(core, Label::Code) + QStringLiteral(": ") + line.productCode() + QStringLiteral(" | ")
        + labelOf(core, Label::LotShort) + QStringLiteral(": ") + lot + u'\n' + bin + u'\n'
        + numberFormatter1.format(line.requested()) + u' ' + unit;
    // Only the plain part is lowered and wrapped here; the picked amount is added afterwards, as
    // it needs its own colour.
    Markup markup = Markup::plain(plain.toLower());
    if (picked != 0) {
        // A positive amount gets a plus sign, while a negative one relies on the sign from the
        // formatter. With 5 requested and 3 picked, the last line shows 5, a separator and then +3
        // in the row's colour.
        const QString amount
            = (picked > 0 ? QStringLiteral("+") : QString()) + numberFormatter1.format(picked) + u' ' + unit;
        markup += QStringLiteral(" | ");
        markup += Markup::plain(amount.toLower()).coloured(colour);
    }
    return markup;
}

void setUnsetProduct(Core& core, pugi::xml_node node, bool selected)
{
    log(core, "set unset product");
    // A view on the document kept in core, so a change made through it is what picksChanged then
    // saves.
    PickingDocument picks(core.documents.closedWarehouseOrder);
    const WarehouseOrderLineView line(node);
    // Ticking stores the full requested quantity as the pick, whatever was picked before;
    // unticking removes the pick altogether, not just the last addition.
    if (selected)
        picks.setPick(orderId(core), line, numberFormatter1.format(line.requested()));
    else
        picks.removePick(orderId(core), line);
    picksChanged(core);
}

void removeProduct(Core& core, pugi::xml_node node)
{
    log(core, "remove product");
    PickingDocument picks(core.documents.closedWarehouseOrder);
    picks.removePick(orderId(core), WarehouseOrderLineView(node));
    // With the pick gone, the rebuild draws the line without an amount and without its delete
    // icon.
    picksChanged(core);
}

void openLine(Core& core, pugi::xml_node node)
{
    // The details give the product's units, through which a quantity typed in another unit is converted.
    productScreenViewProduct(core, node);
}

RowDescription lineRow(Core& core, pugi::xml_node node, double picked, bool completed)
{
    Core* c = &core;
    const WarehouseOrderLineView line(node);
    // The callbacks hold a handle into the stored orders answer, so these rows are valid only as
    // long as that answer keeps the line.
    RowDescription row{
        .type = RowType::LabelThreeSubLabels,
        .label = Markup::plain(line.productName()),
        .subLabel = lineSubLabel(core, line, picked, completed ? completedColour : notCompletedColour),
        .showFullLabel = true,
        .onTap = [c, node] { openLine(*c, node); },
        .control = RowControl::Checkbox,
        .selected = completed,
        .onSelect = [c, node](bool selected) { setUnsetProduct(*c, node, selected); },
    };
    // Only a partly picked line needs the icon: a completed one is undone by its checkbox, and an
    // untouched one has nothing to remove.
    if (!completed && picked != 0)
        row.rightIcons.push_back(
            RowIcon{.name = QStringLiteral("delete"), .onTap = [c, node] {
                        warningScreenBuild(*c, Message::RemoveAddedQuantity, [c, node] { removeProduct(*c, node); });
                    }});
    return row;
}

void noProductsRow(Core& core, QQuickItem* list)
{
    listBuild(
        core, list, RowDescription{.label = Markup::plain(labelOf(core, Label::NoProducts)), .showFullLabel = true});
}

// "Products - not completed" in red over the lines still to pick, "Products - completed" in blue over the rest.
void groupHeaderBuild(Core& core, QQuickItem* list, Label state, const QString& colour)
{
    const QString label = labelOf(core, Label::Products) + QStringLiteral(" - ") + labelOf(core, state);
    // The header is first built with the plain label and then gets its coloured, upper-case text;
    // if no header was made, the colouring is skipped.
    if (QQuickItem* header = groupBuild(core, list, label))
        showText(child(header, u"label"), Markup::plain(label.toUpper()).coloured(colour));
}

void createWarehouseReceiptWithDelete(Core& core)
{
    log(core, "create warehouse receipt with delete");
    // The request takes its picking form from the pending screen; the answer rebuilds nothing by itself.
    core.navigation.nextScreen = Screen::ClosedWarehouseOrder;
    core.navigation.changeScreenType = ChangeType::None;
    dataControlSend(core, Operation::CreateWarehouseReceiptWithDelete, false);
}

// Lines still to pick, then the completed ones, newest pick first.
void pickingRows(Core& core, QQuickItem* list, pugi::xml_node order)
{
    PickingDocument picks(core.documents.closedWarehouseOrder);
    const QString id = orderId(core);
    // A null order yields no lines, so both groups end up with their "no products" row.
    const pugi::xml_node lines = order.child("lines");

    groupHeaderBuild(core, list, Label::NotCompleted, notCompletedColour);
    bool any = false;
    for (pugi::xml_node node : lines.children("l")) {
        const WarehouseOrderLineView line(node);
        const double picked = picks.picked(id, line);
        // Rounding to four decimals removes floating-point residue: picks of 0.1 and 0.2 add up to
        // 0.30000000000000004, which would otherwise never equal a requested 0.3. The test is for
        // equality, so a line picked beyond its request also stays in this group.
        if (roundDecimal(picked, 4) == line.requested())
            continue;
        listBuild(core, list, lineRow(core, node, picked, false));
        any = true;
    }
    // Each group reports its own emptiness, which is why the flag is reset before the second one.
    if (!any)
        noProductsRow(core, list);

    groupHeaderBuild(core, list, Label::Completed, completedColour);
    any = false;
    // The order's lines by line and product, once, so no pick scans them.
    QHash<QString, pugi::xml_node> byLine;
    // The key joins line id and product id with a line break, so ids such as "1" and "23" cannot
    // be confused with "12" and "3". Should two lines share a key, the later one replaces the
    // earlier.
    for (pugi::xml_node candidate : lines.children("l"))
        byLine.insert(
            text(candidate.attribute("i").value()) + u'\n' + text(candidate.child("p").attribute("i").value()),
            candidate);
    // This group is led by the picks and not by the lines, because only the picks carry the order
    // in which they were made.
    for (pugi::xml_node pick : picks.picksNewestFirst(id)) {
        const pugi::xml_node node
            = byLine.value(text(pick.attribute("li").value()) + u'\n' + text(pick.attribute("i").value()));
        if (!node)
            continue; // a pick of a line the order no longer has
        const WarehouseOrderLineView line(node);
        const double picked = picks.picked(id, line);
        // The counterpart of the test in the first group: a partial pick was already listed there
        // and is passed over here.
        if (roundDecimal(picked, 4) != line.requested())
            continue;
        listBuild(core, list, lineRow(core, node, picked, true));
        any = true;
    }
    if (!any)
        noProductsRow(core, list);
}

} // namespace

void closedWarehouseOrderScreenViewWarehouseReceipt(Core& core, const QString& id)
{
    log(core, "view warehouse order");
    core.editing.choiseAddProductType = QStringLiteral("closed_warehouse_order");
    // The id must be stored before the screen change, since the build finds its order through it.
    // It is the "i" attribute of an order in the stored list.
    core.records.warehouseOrder = id;
    changeScreenTo(core, Screen::ClosedWarehouseOrder, ChangeType::Forward);
}

void closedWarehouseOrderScreenBuild(Core& core)
{
    log(core, "build");
    Core* c = &core;
    // Looked up on every build, so a rebuild after a pick works with the answer as it stands then.
    const pugi::xml_node order = currentOrder(core);
    savedDocumentScreenBuild(
        core, Label::WarehouseOrder,
        {IconEntry{QStringLiteral("order"),
            [c] {
                warningScreenBuild(
                    *c, Message::WarehouseOrderConfirmPlaceReceipt, [c] { createWarehouseReceiptWithDelete(*c); });
            }}},
        headerText(core, order), [&core, order](QQuickItem* list) { pickingRows(core, list, order); },
        ScrollKind::None);
    // Set again on each build, as every change of a pick rebuilds the screen.
    barcodeScannerBluetoothSet(core);
}

void closedWarehouseOrderScreenRemove(Core& core)
{
    log(core, "remove");
    screenRemoveOld(core);
}

void closedWarehouseOrderScreenBarcodeScanned(Core& core)
{
    log(core, "barcode scanned");
    const pugi::xml_node order = currentOrder(core);
    // Without an order there is nothing to match the code against, so the scan is dropped without
    // a message.
    if (!order)
        return;
    PickingDocument picks(core.documents.closedWarehouseOrder);
    const QString code = core.inputs.barcode.value_or(QString());
    // Only the outcomes Added and Completed lead to a save and a rebuild. The other three leave
    // the screen as it is and pair their message with the warning sound, so someone looking at the
    // goods notices that the scan did not count.
    switch (scanIntoOrder(picks, orderId(core), order.child("lines"), code)) {
    case ScanOutcome::UnknownBarcode:
        errorScreenBuild(core, Message::BarcodeNotInWarehouseOrder);
        warningSoundPlay(core);
        return;
    case ScanOutcome::Added:
        picksChanged(core);
        return;
    case ScanOutcome::Completed:
        // The rebuild goes first, so the message is put up over the new screen.
        picksChanged(core);
        errorScreenBuild(core, Message::RequestedQuantityAdded);
        return;
    case ScanOutcome::ExceedsRequested:
        errorScreenBuild(core, Message::QuantityExceedsRequired);
        warningSoundPlay(core);
        return;
    case ScanOutcome::AlreadyFulfilled:
        errorScreenBuild(core, Message::QuantityAlreadyFulfilled);
        warningSoundPlay(core);
        return;
    }
}

void closedWarehouseOrderScreenClear(Core& core)
{
    log(core, "clear");
    // Clears the picks of the current order only and then saves. It does not rebuild, so a caller
    // that stays on the screen has to do that itself.
    PickingDocument(core.documents.closedWarehouseOrder).clearOrder(orderId(core));
    sharedObjectSet(core);
}

void requestCreatePickedWarehouseReceiptLoaded(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Request: create warehouse receipt with delete loaded"));
    // Must run while the order's id is still recorded, because the picks to clear are found
    // through it; the lookup of the order below depends on it too. The id is therefore reset last.
    closedWarehouseOrderScreenClear(core);
    // The booked order leaves the held list, so neither the list nor a second send can reach it again.
    const pugi::xml_node order = currentOrder(core);
    // The order may already be gone, for instance after the list was loaded again for another
    // period; then there is nothing to remove.
    if (order)
        order.parent().remove_child(order);
    core.records.warehouseOrder.reset();
    Core* c = &core;
    // OK goes straight back to the list: there is nothing left here to stay for, so nothing is asked.
    errorScreenBuild(core, Message::WarehouseReceiptPlaced, [c] {
        // Goes back only if the picking screen is still shown, so a user who has moved on is not
        // taken off another screen.
        if (c->navigation.currentScreen == Screen::ClosedWarehouseOrder)
            actionBarBack(*c, true);
    });
}
