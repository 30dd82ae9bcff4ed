/*
 * Checks the rules for a specific discount, from the group limits to the text a user types.
 * documentBranchCode finds the code that, with the discount group and order type, selects a limit
 * in restrictSpecificDiscountByProductDiscountGroup. The entry functions parse a percent or a sell
 * price, apply that limit for a line when the switch is on, and return either a refusal or a
 * percent. Discounts are positive and overcharges negative throughout.
 */
#include "documents/specific_discount.h"
#include "documents/xml_fixture.h"

namespace {

const PricingSwitches limitsOn{.discountLimits = true};
const PricingSwitches limitsOff{};

// Basket is the default because the limits apply there; the table below has an offer pass with a
// discount that group 5 would refuse.
DiscountLimitContext limit(const char* group, std::optional<double> branchCode, OrderType type = OrderType::Basket)
{
    return {.orderType = type, .discountGroup = QString::fromLatin1(group), .branchCode = branchCode};
}

} // namespace

TEST(SpecificDiscount, LimitsByGroupAndBranchCode)
{
    struct Case {
        const char* group;
        std::optional<double> branchCode;
        double discount;
        bool refused;
        OrderType type = OrderType::Basket;
    };
    // Limits are inclusive, so 59 passes where 59.5 is refused. Groups 5, 8 and x allow no
    // discount whatever the branch code, even a missing one, while groups without limits, such as
    // G or AB, allow 100.
    const Case cases[] = {
        {"A", 650, 59, false},
        {"A", 650, 60, true},
        {"A", 650, 59.5, true},
        {"A", 50, 100, false}, // below every band
        {"c", 100, 27, false}, // compared in upper case
        {"C", 100, 27.01, true},
        {"E", 599, 14, false},
        {"E", 599, 15, true},
        {"E", 599.5, 50, false}, // between the bands
        {"F", 700, 9, false},
        {"F", 2000, 9.5, true},
        {"B", 699, 49, false},
        {"D", 700, 35.01, true},
        {"5", 700, 0.01, true}, // no discount at all, whatever the code
        {"5", 700, 0, false},
        {"5", 700, -5, false}, // an overcharge is never limited
        {"x", 100, 1, true},
        {"8", std::nullopt, 1, true},
        {"A", std::nullopt, 90, false}, // a code that is no number falls in no band
        {"G", 100, 100, false},
        {"AB", 100, 100, false},
        {"5", 100, 50, false, OrderType::Offer},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(restrictSpecificDiscountByProductDiscountGroup(
                      c.discount, QString::fromLatin1(c.group), c.type, c.branchCode),
            c.refused)
            << c.group << " " << c.branchCode.value_or(-1) << " " << c.discount;
    }
}

// An empty or absent code on O2 and O3 falls back to the client's 650. A code of 0 with none at
// the client becomes 100, but text such as abc ends the search with no number, and a lettered
// group is then not limited.
TEST(SpecificDiscount, BranchCodeFallsBackToTheClientThenTo100)
{
    pugi::xml_document login;
    loadXml(login, R"(<data><cls>
        <c i="C1"><ccs><branch_code>650</branch_code></ccs><os>
          <o i="O1"><ccs><branch_code>720</branch_code></ccs></o>
          <o i="O2"><ccs><branch_code></branch_code></ccs></o>
          <o i="O3"/></os></c>
        <c i="C2"><os><o i="O4"><ccs><branch_code>0</branch_code></ccs></o>
          <o i="O5"><ccs><branch_code>abc</branch_code></ccs></o></os></c></cls></data>)");
    const pugi::xml_node root = login.child("data");
    EXPECT_EQ(documentBranchCode(root, QStringLiteral("C1"), QStringLiteral("O1")), 720);
    EXPECT_EQ(documentBranchCode(root, QStringLiteral("C1"), QStringLiteral("O2")), 650);
    EXPECT_EQ(documentBranchCode(root, QStringLiteral("C1"), QStringLiteral("O3")), 650);
    EXPECT_EQ(documentBranchCode(root, QStringLiteral("C2"), QStringLiteral("O4")), 100);
    EXPECT_EQ(documentBranchCode(root, QStringLiteral("C2"), QStringLiteral("O5")), std::nullopt);
}

TEST(SpecificDiscount, DocumentDiscountEntry)
{
    struct Case {
        const char* text;
        DiscountIcon icon;
        std::optional<Label> refusal;
        double percent;
    };
    // The document's percent is cut to its whole part towards zero, so 7.9 becomes 7 and an
    // overcharge of 12,7 becomes -12. The range is checked before the cut: 100.5 is refused,
    // although cutting it first would give an allowed 100.
    const Case cases[] = {
        {"100", DiscountIcon::Discount, {}, 100},
        {"100.5", DiscountIcon::Discount, Label::PleaseEnterPercentValue, 0},
        {"7.9", DiscountIcon::Discount, {}, 7},
        {"12,7", DiscountIcon::Overcharge, {}, -12},
        {"", DiscountIcon::Discount, {}, 0},
        {"1.2.3", DiscountIcon::Discount, Label::PleaseEnterPercentValue, 0},
    };
    for (const Case& c : cases) {
        const DiscountEntry entry = documentDiscountEntry(QString::fromLatin1(c.text), c.icon);
        EXPECT_EQ(entry.refusal, c.refusal) << c.text;
        // A refused entry carries no percent to rely on, so the value in the table is not
        // compared.
        if (!c.refusal) {
            EXPECT_EQ(entry.percent, c.percent) << c.text;
        }
    }
}

TEST(SpecificDiscount, LineDiscountEntries)
{
    const DiscountLimitContext groupFive = limit("5", 100);
    // Unlike the document's discount, a line's keeps its fraction. Group 5 allows no discount, so
    // this passes just because the limits are switched off.
    EXPECT_EQ(lineDiscountEntry(QStringLiteral("12,5"), DiscountIcon::Discount, limitsOff, groupFive).percent, 12.5);
    EXPECT_EQ(lineDiscountEntry(QStringLiteral("1"), DiscountIcon::Discount, limitsOn, groupFive).refusal,
        Label::DiscountTooBigForGroup);
    // An overcharge is not limited, even in a group that allows no discount.
    EXPECT_EQ(lineDiscountEntry(QStringLiteral("30"), DiscountIcon::Overcharge, limitsOn, groupFive).percent, -30);
    EXPECT_EQ(lineDiscountEntry(QStringLiteral("100.5"), DiscountIcon::Discount, limitsOff, groupFive).refusal,
        Label::PleaseEnterPercentValue);
    EXPECT_EQ(lineDiscountEntry(QStringLiteral("1.2.3"), DiscountIcon::Overcharge, limitsOff, groupFive).refusal,
        Label::PleaseEnterPercentValue);

    // A sell price against a reference of 10: below it a discount, above it an overcharge.
    struct Case {
        const char* text;
        double reference;
        PricingSwitches switches;
        std::optional<Label> refusal;
        double percent;
    };
    const DiscountLimitContext groupA = limit("A", 650);
    // The percent is the distance from the reference: (10 - 8) / 10 is 20 %, and 12 gives -20 %. A
    // reference of 0 gives 0 instead of a division by zero. The price 4,1 lands exactly on the
    // limit of 59 and must pass, while 4 makes 60 and is refused.
    const Case cases[] = {
        {"8", 10, limitsOff, {}, 20},
        {"12", 10, limitsOff, {}, -20},
        {"10", 10, limitsOff, {}, 0},
        {"", 10, limitsOff, {}, 100}, // the empty text is the price 0
        {"1.2.3", 10, limitsOff, Label::PleaseEnterPrice, 0}, // never a free product
        {"7", 0, limitsOff, {}, 0},
        {"4", 10, limitsOn, Label::DiscountTooBigForGroup, 0}, // 60 % beyond the limit of 59
        {"4,1", 10, limitsOn, {}, 59},
        {"20", 10, limitsOn, {}, -100},
        {"4", 10, limitsOff, {}, 60},
    };
    for (const Case& c : cases) {
        const DiscountEntry entry = sellPriceEntry(QString::fromLatin1(c.text), c.reference, c.switches, groupA);
        EXPECT_EQ(entry.refusal, c.refusal) << c.text;
        if (!c.refusal) {
            // Allows a difference in the last bits, since the percent comes out of a division.
            EXPECT_DOUBLE_EQ(entry.percent, c.percent) << c.text;
        }
    }

    // With the limits on, a typed sell price is measured from the standard price 12 and not from
    // the net price 9, so the same text gives a larger discount.
    EXPECT_EQ(sellPriceReference(9, 12, limitsOn), 12);
    EXPECT_EQ(sellPriceReference(9, 12, limitsOff), 9);
    // The reverse of sellPriceEntry: a price of 8 against 10 gave 20 %, and 20 % off 10 gives 8
    // again.
    EXPECT_EQ(lineSellPrice(10, 20), 8);
    EXPECT_EQ(lineSellPrice(10, -20), 12);
}
