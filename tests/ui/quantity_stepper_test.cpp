// The quantity stepper of product rows, pressed and held by real input on the virtual clock.
#include "list_fixture.h"
#include "ui/lists/quantity_stepper.h"
#include "ui/lists/searchable_list.h"

namespace {

struct Product {
    QString id;
    QString code;
    QString unit;
};

struct QuantityStepperTest : ListFixture {
    pugi::xml_document items;
    pugi::xml_node lines;
    QString lot = "auto";
    QList<QPair<QString, double>> writes;
    std::vector<Product> products{{"P1", "A-1", "MU1"}, {"P2", "<B>&2", "MU1"}, {"P3", "C3", "x"}};

    void SetUp() override
    {
        ListFixture::SetUp();
        core->user.language = 0;
        lines = items.append_child("data").append_child("ps");
    }
    void line(const char* id, const char* lotValue, const char* quantity)
    {
        pugi::xml_node p = lines.append_child("p");
        p.append_attribute("i") = id;
        p.append_attribute("l") = lotValue;
        p.append_attribute("dq") = quantity;
    }
    void build()
    {
        searchableListBuild(*core,
            {.type = RowType::LabelSubLabel, .count = static_cast<int>(products.size()), .row = [this](int i) {
                 const Product& product = products[static_cast<std::size_t>(i)];
                 StepperTarget target{.index = i,
                     .productId = product.id,
                     .code = product.code,
                     .unitId = product.unit,
                     .unitName = "PCS",
                     .productLines = [this] { return lines; },
                     .lot = lot,
                     .writeLine = [this, id = product.id](double q) { writes << qMakePair(id, q); }};
                 return RowDescription{.type = RowType::LabelSubLabel,
                     .label = Markup::plain(product.code),
                     .subLabel = stepperSubLabel(*core, product.code, stepperDocumentTotal(lines, product.id), "PCS"),
                     .rightIcons = quantityStepperIcons(*core, target)};
             }});
    }
    QPoint icon(int row, bool add)
    {
        return centre(child(rowIcon(searchableListRowItem(*core, row), true, add ? 1 : 0), u"background"));
    }
    QString subLabel(int row)
    {
        return Markup::raw(child(searchableListRowItem(*core, row), u"sub_label")->property("text").toString())
            .plainText();
    }
};

} // namespace

TEST_F(QuantityStepperTest, ATapWritesOneStepAndHoldingRepeatsInTheLotModeOnly)
{
    line("P1", "auto", "5");
    line("P1", "one", "3");
    build();
    EXPECT_EQ(subLabel(0), "code: a-1 | +8 pcs");
    press(icon(0, true));
    EXPECT_EQ(subLabel(0), "code: a-1 | +9 pcs");
    clock.advance(299);
    EXPECT_EQ(subLabel(0), "code: a-1 | +9 pcs");
    clock.advance(1);
    EXPECT_EQ(subLabel(0), "code: a-1 | +10 pcs");
    EXPECT_TRUE(writes.isEmpty()); // nothing is written while held
    release(icon(0, true));
    EXPECT_EQ(writes, (QList<QPair<QString, double>>{{"P1", 7}}));
    clock.advance(2000);
    EXPECT_EQ(writes.size(), 1);

    // A product not in the document: one tap appends a line of 1; stepping down passes 0 to a minus.
    writes.clear();
    tap(icon(1, true));
    tap(icon(1, false));
    press(icon(1, false));
    EXPECT_EQ(subLabel(1), "code: <b>&2 | -1 pcs");
    release(icon(1, false));
    EXPECT_EQ(writes, (QList<QPair<QString, double>>{{"P2", 1}, {"P2", -1}, {"P2", -1}}));
}

TEST_F(QuantityStepperTest, HeldStepsComeEverFasterUntilEveryTwentyMilliseconds)
{
    build();
    const qint64 start = clock.elapsedMs();
    press(icon(0, true));
    QList<qint64> stepTimes{0};
    QString last = subLabel(0);
    for (int ms = 1; ms <= 7000; ++ms) {
        clock.advance(1);
        if (subLabel(0) != last) {
            last = subLabel(0);
            stepTimes << clock.elapsedMs() - start;
        }
    }
    release(icon(0, true));
    ASSERT_GT(stepTimes.size(), 60);
    EXPECT_EQ(stepTimes.mid(0, 4), (QList<qint64>{0, 300, 585, 856}));
    // From the 55th repeat on they come every 20 ms.
    for (int i = 56; i < 60; ++i)
        EXPECT_NEAR(stepTimes[i] - stepTimes[i - 1], 20, 1) << i;
    EXPECT_NEAR(stepTimes[55], 5600, 60);
    EXPECT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.first().second, stepTimes.size());
}

TEST_F(QuantityStepperTest, SlidingOffTheIconWritesAtOnceAndLiftingWritesNothingMore)
{
    build();
    press(icon(0, true));
    clock.advance(350);
    move(icon(0, true) + QPoint(0, 80)); // off the icon: the list takes the drag and the press ends
    EXPECT_EQ(writes, (QList<QPair<QString, double>>{{"P1", 2}}));
    clock.advance(1000);
    release(icon(0, true) + QPoint(0, 80));
    EXPECT_EQ(writes.size(), 1);
}

TEST_F(QuantityStepperTest, NewQuantitiesAreTheLinesOwnPlusTheStepsDecimalExact)
{
    struct Case {
        const char* own; // dq of the line in the lot mode, or null for none
        const char* other; // dq of the product's line in another lot, or null
        int steps;
        double expected;
    };
    const Case cases[] = {
        {"1", "0.1", -1, 0}, // exactly 0, so the line is removed, not kept with a residue
        {"0.1", nullptr, 1, 1.1},
        {"0.3", "0.7", -1, -0.7},
        {nullptr, "2.5", 2, 2},
        {"1.005", nullptr, 2, 3.005},
    };
    for (const Case& c : cases) {
        lines.parent().remove_child(lines);
        lines = items.child("data").append_child("ps");
        if (c.own)
            line("P1", "auto", c.own);
        if (c.other)
            line("P1", "one", c.other);
        EXPECT_EQ(stepperLineQuantity(lines, "P1", "auto", c.steps), c.expected) << c.own << " " << c.steps;
    }
    line("P1", "one", "0.1");
    EXPECT_EQ(stepperDocumentTotal(lines, "P1"), 1.105);
    EXPECT_EQ(listAddedQuantity("Code: X", std::nullopt, "PCS").plainText(), "code: x");
    EXPECT_EQ(
        listAddedQuantity("Code: X", -2.5, "PCS", true).html(), "code: x | <font color=\"#ff0000\">-2.5 pcs</font>");
}

TEST_F(QuantityStepperTest, AProductWithoutAUsableUnitCannotBeStepped)
{
    build();
    tap(icon(2, true));
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(toasts, QList<QString>{"Error\nPlease try again!"});
    EXPECT_FALSE(quantityStepperPressed(*core));
}
