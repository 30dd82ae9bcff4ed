/*
 * Sums up one of the period or debt lists from the answer that list has already loaded, without
 * sending a request on build. The source screen decides everything: the title, the operation whose
 * answer is read and refreshed, the period and the summary function. It is kept in
 * core.navigation, so a rebuild after a refresh still knows its list. The finished lines go to the
 * details text screen, which shows them as one text.
 */
#include "screens/reports/total_screen.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/theme_tables.h"
#include "platform/display.h"
#include "screens/reports/details_text_screen.h"
#include "screens/reports/report_totals.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/lists/scrolling.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

namespace {

struct TotalSource {
    Screen screen;
    Label title;
};

// A screen counts as a source only if it stands here. A new one also needs its case in
// sourceOperation and summaryOf, or it would be summed as orders under its own title.
constexpr TotalSource totalSources[] = {
    {Screen::AnalysisOfTheMargin, Label::MarginAnalysis},
    {Screen::UnpaidInvoicesByClient, Label::UnpaidBills},
    {Screen::Orders, Label::Orders},
    {Screen::Payments, Label::PaymentAccount},
    {Screen::Visits, Label::Visits},
};

const TotalSource* sourceOf(Screen screen)
{
    for (const TotalSource& source : totalSources)
        if (source.screen == screen)
            return &source;
    return nullptr;
}

// Summary and refresh button both take their operation from here, so the figures shown and the
// data reloaded belong together.
Operation sourceOperation(const Core& core, Screen source)
{
    switch (source) {
    case Screen::AnalysisOfTheMargin:
        return Operation::GetAnalysisOfTheMargin;
    case Screen::UnpaidInvoicesByClient:
        // The operation behind the unpaid invoices is not fixed; the records hold the one in use.
        return core.records.unpaidInvoicesSourceControl;
    case Screen::Payments:
        return Operation::GetPaymentsByPeriod;
    case Screen::Visits:
        return Operation::GetVisitsByPeriod;
    default:
        return Operation::GetOrdersByPeriod;
    }
}

SummaryPeriod periodOf(const Core& core, PeriodReport report)
{
    // periodFilter takes a changeable reference; the cast only satisfies that, and the filter is
    // just read here.
    const PeriodFilter& filter = periodFilter(const_cast<PeriodFilters&>(core.periods), report);
    const QDate today = currentDate(core);
    // A missing bound becomes today. With a start of 1 March, no end and today 10 March, the
    // period is 1 to 10 March; with neither bound it is today alone.
    return {filter.dateFrom ? filter.dateFrom->date() : today, filter.dateTo ? filter.dateTo->date() : today};
}

std::vector<SummaryLine> summaryOf(Core& core, Screen source)
{
    // If the answer has no data element this is an empty node, which goes on to the summary
    // function like any other.
    const pugi::xml_node data = core.dataControls[sourceOperation(core, source)].result.child("data");
    SummaryTexts texts{
        core.user.language, [&core](const QString& id) { return loginName(core, LoginList::DocumentTypes, id); }};
    switch (source) {
    case Screen::AnalysisOfTheMargin:
        return marginSummary(data, periodOf(core, PeriodReport::AnalysisOfTheMargin), texts);
    case Screen::UnpaidInvoicesByClient:
        return debtsSummary(data, currentDateTime(core), texts);
    case Screen::Payments:
        return paymentsSummary(data, periodOf(core, PeriodReport::Payments), texts);
    case Screen::Visits:
        return visitsSummary(data, periodOf(core, PeriodReport::Visits), texts);
    default: {
        const QString configured = core.settings ? core.settings->uniqueObjectsUser : QString();
        // The configured user is matched without regard to case. The test for an empty setting
        // comes first, since otherwise an empty setting would match an empty username.
        const bool unique = !configured.isEmpty() && configured.toLower() == core.login.username.toLower();
        return ordersSummary(data, periodOf(core, PeriodReport::Orders), unique, texts);
    }
    }
}

} // namespace

void totalScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Total screen: build"));
    // Opened from a list, the list is remembered; rebuilt or come back to, it sums the same list again.
    if (sourceOf(core.navigation.oldScreen) && core.navigation.oldScreen != Screen::Total)
        core.navigation.totalScreenSource = core.navigation.oldScreen;
    // The fallback to orders covers a source that was never set, and it also guarantees that
    // sourceOf finds an entry for the title below, where its result is used without a null check.
    const Screen source
        = sourceOf(core.navigation.totalScreenSource) ? core.navigation.totalScreenSource : Screen::Orders;
    const Operation operation = sourceOperation(core, source);
    detailsTextScreenBuild(core,
        Markup::plain(labelOf(core, sourceOf(source)->title) + QStringLiteral(" | ") + labelOf(core, Label::Total)),
        {IconEntry{QStringLiteral("refresh"), [&core, operation] { dataControlRefresh(core, operation); }}},
        summaryLinesText(core, summaryOf(core, source), HeadingStyle::Plain));
}

void totalScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Total screen: remove"));
    screenRemoveOld(core);
}
