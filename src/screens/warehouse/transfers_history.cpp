/*
 * Shows the transfers of a period as a searchable list, along with the filter that picks the
 * period. The constant transfersReport ties the operation, the title and the filter screen
 * together, and the build and remove functions hand it to the shared period report helpers. The
 * list reads the stored answer, where transferRow turns a "t" record under "ts" into a row and
 * transfersSearchText gives the text it is searched by. A tap on a row leaves for the closed
 * transfer view.
 */
#include "screens/warehouse/transfers_history.h"

#include "core/core.h"
#include "screens/warehouse/closed_document_card.h"
#include "screens/warehouse/closed_transfer.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/kinds/period_report_screens.h"
#include "ui/theme.h"

namespace {

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

RowDescription transferRow(Core& core, pugi::xml_node transfer)
{
    // The two line breaks give the three sub-lines the row type stands for: date and status,
    // source store, target store. Lower case is applied to the joined text, so store names are
    // lowered too.
    const QString subLabel = closedDocumentDate(core, text(transfer.attribute("d").value())) + QStringLiteral(" | ")
        + closedDocumentStatus(core, text(transfer.attribute("s").value())) + u'\n' + labelOf(core, Label::From)
        + QStringLiteral(": ") + text(transfer.child_value("fs")) + u'\n' + labelOf(core, Label::Until)
        + QStringLiteral(": ") + text(transfer.child_value("ts"));
    // The id is copied out of the node, so the tap does not depend on the stored answer still
    // holding this record.
    const QString id = text(transfer.attribute("i").value());
    return RowDescription{
        .type = RowType::LabelThreeSubLabels,
        .label = Markup::plain(text(transfer.attribute("n").value())),
        .subLabel = Markup::plain(subLabel.toLower()),
        .showFullLabel = true,
        .onTap = [&core, id] { closedTransferScreenViewTransfer(core, id); },
    };
}

const PeriodReportScreens transfersReport{
    .area = QStringLiteral("Transfers screen"),
    .title = Label::TransferOrders,
    .operation = Operation::GetTransfersByPeriod,
    .filters = Screen::TransfersFilters,
    .report = PeriodReport::Transfers,
};

} // namespace

QString transfersSearchText(pugi::xml_node transfer)
{
    // Joined by line breaks, which a search text never holds, so no match runs across two fields.
    return text(transfer.attribute("n").value()) + u'\n' + text(transfer.attribute("d").value()) + u'\n'
        + text(transfer.child_value("fs")) + u'\n' + text(transfer.child_value("ts"));
}

void transfersScreenBuild(Core& core)
{
    periodReportListBuild(core, transfersReport,
        periodListOfRecords(
            periodListRecords(storedAnswer(core, Operation::GetTransfersByPeriod).child("ts"), "t"),
            RowType::LabelThreeSubLabels, [&core](pugi::xml_node transfer) { return transferRow(core, transfer); },
            transfersSearchText));
}

void transfersScreenRemove(Core& core)
{
    periodReportListRemove(core, transfersReport);
}

void transfersScreenFiltersBuild(Core& core)
{
    periodReportFiltersBuild(core, transfersReport);
}

void transfersScreenFiltersRemove(Core& core)
{
    periodReportFiltersRemove(core, transfersReport);
}
