/*
 * Supplies the common parts of a report's list and filter screens from one description, and leaves
 * building them to the period list functions. The icons are gathered in display order and handed
 * over with the rows. Refresh and the filter both act on the report's operation, but through two
 * separate hooks in `core.uiHooks`, and either does nothing while its hook is unset.
 */
#include "ui/kinds/period_report_screens.h"

#include "core/core.h"
#include "ui/lists/search_bar.h"
#include "ui/navigation.h"
#include "ui/theme.h"

namespace {

void refresh(Core& core, Operation operation)
{
    if (core.uiHooks.operationRefresh)
        core.uiHooks.operationRefresh(operation);
}

QString filtersArea(const PeriodReportScreens& screens)
{
    // Used for both building and removing, so the filter screen's log lines carry the same name.
    return screens.area + QStringLiteral(" filters");
}

} // namespace

void periodReportListBuild(Core& core, const PeriodReportScreens& screens, ListDescription list,
    std::vector<std::optional<IconEntry>> ownIcons, std::function<void()> onRowsShown)
{
    std::vector<std::optional<IconEntry>> icons{
        IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }}};
    // A report's own totals action wins over the plain screen change, even when `totals` is set as
    // well; with neither, there is no "info" icon.
    if (screens.onTotals)
        icons.push_back(IconEntry{QStringLiteral("info"), screens.onTotals});
    else if (screens.totals)
        icons.push_back(IconEntry{QStringLiteral("info"), changeScreenAction(core, {.nextScreen = Screen::Total})});
    icons.push_back(IconEntry{QStringLiteral("filter"), changeScreenAction(core, {.nextScreen = screens.filters})});
    // Empty entries are passed on too, not skipped. A report with totals and one icon of its own
    // ends up with search, info, filter, its own and refresh.
    for (std::optional<IconEntry>& icon : ownIcons)
        icons.push_back(std::move(icon));
    // The operation is copied into the handler, because `screens` is a reference that need not
    // live until the icon is pressed.
    icons.push_back(
        IconEntry{QStringLiteral("refresh"), [&core, operation = screens.operation] { refresh(core, operation); }});
    // Overwrites any area the caller put in the list, so the log names come from the report's
    // description.
    list.area = screens.area;
    periodListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, screens.title)),
            .icons = std::move(icons),
            .list = std::move(list),
            .onRowsShown = std::move(onRowsShown),
        });
}

void periodReportListRemove(Core& core, const PeriodReportScreens& screens)
{
    periodListScreenRemove(core, screens.area);
}

void periodReportFiltersBuild(Core& core, const PeriodReportScreens& screens, PeriodLimit limit)
{
    periodFilterScreenBuild(core,
        {
            .area = filtersArea(screens),
            .title
            = Markup::plain(labelOf(core, screens.title) + QStringLiteral(" | ") + labelOf(core, Label::Filtering)),
            .report = screens.report,
            .send =
                [&core, operation = screens.operation] {
                    if (core.uiHooks.operationSend)
                        core.uiHooks.operationSend(operation);
                },
            .limit = std::move(limit),
        });
}

void periodReportFiltersRemove(Core& core, const PeriodReportScreens& screens)
{
    periodFilterScreenRemove(core, filtersArea(screens));
}
