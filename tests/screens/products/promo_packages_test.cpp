// Promo packages in the sales order: the list with the packages already ordered, the package screen's sums and
// line, and viewing the products from the package screen, which keeps the package in hand.
#include "products_fixture.h"
#include "screens/products/promo_packages.h"
#include "ui/lists/list_rows.h"

namespace {

// Follows a package from its list through its screen into the basket, using two canned answers.
// openSummer puts both answers and the package record into core and walks to the package screen;
// the tests then type a quantity and tap add, or look at the card and the product list. Ordered
// packages are read back from data/pps in the basket, and the same lines feed the list and the
// card, so a line added before the walk shows up on screen.
constexpr const char* packages = "<data><pps>"
                                 "<pp i='K1' c='PK-1'><n>Summer set</n></pp>"
                                 "<pp i='K2' c='pk-2'><n>Winter set</n></pp>"
                                 "</pps></data>";
// The answer's root does not name the package, as the business server may send it.
constexpr const char* summerProducts = "<data><ps>"
                                       "<p c='A' q='1' p='10' stdp='0' d='9' aq='5' aqmu='pcs.'>Cup</p>"
                                       "<p c='B' q='2' p='5' stdp='0' d='4.5' aq='-2' aqmu='pcs.'>Plate</p>"
                                       "<p c='C' q='1' p='0' stdp='0' d='0' aq='7' aqmu='pcs.'>Gift</p>"
                                       "</ps></data>";

struct PromoPackages : ProductsFixture {
    pugi::xml_node packageLine(const char* id)
    {
        // Missing nodes on the way give a null node in pugixml, so an absent line simply tests
        // false.
        return core->documents.basket.items.child("data").child("pps").find_child_by_attribute("pp", "i", id);
    }
    void openSummer()
    {
        // Answers and record come before the walk, so the screens find them on opening; the record
        // supplies the id and code that the product answer lacks.
        answer(Operation::GetPromoPackages, packages);
        answer(Operation::GetPromoPackageById, summerProducts);
        core->editing.promoPackage = PromoPackageRecord{"K1", "PK-1", "Summer set"};
        walk({Screen::Menu, Screen::ChoiseAddProductType, Screen::PromoPackages, Screen::PromoPackage});
    }
};

TEST_F(PromoPackages, SumsAndTheLineOfTheTypedQuantity)
{
    EXPECT_DOUBLE_EQ(promoPackageSums(pugi::xml_document().root()).freePackages, 0);
    pugi::xml_document answerDoc;
    answerDoc.load_string(summerProducts);
    const PackageSums sums = promoPackageSums(answerDoc.child("data"));
    // Each p and d is multiplied by its q: 1 x 10 + 2 x 5 + 1 x 0 = 20, and 1 x 9 + 2 x 4.5 + 1 x
    // 0 = 18. The Plate's -2 becomes 0 and holds the free packages at 0 although Cup has 5 and
    // Gift 7.
    EXPECT_DOUBLE_EQ(sums.price, 20);
    EXPECT_DOUBLE_EQ(sums.discounted, 18);
    EXPECT_DOUBLE_EQ(sums.freePackages, 0) << "a negative free quantity counts 0";

    openSummer();
    ASSERT_TRUE(core->inputs.quantityNativeText);
    EXPECT_EQ(core->editing.quantity, QuantityEntry::number(0));
    tap(iconCentre(actionBarIcon(*core, QStringLiteral("add"))));
    EXPECT_FALSE(packageLine("K1")) << "0 packages are refused before anything is written";

    typeText(QStringLiteral("2"));
    tap(iconCentre(actionBarIcon(*core, QStringLiteral("add"))));
    settle();
    const pugi::xml_node line = packageLine("K1");
    ASSERT_TRUE(line);
    // Price and discount price are kept per package, the total for the quantity: 2 x 18 = 36. The
    // first element names std::pair because the element type can't be deduced from bare braces.
    for (auto [name, want] : {std::pair{"q", "2"}, {"p", "20"}, {"d", "18"}, {"t", "36"}, {"aq", "0"}, {"c", "PK-1"}})
        EXPECT_STREQ(line.attribute(name).value(), want) << name;
    EXPECT_EQ(core->navigation.currentScreen, Screen::PromoPackages);
    // The list shows the packages now in the order.
    QQuickItem* row = searchableListRowItem(*core, 0);
    ASSERT_TRUE(row);
    EXPECT_TRUE(shownPlain(child(row, u"sub_label")).contains(QStringLiteral("+2")))
        << shownPlain(child(row, u"sub_label")).toStdString();
}

TEST_F(PromoPackages, TheCardWritesACaptionRowToALineWithTheCurrencyStraightAfterTheAmount)
{
    // The line is in the basket before the screen opens, so its 2 packages reach the sum on the
    // card without any typing.
    pugi::xml_node line = core->documents.basket.items.child("data").child("pps").append_child("pp");
    for (auto [name, value] : {std::pair{"i", "K1"}, {"c", "PK-1"}, {"q", "2"}, {"d", "18"}, {"t", "36"}})
        line.append_attribute(name) = value;
    openSummer();
    // The number of products counts the three entries, not their quantities, which add up to 4.
    // The percentage is (20 - 18) / 20 = 10%.
    EXPECT_EQ(cardLines(QStringLiteral("details/label_2")),
        (QStringList{QStringLiteral("Code: PK-1"), QStringLiteral("Number of products: 3"),
            QStringLiteral("Free: 0 qty."), QStringLiteral("Price: 20BGN"),
            QStringLiteral("Discount price (-10%): 18BGN")}));
    EXPECT_EQ(underlinedParts(QStringLiteral("details/label_2")),
        (QStringList{QStringLiteral("Code"), QStringLiteral("Number of products"), QStringLiteral("Free"),
            QStringLiteral("Price"), QStringLiteral("Discount price (-10%)")}));
    EXPECT_EQ(cardLines(QStringLiteral("details/label_3")), QStringList{QStringLiteral("Sum: 2 qty. x 18BGN = 36BGN")});
    // The quantity part stands 30 below the captions, and the sum line 30 below it.
    QQuickItem* captions = child(core->navigation.currentScreenSubContainer, u"details/label_2");
    QQuickItem* quantity = child(core->navigation.currentScreenSubContainer, u"details/quantity");
    QQuickItem* sum = child(core->navigation.currentScreenSubContainer, u"details/label_3");
    ASSERT_TRUE(captions && quantity && sum);
    EXPECT_DOUBLE_EQ(quantity->y(), captions->y() + captions->height() + 30);
    EXPECT_DOUBLE_EQ(sum->y(), quantity->y() + quantity->height() + 30);
}

TEST_F(PromoPackages, ProductsViewedFromThePackageScreenKeepThePackage)
{
    openSummer();
    tap(iconCentre(actionBarIcon(*core, QStringLiteral("view_products"))));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::PromoPackageProducts);
    EXPECT_EQ(searchableListShownCount(*core), 3);
    QQuickItem* cup = searchableListRowItem(*core, 0);
    ASSERT_TRUE(cup);
    EXPECT_EQ(
        shownPlain(child(cup, u"sub_label")), QStringLiteral("code: a | free: 5 pcs.\n1 pcs. x 10bgn(-10%) = 9bgn"));
    ASSERT_TRUE(core->editing.promoPackage);
    EXPECT_EQ(core->editing.promoPackage->id, "K1");

    actionBarBack(*core);
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::PromoPackage);
    // Objects given to deleteLater go away when this event is delivered, so a leftover input can't
    // be mistaken for an open one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(core->inputs.quantityNativeText) << "back from the products the input stays closed";
    // With no input to type into, the quantity is set directly. Unlike 0, -1 is accepted and gives
    // -1 x 18 = -18.
    core->editing.quantity = QuantityEntry::number(-1);
    promoPackageScreenAddPromoPackageToBasketFromDetailsPage(*core);
    ASSERT_TRUE(packageLine("K1")) << "the line names the package in hand";
    EXPECT_STREQ(packageLine("K1").attribute("t").value(), "-18");
}

} // namespace
