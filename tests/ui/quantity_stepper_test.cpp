// The quantity stepper of product rows, pressed and held by real input on the virtual clock.
#include "documents/line_index.h"
#include "documents/line_writes.h"
#include "documents/quantity_stepper.h"
#include "list_fixture.h"
#include "ui/lists/quantity_stepper.h"
#include "ui/lists/searchable_list.h"

namespace {

// What a row needs to be stepped. The unit decides whether stepping is possible at all: here "MU1"
// can be used and "x" cannot.
struct Product {
    QString id;
    QString code;
    QString unit;
};

// Builds a list whose rows carry the stepper icons and lets the tests press them. A press counts
// steps and shows them in the row; when it ends, writeLine is called with their sum, writes to the
// basket and notes the sum in writes. The row is then described again from the document, so what
// it shows afterwards proves the write.
struct QuantityStepperTest : ListFixture {
    // Read at the moment of a write, as the callback captures the fixture, so a test can switch
    // lots between presses.
    QString lot = "auto";
    QList<int> writes; // the steps of each press's write
    std::vector<Product> products{{"P1", "A-1", "MU1"}, {"P2", "<B>&2", "MU1"}, {"P3", "C3", "x"}};

    void SetUp() override
    {
        ListFixture::SetUp();
        core->user.language = 0;
        core->documents.orderType = OrderType::Basket;
    }
    pugi::xml_node lines() { return DocumentItemsView(core->documents.basket.items).productLines(); }
    // Both quantity attributes get the same value, as in a line that has nothing special about it;
    // the checks read "dq".
    void line(const char* id, const char* lotValue, const char* quantity)
    {
        pugi::xml_node p = lines().append_child("p");
        p.append_attribute("i") = id;
        p.append_attribute("l") = lotValue;
        p.append_attribute("dq") = quantity;
        p.append_attribute("q") = quantity;
    }
    // The product's quantity in a lot, or none when it has no line there.
    std::optional<QString> quantityIn(const char* id, const char* lotValue)
    {
        // Having no line and having a line with quantity 0 are different results, hence the
        // optional.
        const pugi::xml_node found = findProductLine(lines(), id, lotValue);
        return found ? std::optional<QString>(found.attribute("dq").value()) : std::nullopt;
    }
    void build()
    {
        searchableListBuild(*core,
            {.type = RowType::LabelSubLabel, .count = static_cast<int>(products.size()), .row = [this](int i) {
                 // Runs each time a row is described, not just once, so everything taken from the
                 // document here is up to date after a write.
                 const Product& product = products[static_cast<std::size_t>(i)];
                 StepperTarget target{.index = i,
                     .productId = product.id,
                     .code = product.code,
                     .unitId = product.unit,
                     .unitName = "PCS",
                     .productLines = [this] { return lines(); },
                     .writeLine =
                         [this, product](int steps) {
                             writes << steps;
                             stepperWriteLine(openDocument(core->documents, OrderType::Basket),
                                 {.productId = product.id, .code = product.code, .unit = product.unit, .lot = lot},
                                 steps);
                         }};
                 // The starting total covers the product's lines in all lots, while a write goes
                 // to one lot. Lots of 5 and 3 show as 8.
                 const double total = stepperStartingTotal(ProductLineIndex(lines()), product.id);
                 return RowDescription{.type = RowType::LabelSubLabel,
                     .label = Markup::plain(product.code),
                     .subLabel = stepperSubLabel(*core, product.code, total, "PCS"),
                     .rightIcons = quantityStepperIcons(*core, target)};
             }});
    }
    QPoint icon(int row, bool add)
    {
        // Of the icons on the right, index 0 steps down and index 1 steps up.
        return centre(child(rowIcon(searchableListRowItem(*core, row), true, add ? 1 : 0), u"background"));
    }
    QString subLabel(int row)
    {
        // The label holds markup; turning it into plain text lets the tests compare what is read
        // on screen, so a code such as "<B>&2" also shows that it was escaped.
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
    // The first repeat comes exactly 300 ms after the press: nothing at 299, one step a
    // millisecond later.
    clock.advance(299);
    EXPECT_EQ(subLabel(0), "code: a-1 | +9 pcs");
    clock.advance(1);
    EXPECT_EQ(subLabel(0), "code: a-1 | +10 pcs");
    EXPECT_TRUE(writes.isEmpty()); // nothing is written while held
    release(icon(0, true));
    // The press and one repeat are written together as 2. The "auto" line goes from 5 to 7, the
    // other lot keeps its 3, and the row shows 10.
    EXPECT_EQ(writes, QList<int>{2});
    EXPECT_EQ(quantityIn("P1", "auto"), "7");
    EXPECT_EQ(quantityIn("P1", "one"), "3");
    EXPECT_EQ(subLabel(0), "code: a-1 | +10 pcs"); // made again from the document
    // Two more seconds after the release show that the repeating has stopped.
    clock.advance(2000);
    EXPECT_EQ(writes.size(), 1);

    // A product not in the document: one tap appends a line of 1; stepping down passes 0 to a minus.
    writes.clear();
    tap(icon(1, true));
    // Takes the new line from 1 to 0, so the next step down starts from 0 and gives -1.
    tap(icon(1, false));
    press(icon(1, false));
    EXPECT_EQ(subLabel(1), "code: <b>&2 | -1 pcs");
    release(icon(1, false));
    EXPECT_EQ(writes, (QList<int>{1, -1, -1}));
    EXPECT_EQ(quantityIn("P2", "auto"), "-1");
}

TEST_F(QuantityStepperTest, HeldStepsComeEverFasterUntilEveryTwentyMilliseconds)
{
    build();
    const qint64 start = clock.elapsedMs();
    press(icon(0, true));
    // The press itself is the first step, at time 0; the loop adds the repeats.
    QList<qint64> stepTimes{0};
    QString last = subLabel(0);
    for (int ms = 1; ms <= 7000; ++ms) {
        // The clock moves a single millisecond at a time, so each change of the label is caught at
        // its own time and no two steps fall together.
        clock.advance(1);
        if (subLabel(0) != last) {
            last = subLabel(0);
            stepTimes << clock.elapsedMs() - start;
        }
    }
    release(icon(0, true));
    // The checks below read up to index 59, so a shorter list has to end the test here.
    ASSERT_GT(stepTimes.size(), 60);
    // The gaps are 300, 285 and 271 ms, each about a twentieth shorter than the one before.
    EXPECT_EQ(stepTimes.mid(0, 4), (QList<qint64>{0, 300, 585, 856}));
    // From the 55th repeat on they come every 20 ms.
    for (int i = 56; i < 60; ++i)
        EXPECT_NEAR(stepTimes[i] - stepTimes[i - 1], 20, 1) << i;
    EXPECT_NEAR(stepTimes[55], 5600, 60);
    EXPECT_EQ(writes.size(), 1);
    // However many steps were shown, the document is written once, with their full number.
    EXPECT_EQ(writes.first(), stepTimes.size());
}

TEST_F(QuantityStepperTest, SlidingOffTheIconWritesAtOnceAndLiftingWritesNothingMore)
{
    build();
    press(icon(0, true));
    // Long enough for the press and the repeat at 300 ms, and too short for the next one at 585,
    // hence the 2 below.
    clock.advance(350);
    move(icon(0, true) + QPoint(0, 80)); // off the icon: the list takes the drag and the press ends
    EXPECT_EQ(writes, QList<int>{2});
    // If the repeats went on after the slide, this second would gather steps and the lift would
    // write them.
    clock.advance(1000);
    release(icon(0, true) + QPoint(0, 80));
    EXPECT_EQ(writes.size(), 1);
}

TEST_F(QuantityStepperTest, SteppingAnEditedLineToZeroRemovesItAsTheDeleteIconDoesWithNoResidue)
{
    // An edited order: its server copy has the product's line, so the removal must be recorded for the server.
    pugi::xml_node server = EditStateView(core->documents.basket.editOrder).serverCopy();
    // The server's line is for the same product as the basket line below; its id 77 is what the
    // removal has to be recorded with.
    pugi::xml_node serverLine = server.append_child("o").append_child("ls").append_child("l");
    serverLine.append_attribute("li") = "77";
    serverLine.append_attribute("pi") = "P1";
    serverLine.append_attribute("b") = "";
    serverLine.append_attribute("p") = "0";
    line("P1", "auto", "1");
    // A second lot with a fraction: it shows that the removal touches one lot only, and that sums
    // such as 1 + 0.1 come out without rounding residue.
    line("P1", "one", "0.1");
    build();
    EXPECT_EQ(subLabel(0), "code: a-1 | +1.1 pcs");
    tap(icon(0, false));
    EXPECT_EQ(subLabel(0), "code: a-1 | +0.1 pcs");
    EXPECT_EQ(quantityIn("P1", "auto"), std::nullopt); // 1 - 1 is exactly 0: the line goes
    EXPECT_EQ(quantityIn("P1", "one"), "0.1");
    pugi::xml_node removed = EditStateView(core->documents.basket.editOrder).deletedLines().child("l");
    EXPECT_STREQ(removed.attribute("li").value(), "77");

    // 0.1 and a step is exactly 1.1; the lot mode's line is written, the other stays.
    lot = "one";
    build();
    tap(icon(0, true));
    EXPECT_EQ(quantityIn("P1", "one"), "1.1");
    // Without a quantity the text stops after the code; a negative one, with the last argument
    // true, is shown in red.
    EXPECT_EQ(listAddedQuantity("Code: X", std::nullopt, "PCS").plainText(), "code: x");
    EXPECT_EQ(
        listAddedQuantity("Code: X", -2.5, "PCS", true).html(), "code: x | <font color=\"#ff0000\">-2.5 pcs</font>");
}

TEST_F(QuantityStepperTest, AProductWithoutAUsableUnitCannotBeStepped)
{
    build();
    // Row 2 is the product with unit "x": the press ends in a message, with no write and no press
    // left open.
    tap(icon(2, true));
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(toast(), "Error\nPlease try again!");
    EXPECT_FALSE(quantityStepperPressed(*core));
}

TEST_F(QuantityStepperTest, APressHeldWhileTheScreenGoesEndsWithItAndWritesNothing)
{
    build();
    press(icon(0, true));
    clock.advance(400);
    scrollRemove(*core, true);
    listRemove(*core, list());
    // Delivers the deferred deletions, so the pressed icon is really destroyed while the press is
    // still held.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(quantityStepperPressed(*core));
    // -1 means that no timer is waiting: a repeat firing now would reach a row that is gone.
    EXPECT_EQ(clock.msUntilNextSingleShot(), -1);
    // The finger lifts somewhere on the stage, as the icon's own position can no longer be asked
    // for.
    release(at(900, 300));
    EXPECT_TRUE(writes.isEmpty());
}
