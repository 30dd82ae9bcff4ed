#include "screens/reports/margin_screen.h"

#include "core/core.h"
#include "core/texts/labels.h"
#include "documents/decimal_text.h"
#include "documents/record_fields.h"
#include "server/operation_loader.h"
#include "ui/kinds/period_report_screens.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

namespace {

constexpr int amountDigits = 4;

// An amount of the answer as a figure: unreadable counts as 0, and it is taken to four fraction digits.
double amount(pugi::xml_node node, const char* name)
{
    return roundDecimal(recordAttributeNumber(node, name), amountDigits);
}

const PeriodReportScreens marginReport{
    .area = QStringLiteral("Analysis of the margin screen"),
    .title = Label::MarginAnalysis,
    .operation = Operation::GetAnalysisOfTheMargin,
    .filters = Screen::AnalysisOfTheMarginFilters,
    .report = PeriodReport::AnalysisOfTheMargin,
    .totals = true,
};

ListDescription marginList(Core& core)
{
    const pugi::xml_node data = core.dataControls[Operation::GetAnalysisOfTheMargin].result.child("data");
    return periodListOfRecords(
        periodListRecords(data, "m"), RowType::LabelTwoSubLabels,
        [&core](pugi::xml_node margin) {
            RowDescription row;
            row.type = RowType::LabelTwoSubLabels;
            row.label = Markup::plain(QString::fromUtf8(margin.child("cl").text().get()));
            row.subLabel = Markup::plain(marginRowSubLabel(margin, core.user.language));
            row.showFullLabel = true;
            return row;
        },
        // The figures are matched as the answer writes them, not as the row shows them.
        [](pugi::xml_node margin) {
            return recordAttribute(margin, "a") + u'\n' + recordAttribute(margin, "c") + u'\n'
                + QString::fromUtf8(margin.child("cl").text().get());
        });
}

} // namespace

QString marginRowSubLabel(pugi::xml_node margin, int language)
{
    const double sales = amount(margin, "a");
    const double cost = amount(margin, "c");
    // A client with no sales has no margin to speak of: 0 rather than a division by zero.
    const double percent = sales == 0 ? 0 : (sales - cost) / sales * 100;
    const QString currency = labelText(Label::CurrencyBgn, language);
    const QString text = labelText(Label::Sum, language) + QStringLiteral(": ")
        + amountWithCurrency(sales, currencyForPayFormatter, currency) + QStringLiteral(" | ")
        + labelText(Label::CostPriceShort, language) + QStringLiteral(": ")
        + amountWithCurrency(cost, currencyForPayFormatter, currency) + u'\n' + labelText(Label::Margin, language)
        + QStringLiteral(": ") + numberFormatter1.format(percent) + u'%';
    return text.toLower();
}

void analysisOfTheMarginScreenBuild(Core& core)
{
    periodReportListBuild(core, marginReport, marginList(core));
}

void analysisOfTheMarginScreenRemove(Core& core)
{
    periodReportListRemove(core, marginReport);
}

void analysisOfTheMarginScreenFiltersBuild(Core& core)
{
    // The margin's period has no limit of its own: only a start after the end is refused.
    periodReportFiltersBuild(core, marginReport);
}

void analysisOfTheMarginScreenFiltersRemove(Core& core)
{
    periodReportFiltersRemove(core, marginReport);
}
