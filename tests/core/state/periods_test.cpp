/*
 * Checks how periodFilterPrepare picks the dates a report is asked for, given the stored periods
 * and the current time. A PeriodFilters object carries state from call to call: the stored
 * periods, the todayDate marker shared between reports, and replacedByFilter, which shields a
 * period just set on the filter. The time is passed in as an argument, so the outcome does not
 * depend on the system clock, but the order of calls on one object matters.
 */
#include "core/state/periods.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int year, int month, int day, int hour = 10)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

// Joins both dates as start/end in ISO form and drops the hour. Both optionals are dereferenced,
// so the filter must already have both dates.
QString days(const PeriodFilter& filter)
{
    return filter.dateFrom->date().toString(Qt::ISODate) + QLatin1Char('/')
        + filter.dateTo->date().toString(Qt::ISODate);
}

TEST(Periods, FirstRequestGivesEachReportItsDefault)
{
    struct Case {
        PeriodReport report;
        const char* period;
    };
    const Case cases[] = {
        {PeriodReport::Orders, "2026-03-10/2026-03-10"},
        {PeriodReport::Payments, "2026-03-10/2026-03-10"},
        {PeriodReport::WarehouseOrders, "2026-03-08/2026-03-10"},
        {PeriodReport::AnalysisOfTheMargin, "2026-02-08/2026-03-10"},
    };
    for (const Case& c : cases) {
        // Each case gets new filters, so no marker or period set by an earlier report can change
        // the default.
        PeriodFilters filters;
        EXPECT_EQ(days(periodFilterPrepare(filters, c.report, at(2026, 3, 10))), QString::fromLatin1(c.period));
    }
}

TEST(Periods, OnlyTheFirstReportOfANewDayMovesItsSingleDayPeriod)
{
    PeriodFilters filters;
    periodFilterPrepare(filters, PeriodReport::Orders, at(2026, 3, 10));
    periodFilterPrepare(filters, PeriodReport::Payments, at(2026, 3, 10));
    EXPECT_EQ(days(periodFilterPrepare(filters, PeriodReport::Orders, at(2026, 3, 11))),
        QStringLiteral("2026-03-11/2026-03-11"));
    // The Orders call has already moved the shared marker to the 11th, so Payments sees no new day
    // and keeps the 10th.
    EXPECT_EQ(days(periodFilterPrepare(filters, PeriodReport::Payments, at(2026, 3, 11))),
        QStringLiteral("2026-03-10/2026-03-10"));
}

TEST(Periods, APeriodJustSetOnTheFilterIsSentAsSetAfterMidnight)
{
    // The filter opened on the 10th and set to the 10th at 00:01 on the 11th: the agent's day is sent.
    PeriodFilters filters;
    periodFilterPrepare(filters, PeriodReport::Orders, at(2026, 3, 10, 23));
    filters.replacedByFilter = std::make_pair(PeriodReport::Orders, filters.ordersByPeriodFilter);
    filters.ordersByPeriodFilter = {at(2026, 3, 10, 0), at(2026, 3, 10, 0)};
    EXPECT_EQ(days(periodFilterPrepare(filters, PeriodReport::Orders, at(2026, 3, 11, 0))),
        QStringLiteral("2026-03-10/2026-03-10"));
    EXPECT_EQ(filters.todayDate.date(), QDate(2026, 3, 11));

    // Another report's single-day period set on the filter still moves on its own next new day.
    filters.replacedByFilter.reset();
    filters.paymentsByPeriodFilter = {at(2026, 3, 10), at(2026, 3, 10)};
    filters.todayDate = at(2026, 3, 10);
    // The replacement names Orders while Payments is asked for, so it must not hold the Payments
    // period back.
    filters.replacedByFilter = std::make_pair(PeriodReport::Orders, PeriodFilter{});
    EXPECT_EQ(days(periodFilterPrepare(filters, PeriodReport::Payments, at(2026, 3, 11))),
        QStringLiteral("2026-03-11/2026-03-11"));
}

TEST(Periods, WholeDatesAreCompared)
{
    // The same day of the month in another month is another day: the marker moves, the period stays.
    PeriodFilters filters;
    filters.todayDate = at(2026, 2, 11);
    // The period covers two different days, 5 January to 5 February, so a new day leaves it alone.
    filters.ordersByPeriodFilter = {at(2026, 1, 5), at(2026, 2, 5)};
    EXPECT_EQ(days(periodFilterPrepare(filters, PeriodReport::Orders, at(2026, 3, 11))),
        QStringLiteral("2026-01-05/2026-02-05"));
    EXPECT_EQ(filters.todayDate.date(), QDate(2026, 3, 11));

    // A single-day period on the same day of another month moves, though the days of the month agree.
    filters.visitsByPeriodFilter = {at(2026, 2, 11), at(2026, 2, 11)};
    filters.todayDate = at(2026, 2, 11);
    EXPECT_EQ(days(periodFilterPrepare(filters, PeriodReport::Visits, at(2026, 3, 11))),
        QStringLiteral("2026-03-11/2026-03-11"));
}

TEST(Periods, WarehouseOrdersMoveToYesterdayAndMarginNeverMoves)
{
    PeriodFilters filters;
    filters.todayDate = at(2026, 3, 9);
    filters.warehouseOrdersByPeriodFilter = {at(2026, 3, 9), at(2026, 3, 9)};
    EXPECT_EQ(days(periodFilterPrepare(filters, PeriodReport::WarehouseOrders, at(2026, 3, 10))),
        QStringLiteral("2026-03-09/2026-03-10"));

    filters.todayDate = at(2026, 3, 9);
    filters.analysisOfTheMarginByPeriodFilter = {at(2026, 3, 9), at(2026, 3, 9)};
    EXPECT_EQ(days(periodFilterPrepare(filters, PeriodReport::AnalysisOfTheMargin, at(2026, 3, 10))),
        QStringLiteral("2026-03-09/2026-03-09"));
    // The margin report leaves even the marker alone: it stays on the 9th although the call is
    // made on the 10th.
    EXPECT_EQ(filters.todayDate.date(), QDate(2026, 3, 9));
}

} // namespace
