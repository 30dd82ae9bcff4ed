/*
 * Turns the stored answer of GetWarehouseReceiptsByPeriod into a searchable list of receipts, and
 * passes the list and its period filter to the shared period-report code. Each `t` record under
 * `ts` gives one row, and a tap opens that receipt by its id in the closed receipt view. The build
 * and remove functions share one report description, so they act on the same list and filter.
 */
#include "screens/warehouse/warehouse_receipts_history.h"

#include "core/core.h"
#include "screens/warehouse/closed_document_card.h"
#include "screens/warehouse/closed_warehouse_receipt.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/kinds/period_report_screens.h"
#include "ui/theme.h"

namespace {

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

QString orLabel(const Core& core, const char* value, Label otherwise)
{
    const QString shown = text(value);
    return shown.isEmpty() ? labelOf(core, otherwise) : shown;
}

RowDescription receiptRow(Core& core, pugi::xml_node receipt)
{
    // Compared through string_view because child_value returns a plain char pointer, and == on two
    // pointers would compare addresses and not text. Anything but "R", a missing element included,
    // counts as export.
    const bool incoming = std::string_view(receipt.child_value("dir")) == "R";
    const QString subLabel = closedDocumentDate(core, text(receipt.attribute("d").value())) + QStringLiteral(" | ")
        + closedDocumentStatus(core, text(receipt.attribute("s").value())) + u'\n'
        + orLabel(core, receipt.child_value("par"), Label::NoSubject) + u'\n'
        + orLabel(core, receipt.child_value("distrib"), Label::NoDistributor);
    // Copied out of the node, so the tap still has its id after the stored answer has been
    // replaced.
    const QString id = text(receipt.attribute("i").value());
    return RowDescription{
        .type = RowType::LabelThreeSubLabels,
        .label = Markup::plain(text(receipt.attribute("n").value()) + QStringLiteral(" | ")
            + labelOf(core, incoming ? Label::Import : Label::Export)),
        .subLabel = Markup::plain(subLabel.toLower()),
        .showFullLabel = true,
        .onTap = [&core, id] { closedWarehouseReceiptScreenViewWarehouseReceipt(core, id); },
    };
}

const PeriodReportScreens receiptsReport{
    .area = QStringLiteral("Warehouse receipts screen"),
    .title = Label::WarehouseReceipts,
    .operation = Operation::GetWarehouseReceiptsByPeriod,
    .filters = Screen::WarehouseReceiptsFilters,
    .report = PeriodReport::WarehouseReceipts,
};

} // namespace

// Number, subject and distributor are joined by line feeds so that a match cannot run from one
// field into the next: number 15 and subject "Alfa" give "15", a line feed and "Alfa", in which
// "15Alfa" is not found. Date, status and direction are shown in the row but are not searched.
QString warehouseReceiptsSearchText(pugi::xml_node receipt)
{
    return text(receipt.attribute("n").value()) + u'\n' + text(receipt.child_value("par")) + u'\n'
        + text(receipt.child_value("distrib"));
}

void warehouseReceiptsScreenBuild(Core& core)
{
    periodReportListBuild(core, receiptsReport,
        periodListOfRecords(
            periodListRecords(storedAnswer(core, Operation::GetWarehouseReceiptsByPeriod).child("ts"), "t"),
            RowType::LabelThreeSubLabels, [&core](pugi::xml_node receipt) { return receiptRow(core, receipt); },
            warehouseReceiptsSearchText));
}

void warehouseReceiptsScreenRemove(Core& core)
{
    periodReportListRemove(core, receiptsReport);
}

void warehouseReceiptsScreenFiltersBuild(Core& core)
{
    periodReportFiltersBuild(core, receiptsReport);
}

void warehouseReceiptsScreenFiltersRemove(Core& core)
{
    periodReportFiltersRemove(core, receiptsReport);
}
