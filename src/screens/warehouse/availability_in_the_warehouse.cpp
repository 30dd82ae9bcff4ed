/*
 * Shows the stored stock answer as a searchable list and lays the user's counts beside the
 * products. Two documents meet here: the stock, which is only read, and the count document in
 * core.documents, which is indexed by product for the rows and decides the question behind the
 * send icon. The screen is a snapshot of both, so a changed count appears only after a rebuild.
 * Sending and clearing start from icons that ask first; clearing empties the count document and
 * leaves the stock answer alone.
 */
#include "screens/warehouse/availability_in_the_warehouse.h"

#include "core/core.h"
#include "documents/line_index.h"
#include "documents/quantity_stepper.h"
#include "documents/record_fields.h"
#include "screens/products/product_rows.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/lists/quantity_stepper.h"
#include "ui/lists/search_bar.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

#include <memory>

namespace {

// Names the screen in the log and also the list: the value set in stockList and the one passed on
// removal must be the same.
const QString area = QStringLiteral("Availability in the warehouse screen");

void log(Core& core, const char* step)
{
    consoleLine(core, area + QStringLiteral(": ") + QLatin1String(step));
}

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

// Gives the live document by reference, so a reset through it changes what the next build reads.
pugi::xml_document& counts(Core& core)
{
    return core.documents.availabilityInTheWarehouseItems;
}

RowDescription productRow(Core& core, const ProductLineIndex& counted, pugi::xml_node product)
{
    // The product's id, not its code, links a stock row to its count.
    const QString id = text(product.attribute("i").value());
    // Gives a text such as "Code: 123 | 5 pcs", where the quantity is the stock reported in aq and
    // the unit name is looked up from its id.
    const QString sub = labelOf(core, Label::Code) + QStringLiteral(": ") + text(product.attribute("c").value())
        + QStringLiteral(" | ") + numberFormatter1.format(recordChildNumber(product, "aq")) + u' '
        + measureUnitName(core, text(product.attribute("mu").value()));
    // A product without a count gives no value here, and the row then passes on no quantity and an
    // empty unit. This keeps "not counted" apart from a count of zero.
    const std::optional<AddedQuantity> count = addedQuantity(counted, id);
    return RowDescription{
        .type = RowType::LabelSubLabel,
        .label = Markup::plain(text(product.child_value())),
        .subLabel = listAddedQuantity(sub, count ? std::optional<double>(count->total) : std::nullopt,
            count ? measureUnitName(core, count->unit) : QString(), true),
        .showFullLabel = true,
        .onTap = [&core, product] { productScreenViewProduct(core, product); },
    };
}

ListDescription stockList(Core& core)
{
    // The counts indexed once per build, so no row scans the document.
    auto counted = std::make_shared<ProductLineIndex>(DocumentItemsView(counts(core)).productLines());
    // The row callback shares ownership of the index, because it may be called after this function
    // has returned and its local pointer is gone.
    ListDescription list = periodListOfRecords(
        periodListRecords(storedAnswer(core, Operation::GetAvailabilityInTheWarehouse).child("ps"), "p"),
        RowType::LabelSubLabel,
        [&core, counted](pugi::xml_node product) { return productRow(core, *counted, product); },
        availabilitySearchText);
    list.area = area;
    return list;
}

} // namespace

QString availabilitySearchText(pugi::xml_node product)
{
    // The line break keeps name and code apart: for "Milk" with code "100", a search for "milk100"
    // finds nothing across the border of the two.
    return text(product.child_value()) + u'\n' + text(product.attribute("c").value());
}

void availabilityInTheWarehouseScreenBuild(Core& core)
{
    // The question of the send icon follows the document as it stands now; every change rebuilds this screen.
    const bool anyCount = DocumentItemsView(counts(core)).productLines().child("p");
    periodListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, Label::AvailabilityInWarehouse)),
            .icons = {IconEntry{QStringLiteral("order"),
                          warningScreenFromButton(core,
                              anyCount ? Message::ConfirmSendPhysicalInventory : Message::NoPhysicalInventoryEntries,
                              [&core] { availabilityInTheWarehouseScreenSendPhysicalInventory(core); })},
                IconEntry{QStringLiteral("delete"),
                    warningScreenFromButton(core, Message::ResetPhysicalInventory,
                        [&core] { availabilityInTheWarehouseScreenClear(core); })},
                actionBarDivider(), IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }},
                IconEntry{QStringLiteral("refresh"),
                    [&core] { dataControlRefresh(core, Operation::GetAvailabilityInTheWarehouse); }}},
            .list = stockList(core),
        });
}

void availabilityInTheWarehouseScreenRemove(Core& core)
{
    periodListScreenRemove(core, area);
}

// The reset comes first, so both the write and the rebuild see an empty document. It replaces the
// whole tree with a copy of the template, which makes node handles taken from the old counts
// invalid. Pass false for `rebuild` when this screen should not be opened again.
void availabilityInTheWarehouseScreenClear(Core& core, bool rebuild)
{
    log(core, "clear");
    counts(core).reset(linesTemplate());
    // On the way out after Exit nothing more is written.
    if (!core.login.exit)
        sharedObjectSet(core);
    if (rebuild)
        changeScreenTo(core, Screen::AvailabilityInTheWarehouse, ChangeType::None);
}

void availabilityInTheWarehouseScreenSendPhysicalInventory(Core& core)
{
    log(core, "send physical inventory");
    // The target is set before the request goes out: this same screen again, with change type
    // None. The counts are not cleared here, so they stay in the document when this function
    // returns.
    core.navigation.changeScreenType = ChangeType::None;
    core.navigation.nextScreen = Screen::AvailabilityInTheWarehouse;
    dataControlSend(core, Operation::SendPhysicalInventory, false);
}
