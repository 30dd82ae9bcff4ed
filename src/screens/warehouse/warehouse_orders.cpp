/*
 * Builds the warehouse orders list from the XML answer stored for GetWarehouseOrdersByPeriod, and
 * hands the list and its period filter to the shared period-report code. Each `o` record becomes a
 * row with a label, sub-labels and a search text, and its totals are worked out from the order's
 * own lines. A tap passes the order id on to the picking screen. Nothing is requested here:
 * building the list reads the answer that is already held.
 */
#include "screens/warehouse/warehouse_orders.h"

#include "core/core.h"
#include "documents/decimal_text.h"
#include "screens/products/barcode_scanner.h"
#include "screens/warehouse/warehouse_order_picking.h"
#include "server/requests/request_sources.h"
#include "ui/kinds/period_report_screens.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

namespace {

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

double number(pugi::xml_node node)
{
    return decimalOr(node.child_value());
}

// The text "R" alone means import. Any other text, and a missing `dir` element, shows as export.
QString directionName(const Core& core, pugi::xml_node order)
{
    return labelOf(core, text(order.child_value("dir")) == QLatin1String("R") ? Label::Import : Label::Export);
}

QString orEmptyLabel(const Core& core, const char* value, Label otherwise)
{
    const QString shown = text(value);
    return shown.isEmpty() ? labelOf(core, otherwise) : shown;
}

// The sub-label is built as lines of text: subject, distributor, then the totals, and it is
// lowercased as a whole, names and unit labels included. The label with the order number keeps its
// case.
RowDescription orderRow(Core& core, pugi::xml_node order)
{
    const WarehouseOrderSums sums = warehouseOrderSums(order);
    const QString counts = QString::number(sums.lines) + u' ' + labelOf(core, Label::Lines) + QStringLiteral(" | ")
        + numberFormatter1.format(sums.pieces) + u' ' + labelOf(core, Label::QuantityShort) + QStringLiteral(" | ")
        + numberFormatter2.format(sums.kilograms) + u' ' + labelOf(core, Label::Kilograms) + QStringLiteral(" | ")
        + numberFormatter2.format(sums.volume) + u' ' + labelOf(core, Label::Volume) + u'\n';
    const QString subLabel = orEmptyLabel(core, order.child_value("par"), Label::NoSubject) + u'\n'
        + orEmptyLabel(core, order.child_value("distrib"), Label::NoDistributor) + u'\n' + counts;
    // The tap runs long after this function has returned, so it holds a pointer to the core and
    // its own copy of the id. It must not hold the XML node, which belongs to the stored answer
    // and dies when that answer is replaced.
    Core* c = &core;
    const QString id = text(order.attribute("i").value());
    return RowDescription{
        .type = RowType::LabelThreeSubLabels,
        .label = Markup::plain(text(order.attribute("n").value()) + QStringLiteral(" | ") + directionName(core, order)),
        .subLabel = Markup::plain(subLabel.toLower()),
        .showFullLabel = true,
        .onTap = [c, id] { closedWarehouseOrderScreenViewWarehouseReceipt(*c, id); },
    };
}

QString searchTextOf(pugi::xml_node order)
{
    // Joined by line breaks, which a search text never holds, so no match runs across two fields.
    return text(order.attribute("n").value()) + u'\n' + text(order.child_value("par")) + u'\n'
        + text(order.child_value("distrib"));
}

// All four screen functions below pass this one description, which ties the list, its filter
// screen and the operation together.
const PeriodReportScreens warehouseOrdersReport{
    .area = QStringLiteral("Warehouse orders screen"),
    .title = Label::WarehouseOrders,
    .operation = Operation::GetWarehouseOrdersByPeriod,
    .filters = Screen::WarehouseOrdersFilters,
    .report = PeriodReport::WarehouseOrders,
};

ListDescription ordersDescription(Core& core)
{
    return periodListOfRecords(
        periodListRecords(storedAnswer(core, Operation::GetWarehouseOrdersByPeriod).child("os"), "o"),
        RowType::LabelThreeSubLabels, [&core](pugi::xml_node order) { return orderRow(core, order); }, searchTextOf);
}

} // namespace

WarehouseOrderSums warehouseOrderSums(pugi::xml_node order)
{
    WarehouseOrderSums sums;
    for (pugi::xml_node line : order.child("lines").children("l")) {
        ++sums.lines;
        // Added with decimalSum and not with +, which in binary turns 0.1 and 0.2 into
        // 0.30000000000000004.
        sums.pieces = decimalSum(sums.pieces, number(line.child("pcs")));
        sums.kilograms = decimalSum(sums.kilograms, number(line.child("kg")));
        sums.volume = decimalSum(sums.volume, number(line.child("vol")));
    }
    return sums;
}

void warehouseOrdersScreenBuild(Core& core)
{
    // The scanner's input is set up again after every build of the rows, so a scan searches the list.
    periodReportListBuild(
        core, warehouseOrdersReport, ordersDescription(core), {}, [&core] { barcodeScannerBluetoothSet(core); });
}

void warehouseOrdersScreenRemove(Core& core)
{
    periodReportListRemove(core, warehouseOrdersReport);
}

void warehouseOrdersScreenFiltersBuild(Core& core)
{
    periodReportFiltersBuild(core, warehouseOrdersReport);
}

void warehouseOrdersScreenFiltersRemove(Core& core)
{
    periodReportFiltersRemove(core, warehouseOrdersReport);
}
