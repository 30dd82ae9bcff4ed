#include "screens/warehouse/transfers_history.h"

#include "core/core.h"
#include "screens/reports/orders_screen.h"
#include "screens/warehouse/closed_document_card.h"
#include "screens/warehouse/closed_transfer.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/lists/search_bar.h"
#include "ui/navigation.h"
#include "ui/theme.h"

#include <memory>
#include <vector>

namespace {

const QString area = QStringLiteral("Transfers screen");
const QString filtersArea = QStringLiteral("Transfers screen filters");

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

RowDescription transferRow(Core& core, pugi::xml_node transfer)
{
    const QString subLabel = ordersRowDate(text(transfer.attribute("d").value()), core.user.language)
        + QStringLiteral(" | ") + closedDocumentStatus(core, text(transfer.attribute("s").value())) + u'\n'
        + labelOf(core, Label::From) + QStringLiteral(": ") + text(transfer.child_value("fs")) + u'\n'
        + labelOf(core, Label::Until) + QStringLiteral(": ") + text(transfer.child_value("ts"));
    const QString id = text(transfer.attribute("i").value());
    return RowDescription{
        .type = RowType::LabelThreeSubLabels,
        .label = Markup::plain(text(transfer.attribute("n").value())),
        .subLabel = Markup::plain(subLabel.toLower()),
        .showFullLabel = true,
        .onTap = [&core, id] { closedTransferScreenViewTransfer(core, id); },
    };
}

ListDescription transfersList(Core& core)
{
    auto transfers = std::make_shared<std::vector<pugi::xml_node>>();
    for (pugi::xml_node transfer : storedAnswer(core, Operation::GetTransfersByPeriod).child("ts").children("t"))
        transfers->push_back(transfer);
    return ListDescription{
        .type = RowType::LabelThreeSubLabels,
        .count = static_cast<int>(transfers->size()),
        .row
        = [&core, transfers](int index) { return transferRow(core, transfers->at(static_cast<std::size_t>(index))); },
        .searchText
        = [transfers](int index) { return transfersSearchText(transfers->at(static_cast<std::size_t>(index))); },
        .area = area,
    };
}

} // namespace

QString transfersSearchText(pugi::xml_node transfer)
{
    // Joined by line breaks, which a search text never holds, so no match runs across two fields.
    return text(transfer.attribute("n").value()) + u'\n' + text(transfer.attribute("d").value()) + u'\n'
        + text(transfer.child_value("fs")) + u'\n' + text(transfer.child_value("ts"));
}

void transfersScreenBuild(Core& core)
{
    periodListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, Label::TransferOrders)),
            .icons = {IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }},
                IconEntry{QStringLiteral("filter"),
                    changeScreenAction(core, {.nextScreen = Screen::TransfersFilters, .type = ChangeType::Forward})},
                IconEntry{
                    QStringLiteral("refresh"), [&core] { dataControlRefresh(core, Operation::GetTransfersByPeriod); }}},
            .list = transfersList(core),
        });
}

void transfersScreenRemove(Core& core)
{
    periodListScreenRemove(core, area);
}

void transfersScreenFiltersBuild(Core& core)
{
    periodFilterScreenBuild(core,
        {
            .area = filtersArea,
            .title = Markup::plain(
                labelOf(core, Label::TransferOrders) + QStringLiteral(" | ") + labelOf(core, Label::Filtering)),
            .report = PeriodReport::Transfers,
            .send = [&core] { dataControlSend(core, Operation::GetTransfersByPeriod); },
            .limit = {},
        });
}

void transfersScreenFiltersRemove(Core& core)
{
    periodFilterScreenRemove(core, filtersArea);
}
