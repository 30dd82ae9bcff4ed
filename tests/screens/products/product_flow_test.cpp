// From a product list to a line of the open order: the rows, their search, the stepper held down, and the product
// screen's quantity and add.
#include "products_fixture.h"
#include "screens/products/product_screen_state.h"
#include "ui/lists/list_rows.h"
#include "ui/nativetext/native_text.h"

#include <cmath>

namespace {

constexpr const char* allProducts = "<data><ps>"
                                    "<p i='P1' c='TEA-1' mu='PCS' stdp='0'>Green tea</p>"
                                    "<p i='P2' c='cof-22' mu='PCS' stdp='0'>Coffee</p>"
                                    "<p i='P3' c='W3' mu='PCS' stdp='0'>Water</p>"
                                    "</ps></data>";

constexpr const char* teaDetails = "<data><mus>"
                                   "<mu i='PCS' p='10' stdp='0' d='9' c='1'/>"
                                   "<mu i='BOX' p='100' stdp='0' d='90' c='12'/>"
                                   "</mus><aq mu='PCS' aq='50'>40</aq><ccs><dg>A</dg></ccs></data>";

struct ProductFlow : ProductsFixture {
    QString subLabelOf(int index)
    {
        QQuickItem* row = searchableListRowItem(*core, index);
        return row ? shownPlain(child(row, u"sub_label")) : QString();
    }
    // The tea's product screen, opened as a tap on its row of the product list opens it.
    void openTheTea()
    {
        pugi::xml_document row;
        row.load_string(allProducts);
        productScreenOpen(*core, row.child("data").child("ps").child("p"));
        walk({Screen::Product});
    }
};

TEST_F(ProductFlow, ListRowsSearchAndHeldStepper)
{
    answer(Operation::GetAllProducts, allProducts);
    walk({Screen::Menu, Screen::ChoiseAddProductType, Screen::AllProducts});
    ASSERT_EQ(searchableListShownCount(*core), 3);
    EXPECT_EQ(subLabelOf(1), "code: cof-22");
    // The rows in view are what the stock request names.
    ASSERT_EQ(core->lists.currentVisibleScrollItems.size(), 3);
    EXPECT_EQ(core->lists.currentVisibleScrollItems[2].second.toString(), "P3");

    // Held for a second: one step at the touch, then ever faster repeats; one write when it ends.
    QQuickItem* add = rowIcon(searchableListRowItem(*core, 0), true, 2);
    ASSERT_TRUE(add);
    const QPoint at = iconCentre(add);
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    advance(1000);
    EXPECT_FALSE(orderLine("P1")) << "nothing is written while held";
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    ASSERT_TRUE(orderLine("P1"));
    const double held = orderLine("P1").attribute("q").as_double();
    EXPECT_GE(held, 4);
    EXPECT_STREQ(orderLine("P1").attribute("d").value(), "null");
    EXPECT_TRUE(subLabelOf(0).contains(QStringLiteral("+") + QString::number(held))) << subLabelOf(0).toStdString();

    // The search keeps what holds the text anywhere in the name or the code, case-blind.
    core->lists.searchQuery = QStringLiteral("OF-2");
    ASSERT_TRUE(core->lists.searchFunction);
    core->lists.searchFunction();
    settle();
    ASSERT_EQ(searchableListShownCount(*core), 1);
    EXPECT_EQ(searchableListIndexAt(*core, 0), 1);
}

TEST_F(ProductFlow, ProductScreenAddsTheTypedQuantityInPlaceOfTheLine)
{
    answer(Operation::GetAllProducts, allProducts);
    answer(Operation::GetProductDetails, teaDetails);
    walk({Screen::Menu, Screen::ChoiseAddProductType, Screen::AllProducts});
    // The product is in the order already, in boxes, between two other lines.
    pugi::xml_node lines = DocumentItemsView(core->documents.basket.items).productLines();
    lines.append_child("p").append_attribute("i") = "FIRST";
    pugi::xml_node tea = lines.append_child("p");
    for (auto [name, value] :
        {std::pair{"i", "P1"}, {"q", "3"}, {"dq", "36"}, {"mu", "BOX"}, {"l", "auto"}, {"d", "null"}})
        tea.append_attribute(name) = value;
    lines.append_child("p").append_attribute("i") = "LAST";

    openTheTea();
    EXPECT_EQ(core->editing.measureUnit, "BOX") << "three boxes stay boxes";
    ASSERT_TRUE(core->inputs.quantityNativeText) << "the quantity input opens by itself after the slide";
    EXPECT_EQ(core->editing.quantity, QuantityEntry::number(3));

    // Typed over the selection: the field starts with the line's quantity.
    key(Qt::Key_Backspace);
    typeText(QStringLiteral("-1"));
    EXPECT_EQ(core->editing.quantity, QuantityEntry::number(-1)) << "negative quantities are legal";
    // Enter adds the line 0.3 s later.
    key(Qt::Key_Return);
    advance(250);
    EXPECT_STREQ(orderLine("P1").attribute("q").value(), "3");
    settle();

    const pugi::xml_node written = orderLine("P1");
    ASSERT_TRUE(written);
    EXPECT_STREQ(written.attribute("q").value(), "-1");
    EXPECT_STREQ(written.attribute("dq").value(), "-12");
    EXPECT_STREQ(written.attribute("d").value(), "90");
    EXPECT_STREQ(written.attribute("mu").value(), "BOX");
    EXPECT_STREQ(written.previous_sibling().attribute("i").value(), "FIRST");
    EXPECT_STREQ(written.next_sibling().attribute("i").value(), "LAST");
    EXPECT_EQ(core->navigation.currentScreen, Screen::AllProducts) << "the add goes back to the list";
}

TEST_F(ProductFlow, TheCardWritesACaptionRowToALineAndAmountsWithTheCurrencyStraightAfter)
{
    answer(Operation::GetProductDetails, teaDetails);
    pugi::xml_node tea = DocumentItemsView(core->documents.basket.items).productLines().append_child("p");
    for (auto [name, value] : {std::pair{"i", "P1"}, {"q", "2"}, {"mu", "PCS"}, {"d", "9"}})
        tea.append_attribute(name) = value;
    answer(Operation::GetAllProducts, allProducts);
    walk({Screen::Menu, Screen::ChoiseAddProductType, Screen::AllProducts});
    openTheTea();

    const QStringList details = cardLines(QStringLiteral("details/label_2"));
    EXPECT_TRUE(details.contains(QStringLiteral("Free: 40 pcs."))) << details.join(u'\n').toStdString();
    for (const QString& caption : underlinedParts(QStringLiteral("details/label_2")))
        EXPECT_FALSE(caption.contains(u':')) << "an underline runs into the value: " << caption.toStdString();
    // The bracket's words are held together, so a narrow card wraps before the bracket and never inside it.
    const QString inclusive = QStringLiteral(" (incl\u00A0VAT)");
    EXPECT_EQ(cardLines(QStringLiteral("details/label_3")),
        (QStringList{QStringLiteral("Measure unit: pcs."), QStringLiteral("Price: 10BGN / 12BGN") + inclusive,
            QStringLiteral("Discount price (-10%): 9BGN / 10.8BGN") + inclusive,
            QStringLiteral("Sum: 2 pcs. x 10BGN = 20BGN"), QStringLiteral("Discount (-10%): 2BGN"),
            QStringLiteral("Sum with discount: 18BGN"), QStringLiteral("VAT (20%): 3.6BGN"),
            QStringLiteral("Total: 21.6BGN")}));
    EXPECT_EQ(underlinedParts(QStringLiteral("details/label_3")).first(), QStringLiteral("Measure unit"));
    // The quantity part stands 17 below the captions, and the price block 17 below it.
    QQuickItem* captions = child(core->navigation.currentScreenSubContainer, u"details/label_2");
    QQuickItem* quantity = child(core->navigation.currentScreenSubContainer, u"details/quantity");
    QQuickItem* prices = child(core->navigation.currentScreenSubContainer, u"details/label_3");
    ASSERT_TRUE(captions && quantity && prices);
    EXPECT_DOUBLE_EQ(quantity->y(), captions->y() + captions->height() + 17);
    EXPECT_DOUBLE_EQ(prices->y(), quantity->y() + quantity->height() + 17);
}

TEST_F(ProductFlow, TheQuantityInputFollowsTheKeyboardAndClosesWithIt)
{
    answer(Operation::GetAllProducts, allProducts);
    answer(Operation::GetProductDetails, teaDetails);
    walk({Screen::Menu, Screen::ChoiseAddProductType, Screen::AllProducts});
    openTheTea();
    auto* input = static_cast<NativeText*>(core->inputs.quantityNativeText.data());
    ASSERT_TRUE(input);
    EXPECT_TRUE(core->inputs.positionToSoftKeyboardTimer) << "its focus starts the keyboard follow";
    typeText(QStringLiteral("7"));
    ASSERT_TRUE(input->onSoftKeyboard);
    input->onSoftKeyboard(false);
    EXPECT_FALSE(core->inputs.quantityNativeText) << "the keyboard's closing closes the input";
    EXPECT_FALSE(core->inputs.positionToSoftKeyboardTimer);
    EXPECT_EQ(shownPlain(child(core->inputs.currentQuantity, u"label")), "7") << "the field shows what was typed";
    EXPECT_EQ(core->editing.quantity, QuantityEntry::number(7));
}

// The quantity input is made as every typed field is, and whether it opens by itself or by a tap on the field,
// its whole text is selected when it takes the focus, so the first digit typed replaces the preset.
TEST_F(ProductFlow, TheQuantityInputIsMadeAsEveryFieldAndTypingReplacesThePreset)
{
    answer(Operation::GetAllProducts, allProducts);
    answer(Operation::GetProductDetails, teaDetails);
    walk({Screen::Menu, Screen::ChoiseAddProductType, Screen::AllProducts});
    pugi::xml_node tea = DocumentItemsView(core->documents.basket.items).productLines().append_child("p");
    for (auto [name, value] : {std::pair{"i", "P1"}, {"q", "1"}, {"dq", "1"}, {"mu", "PCS"}, {"d", "9"}})
        tea.append_attribute(name) = value;
    openTheTea();
    for (const char* typed : {"3", "52"}) {
        SCOPED_TRACE(typed);
        auto* input = static_cast<NativeText*>(core->inputs.quantityNativeText.data());
        ASSERT_TRUE(input);
        EXPECT_TRUE(input->hasInputFocus());
        QQuickItem* item = input->input();
        const QFont font = item->property("font").value<QFont>();
        EXPECT_EQ(font.pixelSize(), 42);
        EXPECT_EQ(font.family(), "Roboto");
        EXPECT_EQ(item->property("color").value<QColor>(), themeColor(*core, ThemeColour::NativeInputText));
        // It stands where the field's text stood, with its size.
        QQuickItem* label = child(core->inputs.currentQuantity, u"label");
        ASSERT_TRUE(label);
        EXPECT_EQ(input->position(), label->position());
        // A native input is sized in whole pixels.
        EXPECT_EQ(
            QSizeF(input->width(), input->height()), QSizeF(std::floor(label->width()), std::floor(label->height())));
        const QString preset = input->text();
        // A tap on the open field before typing keeps the preset selected.
        tap(centreOf(input));
        typeText(QString::fromLatin1(typed));
        EXPECT_EQ(input->text(), QString::fromLatin1(typed)) << "the preset " << preset.toStdString() << " is replaced";
        EXPECT_EQ(core->editing.quantity, QuantityEntry::number(QString::fromLatin1(typed).toDouble()));
        // Closed by the keyboard, then opened again by a tap on the field.
        input->onSoftKeyboard(false);
        ASSERT_FALSE(core->inputs.quantityNativeText);
        tap(centreOf(core->inputs.currentQuantity));
        advance(100);
    }
}

TEST_F(ProductFlow, ReportsContextShowsNoQuantityAndNoStepper)
{
    core->editing.choiseAddProductType = QStringLiteral("reports");
    answer(Operation::GetAllProducts, allProducts);
    walk({Screen::Menu, Screen::ChoiseAddProductType, Screen::AllProducts});
    ASSERT_EQ(searchableListShownCount(*core), 3);
    EXPECT_FALSE(rowIcon(searchableListRowItem(*core, 0), true, 1)) << "only the info icon";
}

} // namespace
