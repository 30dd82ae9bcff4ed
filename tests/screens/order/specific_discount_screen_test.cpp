// The specific discount entry: the document's percent from the order screen and a line's percent or sell price
// from the product screen, with the typed text that is refused.
#include "documents/order_line.h"
#include "order_fixture.h"
#include "screens/order/specific_discount_screen.h"
#include "ui/dialogs.h"
#include "ui/lists/scrolling.h"
#include "ui/nativetext/native_text.h"
#include "ui/theme.h"

namespace {

struct SpecificDiscountTest : OrderFixture {
    // The cast gives null when the stored input is missing or of another type, which enter()
    // checks before it writes.
    NativeText* input() { return qobject_cast<NativeText*>(core->inputs.specificDiscountNativeText.data()); }
    void enter(const QString& text)
    {
        // A failed ASSERT in a helper leaves just that helper; the calling test goes on to its
        // next line.
        ASSERT_TRUE(input());
        input()->setText(text);
    }
    void openFromOrder()
    {
        openOrder(OrderType::Basket);
        QQuickItem* row = rowNamed(QStringLiteral("specificDiscount"));
        ASSERT_TRUE(row);
        // The list is scrolled until the row sits near 800, so that the tap hits it: a row at 1000
        // needs an offset of -200. The list must settle before tapRow().
        scrollTo(*core, 800 - row->y());
        settle();
        tapRow(row);
        settle();
        ASSERT_EQ(core->navigation.currentScreen, Screen::SpecificDiscount);
    }
    void openFromProduct(const char* type)
    {
        go(Screen::Product);
        // The line type is set before the entry opens, because it decides whether the typed text
        // is taken as a price or as a percent.
        core->inputs.specificDiscountLineType = QString::fromLatin1(type);
        go(Screen::SpecificDiscount);
        settle();
        ASSERT_EQ(core->navigation.currentScreen, Screen::SpecificDiscount);
    }
};

TEST_F(SpecificDiscountTest, DocumentPercentIsWholeAndMalformedTextIsRefused)
{
    struct Case {
        const char* text;
        const char* icon;
        std::optional<int> stored; // none: refused with label 130, the screen stays
    };
    // A fraction is dropped, so 7.9 is stored as 7, and a comma works as a point, so "2,5" gives
    // 2. The overcharge icon negates the value. 100.5 is refused instead of being cut to 100, so
    // the limit applies to the number before its fraction goes.
    const Case cases[] = {
        {"7.9", "discount", 7},
        {"100", "overcharge", -100},
        {"", "discount", 0},
        {"2,5", "discount", 2},
        {"100.5", "discount", std::nullopt},
        {"1.2.3", "discount", std::nullopt},
    };
    for (const Case& c : cases) {
        startOrder();
        // None of the accepted cases stores 3, so finding it afterwards shows that a refusal left
        // the document untouched.
        core->documents.basket.specificDiscount = 3;
        openFromOrder();
        enter(QString::fromLatin1(c.text));
        tapBarIcon(c.icon);
        // The toast is read before settle(), which lets time pass and could take the message away.
        const QString toast = toastText();
        settle();
        if (c.stored) {
            EXPECT_EQ(core->documents.basket.specificDiscount, *c.stored) << c.text;
            EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder) << c.text;
        } else {
            EXPECT_EQ(toast, labelOf(*core, Label::PleaseEnterPercentValue)) << c.text;
            EXPECT_EQ(core->documents.basket.specificDiscount, 3) << c.text;
            EXPECT_EQ(core->navigation.currentScreen, Screen::SpecificDiscount) << c.text;
        }
    }
}

TEST_F(SpecificDiscountTest, DocumentPercentReachesTheLinesOnlyOnYes)
{
    for (const bool yes : {false, true}) {
        startOrder();
        OrderDocument& document = core->documents.basket;
        // The lines are written straight into the document's own tree. The node handles point into
        // that tree, so the checks at the end see what the screen changed.
        pugi::xml_node lines = DocumentItemsView(document.items).productLines();
        // Quantity 2 at price 10 totals 20, and ten percent off makes it 18. The second line holds
        // "null" for its price and total.
        pugi::xml_node priced = lines.append_child("p");
        priced.append_attribute("i") = "1";
        priced.append_attribute("q") = "2";
        priced.append_attribute("d") = "10";
        priced.append_attribute("sd") = "0";
        priced.append_attribute("t") = "20";
        pugi::xml_node unpriced = lines.append_child("p");
        unpriced.append_attribute("i") = "2";
        unpriced.append_attribute("q") = "2";
        unpriced.append_attribute("d") = "null";
        unpriced.append_attribute("t") = "null";
        openFromOrder();
        enter(QStringLiteral("10"));
        tapBarIcon("discount");
        settle();
        // The answer decides about the lines alone: the document's percent is 10 and the order
        // screen returns after either one.
        tap(child(core->dialogs.warningScreen, yes ? u"ok" : u"cancel"));
        settle();
        EXPECT_EQ(document.specificDiscount, 10);
        EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
        EXPECT_STREQ(priced.attribute("sd").value(), yes ? "10" : "0");
        EXPECT_STREQ(priced.attribute("t").value(), yes ? "18" : "20");
        // Even after yes, a line without a price keeps the text "null"; no total is calculated
        // from it.
        EXPECT_STREQ(unpriced.attribute("t").value(), "null");
    }
}

TEST_F(SpecificDiscountTest, LineSellPriceAndPercent)
{
    struct Case {
        const char* type;
        const char* text;
        std::optional<double> stored; // none: refused and the screen stays
        Label refusal = Label::PleaseEnterPrice;
    };
    // A sell price is turned into the percent that leads to it from the price of 10: 8 gives (10 -
    // 8) / 10 = 20 percent, 12 gives -20, and an empty field counts as 0 and gives 100. A typed
    // percent keeps its fraction here, unlike the document's whole percent.
    const Case cases[] = {
        {"price", "8", 20},
        {"price", "12", -20},
        {"price", "", 100},
        {"price", "1.2.3", std::nullopt, Label::PleaseEnterPrice},
        {"percent", "12.5", 12.5},
        {"percent", "1.2.3", std::nullopt, Label::PleaseEnterPercentValue},
    };
    for (const Case& c : cases) {
        startOrder();
        core->editing.basketProductDiscountPrice = 10;
        // No case stores 5, so this value still being there proves that refused text changed
        // nothing.
        core->editing.basketProductSpecificDiscount = 5;
        openFromProduct(c.type);
        enter(QString::fromLatin1(c.text));
        // A price is confirmed with the "set" icon and a percent with "discount", so the icon has
        // to follow the line type.
        tapBarIcon(QString::fromLatin1(c.type) == QStringLiteral("price") ? "set" : "discount");
        const QString toast = toastText();
        settle();
        if (c.stored) {
            EXPECT_DOUBLE_EQ(core->editing.basketProductSpecificDiscount, *c.stored) << c.type << " " << c.text;
            EXPECT_EQ(core->navigation.currentScreen, Screen::Product) << c.text;
        } else {
            EXPECT_EQ(toast, labelOf(*core, c.refusal)) << c.text;
            EXPECT_DOUBLE_EQ(core->editing.basketProductSpecificDiscount, 5) << c.text;
            EXPECT_EQ(core->navigation.currentScreen, Screen::SpecificDiscount) << c.text;
        }
    }
}

} // namespace
