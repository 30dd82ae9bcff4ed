/*
 * Checks how typed text becomes a quantity and how a quantity in a chosen unit is converted to the
 * product's first unit. Text gives a number or a malformed entry, except that a lone minus sign
 * keeps the entry from before, so typing a negative number does not pass through an error.
 */
#include "documents/quantity_entry.h"
#include "documents/xml_fixture.h"
#include "utilities/numbers/number_format.h"

TEST(QuantityEntry, TypedText)
{
    const QuantityEntry before = QuantityEntry::number(4);
    // Comma and point both work as the decimal mark, but just one may appear. Leading and trailing
    // zeros do not count towards the 15 digits, which is why 0.00012345678901234500 passes.
    struct Case {
        const char* text;
        QuantityEntry expected;
    };
    const Case cases[] = {
        {"1,5", QuantityEntry::number(1.5)},
        {"-2", QuantityEntry::number(-2)},
        {"", QuantityEntry::number(0)},
        {"-", before},
        {".5", QuantityEntry::number(0.5)},
        {"3.", QuantityEntry::number(3)},
        {"1.2.3", QuantityEntry::malformed()},
        {"1,2.3", QuantityEntry::malformed()},
        {"5-", QuantityEntry::malformed()},
        {"1e3", QuantityEntry::malformed()},
        {" 1", QuantityEntry::malformed()},
        {"--1", QuantityEntry::malformed()},
        // 15 significant digits are kept; a 16th would be rounded away, so it is refused.
        {"123456789012345", QuantityEntry::number(123456789012345)},
        {"0.00012345678901234500", QuantityEntry::number(0.000123456789012345)},
        {"1234567890123456", QuantityEntry::malformed()},
        {"1.000000000000001", QuantityEntry::malformed()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quantityFromText(QString::fromLatin1(c.text), before), c.expected) << c.text;
    // Malformed text has the same value() as a real 0, so callers must compare entries, not
    // values, to tell them apart.
    EXPECT_EQ(QuantityEntry::malformed().value(), 0);
    EXPECT_NE(QuantityEntry(), QuantityEntry::number(-1));
}

TEST(QuantityEntry, DefaultUnitQuantity)
{
    pugi::xml_document details;
    loadXml(details, R"(<data><mus><mu i="PCS" c="1"/><mu i="BOX" c="3"/><mu i="PAL" c="x"/></mus></data>)");
    const pugi::xml_node root = details.child("data");
    EXPECT_EQ(productUnit(root, {})->id, QStringLiteral("PCS"));
    EXPECT_EQ(defaultUnitId(root), QStringLiteral("PCS"));
    EXPECT_FALSE(productUnit(root, QStringLiteral("KGS")));

    // EXPECT_EQ compares doubles exactly, so a result with binary residue would fail.
    EXPECT_EQ(defaultUnitQuantity(2.5, *productUnit(root, QStringLiteral("PCS"))), 2.5);
    // 0.1 box of 3 is 0.3 pieces exactly, not 0.30000000000000004.
    EXPECT_EQ(defaultUnitQuantity(0.1, *productUnit(root, QStringLiteral("BOX"))), 0.3);
    EXPECT_EQ(defaultUnitQuantity(-2, *productUnit(root, QStringLiteral("BOX"))), -6);
    EXPECT_FALSE(defaultUnitQuantity(2, *productUnit(root, QStringLiteral("PAL"))));
}
