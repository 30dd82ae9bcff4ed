// The period of each report, none until its first request, and the day marker that moves them to a new day.
#pragma once

#include <QDateTime>
#include <optional>
#include <utility>

struct PeriodFilter {
    std::optional<QDateTime> dateFrom;
    std::optional<QDateTime> dateTo;
};

enum class PeriodReport {
    Orders, // also offers and the profit calculation
    Visits,
    Payments,
    Transfers,
    WarehouseReceipts,
    WarehouseOrders,
    AnalysisOfTheMargin,
};

struct PeriodFilters {
    PeriodFilter ordersByPeriodFilter;
    PeriodFilter visitsByPeriodFilter;
    PeriodFilter paymentsByPeriodFilter;
    PeriodFilter transfersByPeriodFilter;
    PeriodFilter warehouseReceiptsByPeriodFilter;
    PeriodFilter warehouseOrdersByPeriodFilter;
    PeriodFilter analysisOfTheMarginByPeriodFilter;
    // Shared by every report but the margin, so only the first report asked on a new day moves.
    QDateTime todayDate;
    // The period a filter screen replaced while its request is on the way, put back if the request fails.
    std::optional<std::pair<PeriodReport, PeriodFilter>> replacedByFilter;
};

PeriodFilter& periodFilter(PeriodFilters& filters, PeriodReport report);

// Gives a report its first period, or moves a single-day period to the new day, before its request is built.
// Whole dates are compared, so a period that spans months keeps its dates; one just set on the filter screen
// (`replacedByFilter` names its report) is never moved.
const PeriodFilter& periodFilterPrepare(PeriodFilters& filters, PeriodReport report, const QDateTime& now);
