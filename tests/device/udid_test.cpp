#include "device/udid.h"
#include "utilities/numbers/number_format.h"

#include <gtest/gtest.h>

namespace {

TEST(Udid, LaysOutTimeDoubleTimeNumberAndCapability)
{
    struct Case {
        qint64 first;
        qint64 second;
        QString capability;
        QString id;
    };
    const Case cases[] = {
        // Low 32 bits 1: the double 1.0, then 1, then "AND ".
        {0x100000001LL, 0x100000001LL, QStringLiteral("AND 13"), QStringLiteral("3FF000000000000000000001414E4420")},
        // Low 32 bits all ones read as -1; the second reading is taken on its own.
        {0xFFFFFFFFLL, 0x100000002LL, QStringLiteral("IOS 17"), QStringLiteral("BFF000000000000000000002494F5320")},
        // A short capability text leaves zero bytes; a non-ASCII character becomes "?".
        {0, 0, QStringLiteral("Яx"), QStringLiteral("0000000000000000000000003F780000")},
    };
    for (const Case& c : cases) {
        int reads = 0;
        const QString id = udidCreate([&] { return reads++ == 0 ? c.first : c.second; }, c.capability);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(reads, 2);
    }
}

TEST(Udid, StoredIdIsKeptOnlyWhenUsable)
{
    EXPECT_FALSE(udidUsable(std::nullopt));
    EXPECT_FALSE(udidUsable(QString()));
    EXPECT_FALSE(udidUsable(QStringLiteral("not detected")));
    EXPECT_TRUE(udidUsable(QStringLiteral("3FF000000000000000000001414E4420")));
}

TEST(ConvertBytes, UnitFollowsTheExponentAndRoundingTheUnit)
{
    const double kb = 1024;
    struct Case {
        double bytes;
        bool label;
        const char* text;
    };
    const Case cases[] = {
        {kb - 1, true, "1023.00 bytes"},
        {kb, true, "1.00 kb"},
        {1.5 * kb, true, "1.50 kb"},
        {kb * kb - 1, true, "1024.00 kb"},
        {5 * kb * kb * kb, true, "5.00 GB"},
        {5 * kb * kb * kb, false, "5.00"},
        {0, true, "0.00 bytes"},
        {kb * kb * kb * kb * kb * kb * 2, true, "2048.00 PB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertBytes(c.bytes, c.label), QString::fromLatin1(c.text)) << c.bytes;
}

} // namespace
