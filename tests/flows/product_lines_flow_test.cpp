// From sign-in through the open order to its lines, by every source of the catalogue: the line each way writes.
#include "core/core.h"
#include "core/state/document_templates.h"
#include "flows/flow_fixture.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/searchable_list.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Drives the running application with text steps such as "tap", "type", "key" and "drag", then
// checks what came of them in the basket's XML lines, in the texts on screen and in the operations
// that were received. Each test begins with openOrderWithClient, since the later steps start from
// the open order. The basket is read through lines() and lineOf(), which look at the application's
// live document, so a check sees what the steps before it have written. Screen names are asserted
// between steps, so a tap that led elsewhere fails near its cause.
class ProductLinesFlow : public FlowTest {
protected:
    // Signed in with the profile chosen, on the open order of a client's object.
    void openOrderWithClient(const StandinOptions& options = {}, bool availability = false, bool categories = false)
    {
        // The application is started with its options before the sign-in, and the profile is
        // filled completely before chooseProfile gets it. The two flags add further name and
        // caption pairs to that profile; with both off it carries just the store.
        start(options);
        signIn();
        Profile profile{.store = sofiaStore};
        if (categories)
            profile.more.emplace_back(QStringLiteral("products_categories"), QStringLiteral("Млечни продукти"));
        if (availability)
            profile.more.emplace_back(QStringLiteral("get_available_quantities"), QStringLiteral("Свободно"));
        chooseProfile(profile);
        step(QStringLiteral("tap ") + bg(Label::Order));
        chooseClient(QStringLiteral("Магазин \"Зора\" ЕООД"));
        // ASSERT_EQ works only in a function returning void, so this helper has to stay void. On
        // failure it leaves the helper, not the test that called it.
        ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    }

    // Builds a new view on the basket at each call. The node returned is a pugi handle into the
    // document and owns nothing.
    pugi::xml_node lines() { return DocumentItemsView(m_app->core().documents.basket.items).productLines(); }
    // Finds a line by its code, with case counting: the lines hold "P01001" where the list rows
    // show "p01001". With no match the node is null, which tests as false and whose attributes
    // read as "" or 0.
    pugi::xml_node lineOf(const char* code) { return lines().find_child_by_attribute("p", "c", code); }
    // Scrolls the product screen to its options, below the card.
    void toOptions() { step(QStringLiteral("drag 270 850 270 150")); }
};

// Every source of the catalogue leads to a product whose screen writes a priced line of the typed quantity.
TEST_F(ProductLinesFlow, EachListSourceToAPricedLine)
{
    // The third argument puts the product category into the profile; the check for "402" at the
    // end of the test depends on it.
    openOrderWithClient({}, false, true);
    struct Source {
        Label caption;
        const char* search; // typed into the search screen's field; none for the lists that come loaded
        const char* quantity;
    };
    // The quantities differ from source to source, so a line written with another source's
    // quantity would show. The last one has a decimal comma, to cover a fractional amount.
    const Source sources[] = {
        {Label::ProductSearch, "мляко", "2"},
        {Label::ContractedProducts, nullptr, "3"},
        {Label::SoldToCustomer, nullptr, "4"},
        {Label::AccentProducts, nullptr, "5"},
        {Label::MyProducts, nullptr, "6"},
        {Label::AllProducts, nullptr, "1,5"},
    };
    // Names of the products ordered so far, kept across the sources so that each pass picks
    // another product and adds a line of its own.
    QStringList written;
    for (const Source& source : sources) {
        const QString caption = bg(source.caption);
        step(QStringLiteral("tap @add"));
        step(QStringLiteral("tap ") + caption);
        // A null search marks a list that needs no typing; the search screen gets its word and
        // then Enter.
        if (source.search) {
            step(QStringLiteral("type ") + QString::fromUtf8(source.search));
            step(QStringLiteral("key enter"));
        }
        // The first product the list shows that is not in the order yet.
        const QStringList shownTexts = texts();
        // The screen's texts come as one flat list in which a product's name stands directly
        // before its code, so a text starting with "код: " at i + 1 makes the text at i the name.
        // A '|' in the code text is followed by the ordered amount, as in "код: p01001 | +2 л",
        // and such rows are passed over. The name stays empty when nothing fits, which the
        // assertion below reports.
        QString product;
        for (int i = 1; i + 1 < shownTexts.size() && product.isEmpty(); ++i)
            if (shownTexts[i + 1].startsWith(QStringLiteral("код: ")) && !written.contains(shownTexts[i])
                && !shownTexts[i + 1].contains(u'|'))
                product = shownTexts[i];
        ASSERT_FALSE(product.isEmpty()) << caption.toStdString() << " lists nothing new: " << shown();
        step(QStringLiteral("tap ") + product);
        ASSERT_EQ(screen(), QStringLiteral("product")) << caption.toStdString() << ": " << shown();
        step(QStringLiteral("type ") + QString::fromUtf8(source.quantity));
        step(QStringLiteral("key enter"));
        // Requires just that the product screen was left, not which screen follows.
        EXPECT_NE(screen(), QStringLiteral("product")) << caption.toStdString() << ": the add goes back";

        pugi::xml_node line;
        // Matches on the line's text, which is the product's name, because the test picked the
        // product by name and does not know its code.
        for (pugi::xml_node candidate : lines().children())
            if (QString::fromUtf8(candidate.child_value()) == product)
                line = candidate;
        ASSERT_TRUE(line) << caption.toStdString() << ": no line for " << product.toStdString();
        // The field takes a decimal comma but the line stores a point: "1,5" is expected as "1.5".
        const QString typed = QString::fromUtf8(source.quantity).replace(u',', u'.');
        EXPECT_EQ(QString::fromUtf8(line.attribute("q").value()), typed) << caption.toStdString();
        EXPECT_STRNE(line.attribute("d").value(), "null") << caption.toStdString() << ": the line is priced";
        // A missing attribute reads as 0, so this fails for an absent price as well as for a zero
        // one.
        EXPECT_GT(line.attribute("p").as_double(), 0) << caption.toStdString();
        EXPECT_STREQ(line.attribute("l").value(), "auto") << caption.toStdString() << ": the order's lot mode";
        EXPECT_STREQ(line.attribute("s").value(), "201") << caption.toStdString() << ": the agent's store";
        EXPECT_STRNE(line.attribute("mu").value(), "") << caption.toStdString();
        written << product;
        // Back to the order through the list and the chooser.
        while (screen() != QStringLiteral("open_order"))
            step(QStringLiteral("key back"));
    }
    // Six sources with a different product each must give six lines; fewer would mean that one
    // pass had changed another's line.
    EXPECT_EQ(lines().select_nodes("p").size(), std::size(sources));
    // "My products" asks for the categories ticked in the settings.
    const QList<QJsonObject> mine = receivedOperation(QStringLiteral("get_products_by_divisions"));
    // Guards the mine[0] below, and shows that the list was asked for once.
    ASSERT_EQ(mine.size(), 1);
    // Searches the whole serialised set of fields, so the check does not depend on the key that
    // holds the category.
    EXPECT_TRUE(QJsonDocument(mine[0].value(QStringLiteral("fields")).toObject()).toJson().contains("402"));
}

TEST_F(ProductLinesFlow, TheSameBarcodeTwiceAddsOneLineOfTwo)
{
    openOrderWithClient();
    step(QStringLiteral("tap @add"));
    step(QStringLiteral("tap ") + bg(Label::BarcodeScannerBluetooth));
    // The scan number doubles as the expected running amount: "+1 л" after the first scan, "+2 л"
    // after the second.
    for (int scan = 1; scan <= 2; ++scan) {
        step(QStringLiteral("type 3801000000000"));
        step(QStringLiteral("key enter"));
        EXPECT_TRUE(showsText(QStringLiteral("код: p01001 | +%1 л").arg(scan))) << shown();
    }
    ASSERT_EQ(lines().select_nodes("p").size(), 1u);
    const pugi::xml_node line = lineOf("P01001");
    EXPECT_STREQ(line.attribute("q").value(), "2");
    // Equal to q here; the test with cartons below shows the two apart, with 3 and 30.
    EXPECT_STREQ(line.attribute("dq").value(), "2");
    EXPECT_STREQ(line.attribute("mu").value(), "503");
    EXPECT_STREQ(line.attribute("l").value(), "auto");
    // "null" is literal text in the attribute. A missing attribute would read as "" and fail here.
    EXPECT_STREQ(line.attribute("d").value(), "null") << "the open order prices it";
    EXPECT_EQ(receivedOperation(QStringLiteral("get_products_by_barcode")).size(), 1)
        << "the second scan is answered from the kept answer";
}

TEST_F(ProductLinesFlow, APromoPackageWritesItsPackageLine)
{
    openOrderWithClient();
    step(QStringLiteral("tap @add"));
    step(QStringLiteral("tap ") + bg(Label::PromoPackages));
    step(QStringLiteral("tap Закуска & кафе"));
    ASSERT_EQ(screen(), QStringLiteral("promo_package")) << shown();
    step(QStringLiteral("type 2"));
    step(QStringLiteral("key enter"));
    EXPECT_EQ(screen(), QStringLiteral("promo_packages")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("код: pp-01 | +2 бр."))) << shown();
    // Packages are kept apart from the product lines and have a view of their own. The basket held
    // none before, so the first child is the one just added.
    const pugi::xml_node package = DocumentItemsView(m_app->core().documents.basket.items).packageLines().first_child();
    ASSERT_TRUE(package);
    EXPECT_STREQ(package.attribute("q").value(), "2");
    EXPECT_STREQ(package.attribute("c").value(), "PP-01");
    // A unit price of 17.50 less 10 % gives 17.50 x 0.9 = 15.75; the quantity of 2 is not
    // multiplied in.
    EXPECT_DOUBLE_EQ(package.attribute("d").as_double(), 15.75) << "the package's price less its 10 %";
    EXPECT_FALSE(lines().child("p")) << "a package is no product line";
}

TEST_F(ProductLinesFlow, UnitAndLotChangesAreWrittenWithTheLine)
{
    openOrderWithClient({{QStringLiteral("--switches"), QStringLiteral("2=0")}});
    openProduct(QStringLiteral("Кисело мляко 3.6% <Родопа> 400 г"));
    // Typed before the unit and the lot are changed, so the quantity has to survive both visits to
    // other screens.
    step(QStringLiteral("type 3"));
    toOptions();
    step(QStringLiteral("tap ") + bg(Label::MeasureUnit));
    ASSERT_EQ(screen(), QStringLiteral("measure_unit")) << shown();
    step(QStringLiteral("tap кашон"));
    step(QStringLiteral("tap @set"));
    ASSERT_EQ(screen(), QStringLiteral("product")) << shown();
    // Joining the texts lets the caption be found inside a longer text as well.
    EXPECT_TRUE(texts().join(u'|').contains(QStringLiteral("Мерна единица: кашон"))) << shown();
    // Scrolls down again after coming back from the unit screen, as the next row to tap is among
    // the options.
    toOptions();
    step(QStringLiteral("tap Автоматично"));
    ASSERT_EQ(screen(), QStringLiteral("lots")) << shown();
    step(QStringLiteral("tap Партида 3/1"));
    step(QStringLiteral("tap @set"));
    ASSERT_EQ(screen(), QStringLiteral("product")) << shown();
    // Switch 2 at "0" locks specific discounts: the price rows only say so.
    toOptions();
    step(QStringLiteral("tap ") + bg(Label::SoldAtPrices));
    // The tap must open nothing: the product screen stays and the message below appears on it.
    EXPECT_EQ(screen(), QStringLiteral("product"));
    EXPECT_TRUE(showsText(bg(Label::FeatureNotAvailableForYou))) << shown();
    step(QStringLiteral("tap @add"));
    const pugi::xml_node line = lineOf("P01003");
    ASSERT_TRUE(line) << shown();
    EXPECT_STREQ(line.attribute("q").value(), "3");
    EXPECT_STREQ(line.attribute("dq").value(), "30") << "three cartons of ten";
    // The unit chosen on the screen, which differs from dmu once the product is sold by the
    // carton.
    EXPECT_STREQ(line.attribute("mu").value(), "505");
    EXPECT_STREQ(line.attribute("dmu").value(), "501");
    // Pins only that a lot replaced "auto"; which lot it was is checked by its name in ln.
    EXPECT_STRNE(line.attribute("l").value(), "auto") << "the chosen lot";
    EXPECT_EQ(QString::fromUtf8(line.attribute("ln").value()), QStringLiteral("Партида 3/1"));
    EXPECT_STRNE(line.attribute("d").value(), "null");
}

TEST_F(ProductLinesFlow, APriceTakenFromTheHistorySetsTheLinesUnitAndDiscount)
{
    openOrderWithClient();
    step(QStringLiteral("tap @add"));
    step(QStringLiteral("tap ") + bg(Label::SoldToCustomer));
    step(QStringLiteral("tap Сирене краве БДС 1 кг"));
    step(QStringLiteral("type 2"));
    toOptions();
    step(QStringLiteral("tap ") + bg(Label::SoldAtPrices));
    ASSERT_EQ(screen(), QStringLiteral("product_prices_history")) << shown();
    const QList<QJsonObject> asked = receivedOperation(QStringLiteral("get_product_prices_history_by_client"));
    ASSERT_EQ(asked.size(), 1);
    // The row's own quantity of 3 is not taken over: the line is expected to keep the typed 2,
    // with the price and unit of the row.
    step(QStringLiteral("tap 3 кг x 12.5133лв."));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    ASSERT_EQ(screen(), QStringLiteral("product")) << shown();
    step(QStringLiteral("tap @add"));
    const pugi::xml_node line = lineOf("P01004");
    ASSERT_TRUE(line) << shown();
    // Collects the line's attributes into one string, which SCOPED_TRACE prints with any failure
    // up to the end of the test.
    std::string written;
    for (pugi::xml_attribute a : line.attributes())
        written += std::string(a.name()) + "=" + a.value() + " ";
    SCOPED_TRACE(written);
    EXPECT_STREQ(line.attribute("q").value(), "2");
    EXPECT_STREQ(line.attribute("mu").value(), "502");
    // The historic 12.5133 lies above the client's net price of 12.513: a small overcharge makes it up, and the
    // line totals at the historic price.
    EXPECT_DOUBLE_EQ(line.attribute("d").as_double(), 12.513);
    // Worked out: -0.0003 / 0.12513 is about -0.0024 percent, negative because it is an
    // overcharge. The tolerance allows for rounding in the division.
    EXPECT_NEAR(line.attribute("sd").as_double(), (12.513 - 12.5133) / (12.513 / 100), 1e-9);
    // 2 x 12.5133 = 25.0266, where the net price alone would give 25.026.
    EXPECT_DOUBLE_EQ(line.attribute("t").as_double(), 25.0266);
}

TEST_F(ProductLinesFlow, AHeldStepperWritesOnceWhenReleased)
{
    openOrderWithClient();
    step(QStringLiteral("tap @add"));
    step(QStringLiteral("tap ") + bg(Label::AllProducts));
    // The finger stays down for a second of the application's clock; a look in between moves no time on.
    step(QStringLiteral("press @add in Минерална вода 'Горна баня' 1.5 л"));
    // Each pause is 0.95 of the one before: 300, 285, then 270.75 ms. The next step would fall
    // near 1113 ms, so 1000 ms gives four steps with room on both sides.
    step(QStringLiteral("wait 1000"));
    step(QStringLiteral("dump"));
    EXPECT_FALSE(lineOf("P01002")) << "nothing is written while held";
    step(QStringLiteral("release"));
    const pugi::xml_node line = lineOf("P01002");
    ASSERT_TRUE(line);
    // Steps at the touch and 300, 585 and 855.75 ms after it.
    EXPECT_STREQ(line.attribute("q").value(), "4");
    EXPECT_STREQ(line.attribute("dq").value(), "4");
    EXPECT_STREQ(line.attribute("l").value(), "auto");
    EXPECT_STREQ(line.attribute("d").value(), "null");
    EXPECT_TRUE(showsText(QStringLiteral("код: p01002 | +4 л"))) << shown();
    // A short tap on "remove" takes one off.
    step(QStringLiteral("tap @remove in Минерална вода 'Горна баня' 1.5 л"));
    // The line is looked up again after the tap, and 4 less one leaves 3.
    EXPECT_STREQ(lineOf("P01002").attribute("q").value(), "3");
}

TEST_F(ProductLinesFlow, AvailabilityIsAskedForTheRowsInViewAndAgainWhenAScrollRests)
{
    // The second argument adds the availability entry to the profile, on which the requests
    // checked here rest.
    openOrderWithClient({}, true);
    step(QStringLiteral("tap @add"));
    step(QStringLiteral("tap ") + bg(Label::AllProducts));
    QList<QJsonObject> asked = receivedOperation(QStringLiteral("get_available_quantities"));
    ASSERT_EQ(asked.size(), 1) << "once the rows are shown";
    // One request carries the ids of several rows, joined by commas in "pr"; they are kept to
    // compare with the second request.
    const QStringList first
        = asked[0].value(QStringLiteral("fields")).toObject().value(QStringLiteral("pr")).toString().split(u',');
    EXPECT_TRUE(first.contains(QStringLiteral("30001"))) << first.join(u',').toStdString();
    EXPECT_EQ(asked[0].value(QStringLiteral("fields")).toObject().value(QStringLiteral("aq")).toString(),
        QStringLiteral("1"));

    // The throw runs on for seconds, and the drag is answered once it has come to rest.
    const qint64 before = m_app->clock().elapsedMs();
    step(QStringLiteral("drag 270 800 270 200"));
    EXPECT_GT(m_app->clock().elapsedMs() - before, 3000) << "a long throw";
    // With no tween running the list is at rest, so the request counted next belongs to the
    // finished throw and not to a position on the way.
    EXPECT_FALSE(m_app->tweens().running());
    asked = receivedOperation(QStringLiteral("get_available_quantities"));
    // The received operations add up, so the first request is still at index 0 and the new one is
    // at index 1.
    ASSERT_EQ(asked.size(), 2) << "again when the throw came to rest";
    const QStringList brought
        = asked[1].value(QStringLiteral("fields")).toObject().value(QStringLiteral("pr")).toString().split(u',');
    EXPECT_FALSE(brought.isEmpty());
    // Rows answered before must not be asked for again: the two sets of ids may not overlap.
    for (const QString& id : brought)
        EXPECT_FALSE(first.contains(id)) << id.toStdString() << " was in view already";
}

TEST_F(ProductLinesFlow, ASpecificDiscountOrOverchargeGoesIntoTheLine)
{
    openOrderWithClient();
    struct Change {
        const char* icon;
        const char* typed;
        double percent; // the line's `sd`: positive a discount, negative an overcharge
    };
    // The typed number has no sign; the button tapped decides it. "10" with "discount" gives 10,
    // and "2,5" with "overcharge" gives -2.5.
    for (const Change& change : {Change{"discount", "10", 10}, Change{"overcharge", "2,5", -2.5}}) {
        openProduct(QStringLiteral("Сирене краве БДС 1 кг"));
        step(QStringLiteral("type 2"));
        toOptions();
        step(QStringLiteral("tap ") + bg(Label::SpecificDiscountOvercharge));
        ASSERT_EQ(screen(), QStringLiteral("specific_discount")) << shown();
        step(QStringLiteral("type ") + QString::fromLatin1(change.typed));
        step(QStringLiteral("tap @") + QString::fromLatin1(change.icon));
        ASSERT_EQ(screen(), QStringLiteral("product")) << change.icon << ": " << shown();
        step(QStringLiteral("tap @add"));
        const pugi::xml_node line = lineOf("P01004");
        ASSERT_TRUE(line) << change.icon << ": " << shown();
        EXPECT_DOUBLE_EQ(line.attribute("sd").as_double(), change.percent) << change.icon;
        EXPECT_STREQ(line.attribute("q").value(), "2") << change.icon;
        // The net price stays the client's; the total carries the change.
        EXPECT_DOUBLE_EQ(line.attribute("d").as_double(), 12.513) << change.icon;
        // The discount gives 25.026 x 0.9 = 22.5234 and the overcharge 25.026 x 1.025 = 25.65165.
        EXPECT_NEAR(line.attribute("t").as_double(), 2 * 12.513 * (1 - change.percent / 100), 1e-9) << change.icon;
        // Returns to the open order, from which the next pass opens the same product again.
        while (screen() != QStringLiteral("open_order"))
            step(QStringLiteral("key back"));
    }
    // Both passes order the same product, so a second line would mean the change was added beside
    // the first. The quantity checked above also stays 2 and does not grow to 4.
    EXPECT_EQ(lines().select_nodes("p").size(), 1u) << "the second change replaced the line";
}

} // namespace
