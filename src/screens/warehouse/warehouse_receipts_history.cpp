#include "screens/warehouse/warehouse_receipts_history.h"

#include "core/core.h"
#include "screens/warehouse/closed_document_card.h"
#include "screens/warehouse/closed_warehouse_receipt.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/lists/search_bar.h"
#include "ui/navigation.h"
#include "ui/theme.h"

#include <memory>
#include <vector>

namespace {

const QString area = QStringLiteral("Warehouse receipts screen");
const QString filtersArea = QStringLiteral("Warehouse receipts screen filters");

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
    const bool incoming = std::string_view(receipt.child_value("dir")) == "R";
    const QString subLabel = closedDocumentDate(core, text(receipt.attribute("d").value())) + QStringLiteral(" | ")
        + closedDocumentStatus(core, text(receipt.attribute("s").value())) + u'\n'
        + orLabel(core, receipt.child_value("par"), Label::NoSubject) + u'\n'
        + orLabel(core, receipt.child_value("distrib"), Label::NoDistributor);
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

ListDescription receiptsList(Core& core)
{
    auto receipts = std::make_shared<std::vector<pugi::xml_node>>();
    for (pugi::xml_node receipt : storedAnswer(core, Operation::GetWarehouseReceiptsByPeriod).child("ts").children("t"))
        receipts->push_back(receipt);
    return ListDescription{
        .type = RowType::LabelThreeSubLabels,
        .count = static_cast<int>(receipts->size()),
        .row = [&core, receipts](int index) { return receiptRow(core, receipts->at(static_cast<std::size_t>(index))); },
        .searchText
        = [receipts](int index) { return warehouseReceiptsSearchText(receipts->at(static_cast<std::size_t>(index))); },
        .area = area,
    };
}

} // namespace

QString warehouseReceiptsSearchText(pugi::xml_node receipt)
{
    return text(receipt.attribute("n").value()) + u'\n' + text(receipt.child_value("par")) + u'\n'
        + text(receipt.child_value("distrib"));
}

void warehouseReceiptsScreenBuild(Core& core)
{
    periodListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, Label::WarehouseReceipts)),
            .icons = {IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }},
                IconEntry{QStringLiteral("filter"),
                    changeScreenAction(
                        core, {.nextScreen = Screen::WarehouseReceiptsFilters, .type = ChangeType::Forward})},
                IconEntry{QStringLiteral("refresh"),
                    [&core] { dataControlRefresh(core, Operation::GetWarehouseReceiptsByPeriod); }}},
            .list = receiptsList(core),
        });
}

void warehouseReceiptsScreenRemove(Core& core)
{
    periodListScreenRemove(core, area);
}

void warehouseReceiptsScreenFiltersBuild(Core& core)
{
    periodFilterScreenBuild(core,
        {
            .area = filtersArea,
            .title = Markup::plain(
                labelOf(core, Label::WarehouseReceipts) + QStringLiteral(" | ") + labelOf(core, Label::Filtering)),
            .report = PeriodReport::WarehouseReceipts,
            .send = [&core] { dataControlSend(core, Operation::GetWarehouseReceiptsByPeriod); },
            .limit = {},
        });
}

void warehouseReceiptsScreenFiltersRemove(Core& core)
{
    periodFilterScreenRemove(core, filtersArea);
}
