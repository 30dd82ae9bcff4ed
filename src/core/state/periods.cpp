/*
 * Decides, when a report is prepared, whether its stored date range is filled in, moved or left
 * alone. periodFilterPrepare finds the range through periodFilter and changes it in place, so the
 * caller's PeriodFilters carries the result into the next call. The current time is passed in; no
 * clock is read here.
 */
#include "core/state/periods.h"

namespace {

constexpr int warehouseOrdersFirstDays = 2;
constexpr int warehouseOrdersMovedDays = 1;
constexpr int marginDays = 30;

} // namespace

PeriodFilter& periodFilter(PeriodFilters& filters, PeriodReport report)
{
    switch (report) {
    case PeriodReport::Orders:
        return filters.ordersByPeriodFilter;
    case PeriodReport::Visits:
        return filters.visitsByPeriodFilter;
    case PeriodReport::Payments:
        return filters.paymentsByPeriodFilter;
    case PeriodReport::Transfers:
        return filters.transfersByPeriodFilter;
    case PeriodReport::WarehouseReceipts:
        return filters.warehouseReceiptsByPeriodFilter;
    case PeriodReport::WarehouseOrders:
        return filters.warehouseOrdersByPeriodFilter;
    case PeriodReport::AnalysisOfTheMargin:
        return filters.analysisOfTheMarginByPeriodFilter;
    }
    // Reached only by a value outside the enumerators.
    return filters.ordersByPeriodFilter;
}

const PeriodFilter& periodFilterPrepare(PeriodFilters& filters, PeriodReport report, const QDateTime& now)
{
    PeriodFilter& filter = periodFilter(filters, report);
    // A half-set period is treated as never set, so nothing reads an empty date.
    if (!filter.dateFrom || !filter.dateTo) {
        switch (report) {
        case PeriodReport::AnalysisOfTheMargin:
            filter.dateFrom = now.addDays(-marginDays);
            filter.dateTo = now;
            // Returns before the shared day marker is set, so a first margin request does not use
            // up another report's move.
            return filter;
        case PeriodReport::WarehouseOrders:
            filter.dateFrom = now.addDays(-warehouseOrdersFirstDays);
            break;
        default:
            filter.dateFrom = now;
            break;
        }
        filter.dateTo = now;
        filters.todayDate = now;
        return filter;
    }
    if (report == PeriodReport::AnalysisOfTheMargin || filters.todayDate.date() == now.date())
        return filter;
    // The marker advances before the checks below, so a period they leave alone stays put for the
    // rest of the day.
    filters.todayDate = now;
    // A period the agent has just set on the filter screen is sent as set, even when the day turned meanwhile.
    if (filters.replacedByFilter && filters.replacedByFilter->first == report)
        return filter;
    // A period of 3 May alone, met on 5 May, becomes 5 May alone, or 4 to 5 May for warehouse
    // orders.
    if (filter.dateFrom->date() == filter.dateTo->date()) {
        filter.dateFrom = report == PeriodReport::WarehouseOrders ? now.addDays(-warehouseOrdersMovedDays) : now;
        filter.dateTo = now;
    }
    return filter;
}
