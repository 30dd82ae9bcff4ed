// The list and filter screens of a report by period: the icons every such list carries and the filter that resends
// the report's operation, so that each report says only what its rows show and what its own rules are.
#pragma once

#include "core/state/periods.h"
#include "core/tables/operations.h"
#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "ui/kinds/period_list_screen.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct Core;

struct PeriodReportScreens {
    // "Transfers screen": the list's steps are logged under it, the filter's under "Transfers screen filters".
    QString area;
    Label title;
    Operation operation; // the list's operation, which refresh and the filter send
    Screen filters;
    PeriodReport report;
    bool totals = false; // an "info" icon opens the totals screen
    // What the "info" icon does instead, for a report whose totals need more than the screen change.
    std::function<void()> onTotals;
};

// Icons: search, the totals when the report has them, the filter, the report's own icons, then refresh.
// `onRowsShown` runs each time the rows have been shown.
void periodReportListBuild(Core& core, const PeriodReportScreens& screens, ListDescription list,
    std::vector<std::optional<IconEntry>> ownIcons = {}, std::function<void()> onRowsShown = {});
void periodReportListRemove(Core& core, const PeriodReportScreens& screens);

using PeriodLimit = std::function<std::optional<Message>(const QDateTime& from, const QDateTime& to)>;
// Titled "<title> | Filtering"; `limit` is the report's own rule on a period already in order.
void periodReportFiltersBuild(Core& core, const PeriodReportScreens& screens, PeriodLimit limit = {});
void periodReportFiltersRemove(Core& core, const PeriodReportScreens& screens);
