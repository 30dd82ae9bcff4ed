#include "screens/reports/margin_screen.h"

#include "core/core.h"
#include "core/texts/labels.h"
#include "server/operation_loader.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/lists/search_bar.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

#include <memory>
#include <vector>

namespace {

const QString area = QStringLiteral("Analysis of the margin screen");
const QString filtersArea = QStringLiteral("Analysis of the margin screen filters");
constexpr int amountDigits = 4;

QString attribute(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// An amount of the answer as a figure: unreadable counts as 0, and it is taken to four fraction digits.
double amount(pugi::xml_node node, const char* name)
{
    bool ok = false;
    const double value = attribute(node, name).trimmed().toDouble(&ok);
    return ok ? roundDecimal(value, amountDigits) : 0;
}

ListDescription marginList(Core& core)
{
    auto rows = std::make_shared<std::vector<pugi::xml_node>>();
    const pugi::xml_node data = core.dataControls[Operation::GetAnalysisOfTheMargin].result.child("data");
    for (pugi::xml_node margin = data.child("m"); margin; margin = margin.next_sibling("m"))
        rows->push_back(margin);

    ListDescription description;
    description.type = RowType::LabelTwoSubLabels;
    description.count = static_cast<int>(rows->size());
    description.area = area;
    description.row = [&core, rows](int index) {
        const pugi::xml_node margin = rows->at(static_cast<std::size_t>(index));
        RowDescription row;
        row.type = RowType::LabelTwoSubLabels;
        row.label = Markup::plain(QString::fromUtf8(margin.child("cl").text().get()));
        row.subLabel = Markup::plain(marginRowSubLabel(margin, core.user.language));
        row.showFullLabel = true;
        return row;
    };
    // The figures are matched as the answer writes them, not as the row shows them.
    description.searchText = [rows](int index) {
        const pugi::xml_node margin = rows->at(static_cast<std::size_t>(index));
        return attribute(margin, "a") + u'\n' + attribute(margin, "c") + u'\n'
            + QString::fromUtf8(margin.child("cl").text().get());
    };
    return description;
}

} // namespace

QString marginRowSubLabel(pugi::xml_node margin, int language)
{
    const double sales = amount(margin, "a");
    const double cost = amount(margin, "c");
    // A client with no sales has no margin to speak of: 0 rather than a division by zero.
    const double percent = sales == 0 ? 0 : (sales - cost) / sales * 100;
    const QString currency = labelText(Label::CurrencyBgn, language);
    const QString text = labelText(Label::Sum, language) + QStringLiteral(": ") + currencyForPayFormatter.format(sales)
        + currency + QStringLiteral(" | ") + labelText(Label::CostPriceShort, language) + QStringLiteral(": ")
        + currencyForPayFormatter.format(cost) + currency + u'\n' + labelText(Label::Margin, language)
        + QStringLiteral(": ") + numberFormatter1.format(percent) + u'%';
    return text.toLower();
}

void analysisOfTheMarginScreenBuild(Core& core)
{
    periodListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, Label::MarginAnalysis)),
            .icons =
                {
                    IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }},
                    IconEntry{QStringLiteral("info"), changeScreenAction(core, {.nextScreen = Screen::Total})},
                    IconEntry{QStringLiteral("filter"),
                        changeScreenAction(core, {.nextScreen = Screen::AnalysisOfTheMarginFilters})},
                    IconEntry{QStringLiteral("refresh"),
                        [&core] { dataControlRefresh(core, Operation::GetAnalysisOfTheMargin); }},
                },
            .list = marginList(core),
        });
}

void analysisOfTheMarginScreenRemove(Core& core)
{
    periodListScreenRemove(core, area);
}

void analysisOfTheMarginScreenFiltersBuild(Core& core)
{
    // The margin's period has no limit of its own: only a start after the end is refused.
    periodFilterScreenBuild(core,
        {
            .area = filtersArea,
            .title = Markup::plain(
                labelOf(core, Label::MarginAnalysis) + QStringLiteral(" | ") + labelOf(core, Label::Filtering)),
            .report = PeriodReport::AnalysisOfTheMargin,
            .send = [&core] { dataControlSend(core, Operation::GetAnalysisOfTheMargin); },
            .limit = {},
        });
}

void analysisOfTheMarginScreenFiltersRemove(Core& core)
{
    periodFilterScreenRemove(core, filtersArea);
}
