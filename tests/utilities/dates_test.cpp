/*
 * Checks that dates turn into fixed wire text and back, strictly, and that they compare as whole
 * dates.
 */
#include "utilities/dates.h"

#include <gtest/gtest.h>

TEST(Dates, WireForms)
{
    EXPECT_EQ(wireDate(QDate(2026, 1, 5)), QStringLiteral("2026-01-05"));
    EXPECT_EQ(wireDateTime(QDateTime(QDate(2026, 1, 5), QTime(7, 3, 9))), QStringLiteral("2026-01-05 07:03:09"));
    EXPECT_EQ(wireDate(QDate()), QString());

    EXPECT_EQ(parseWireDate(u"2026-02-28"), QDate(2026, 2, 28));
    // In order: a day that does not exist, a month without its zero, another notation, empty text,
    // and a time where only a date may stand.
    for (const char16_t* bad : {u"2026-02-30", u"2026-2-28", u"28.02.2026", u"", u"2026-02-28 10:00:00"})
        EXPECT_FALSE(parseWireDate(bad).has_value()) << QString::fromUtf16(bad).toStdString();

    EXPECT_EQ(parseWireDateTime(u"2026-01-05 23:59:58"), QDateTime(QDate(2026, 1, 5), QTime(23, 59, 58)));
    // A date without a time is accepted here and means midnight.
    EXPECT_EQ(parseWireDateTime(u"2026-01-05"), QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
    EXPECT_FALSE(parseWireDateTime(u"2026-01-05 25:00:00").has_value());
}

TEST(Dates, CompareWholeDatesNotDaysOfMonth)
{
    const QDate januaryFifth(2026, 1, 5);
    const QDate februaryFifth(2026, 2, 5);
    EXPECT_FALSE(sameDate(januaryFifth, februaryFifth));
    EXPECT_TRUE(compareDates(januaryFifth, februaryFifth) < 0);
    // Day 31 and month 12 are both the larger ones, yet the year decides.
    EXPECT_TRUE(compareDates(QDate(2025, 12, 31), januaryFifth) < 0);
    EXPECT_TRUE(sameDate(januaryFifth, QDate(2026, 1, 5)));
}
