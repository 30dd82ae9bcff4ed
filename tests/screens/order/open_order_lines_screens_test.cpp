// The lists of the open document's own lines for the account whose order screen counts them: the "Added" rows,
// the search by name or code, and the removal that rebuilds the list.
#include "documents/order_line.h"
#include "order_fixture.h"
#include "screens/order/open_order_lines_screens.h"
#include "ui/dialogs.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/theme.h"

namespace {

// Fills the basket's XML directly and then works the list screens as a user would: open, search,
// remove. The lines must be in the basket before the order or a list opens, because the rows are
// built from them.
struct OpenOrderLinesTest : OrderFixture {
    void collapsedAccount()
    {
        // The setting is in lower case and the account code in upper case, so these tests also
        // rest on a match that ignores case.
        settings->accounts.collapsedLines = QStringLiteral("lumo");
        startOrder();
        core->login.accountCode = QStringLiteral("LUMO");
    }
    void product(const char* id, const char* code, const char* name, const char* lot = "")
    {
        // The node is a handle into the basket's own XML, so what is appended to it is in the
        // document at once. Each product has quantity 2, price 1.5 and a 10 % discount, and no lot
        // unless one is given.
        pugi::xml_node line = DocumentItemsView(core->documents.basket.items).productLines().append_child("p");
        for (const auto& [attribute, value] : {std::pair{"i", id}, {"c", code}, {"l", lot}, {"ln", ""}, {"q", "2"},
                 {"mu", "m1"}, {"p", "1.5"}, {"sp", "0"}, {"sd", "10"}, {"d", "1.5"}, {"s", "10"}, {"sl", ""}})
            line.append_attribute(attribute) = value;
        line.text() = name;
    }
    void package(const char* id, const char* code, const char* name)
    {
        pugi::xml_node line = DocumentItemsView(core->documents.basket.items).packageLines().append_child("pp");
        for (const auto& [attribute, value] :
            {std::pair{"i", id}, {"c", code}, {"aq", "null"}, {"q", "1"}, {"mu", "пак."}, {"d", "3"}, {"t", "3"}})
            line.append_attribute(attribute) = value;
        // A package keeps its name in a child node, while a product line keeps it as its own text.
        line.append_child("n").text() = name;
    }
    void search(const QString& text)
    {
        // The query is stored before the search function runs, as that function takes no argument.
        // An empty text brings the whole list back.
        core->lists.searchQuery = text;
        searchShow(*core, false);
        core->lists.searchFunction();
        settle();
    }
};

TEST_F(OpenOrderLinesTest, ProductsAreCountedOnTheOrderAndSearchedByNameOrCode)
{
    collapsedAccount();
    product("1", "1001", "Ябълков сок");
    product("2", "2002", "Сок от праскова");
    product("3", "3003", "Минерална вода");
    openOrder(OrderType::Basket);
    QQuickItem* added = rowNamed(QStringLiteral("addedProducts"));
    ASSERT_TRUE(added);
    EXPECT_EQ(Markup::raw(child(added, u"label")->property("text").toString()).plainText(),
        labelOf(*core, Label::Added) + QStringLiteral(" (3)"));
    // The totals still cover every line: 3 x 2 x (1.5 - 10 %) = 8.10.
    EXPECT_TRUE(rowValue("totals").contains(QStringLiteral("8.10"))) << rowValue("totals").toStdString();

    QStringList logged;
    // The hook is in place before the screen opens, so the first build is logged too and the later
    // count of 2 means one build for opening and one for the search.
    core->hooks.addToConsole = [&logged](const QString& line) { logged << line; };
    go(Screen::OpenOrderProducts);
    settle();
    EXPECT_EQ(searchableListShownCount(*core), 3);
    EXPECT_TRUE(logged.contains(QStringLiteral("Open order products screen: list build"))
        && logged.contains(QStringLiteral("Open order products screen: list build 1")));
    // Lower-cased as a whole; a line without a lot name shows "Without lot"; the discount in brackets.
    EXPECT_EQ(rowText(0, "sub_label"),
        QStringLiteral(
            "код: 1001 | пар: без партида\nскл: склад център | без складово място\n2 бр x 1.5лв.(-10%) = 2.7лв."))
        << rowText(0, "sub_label").toStdString();
    // The upper-case query finds both "сок" and "Сок", so case is ignored on either side.
    search(QStringLiteral("СОК"));
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("Ябълков сок"), QStringLiteral("Сок от праскова")}));
    EXPECT_EQ(logged.count(QStringLiteral("Open order products screen: list build 1")), 2) << "the search builds again";
    // "300" is part of the code 3003 and of no name, so this hit can come only from the code.
    search(QStringLiteral("300"));
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("Минерална вода")});

    // A removal rebuilds the list whole, without the search.
    QQuickItem* remove = rowIcon(row(2), true, 1);
    // Row 2 is the third product, the one row the search for "300" left.
    ASSERT_TRUE(remove);
    tapIcon(remove);
    settle();
    // The icon alone removes nothing; the line goes after the warning is confirmed.
    tap(child(core->dialogs.warningScreen, u"ok"));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrderProducts);
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("Ябълков сок"), QStringLiteral("Сок от праскова")}));
}

TEST_F(OpenOrderLinesTest, PackagesSearchAndRemoval)
{
    collapsedAccount();
    package("K1", "00P", "Лятна промоция");
    package("K2", "77A", "Зимен пакет");
    openOrder(OrderType::Basket);
    ASSERT_TRUE(rowNamed(QStringLiteral("addedPackages")));
    QStringList logged;
    core->hooks.addToConsole = [&logged](const QString& line) { logged << line; };
    go(Screen::OpenOrderPromoPackages);
    settle();
    EXPECT_TRUE(logged.contains(QStringLiteral("Open order promo packages screen: list build 1")));
    // The code is "00P" in the document and lower-cased on the row, as the product rows are.
    EXPECT_EQ(rowText(0, "sub_label"), QStringLiteral("код: 00p\n1 пак. x 3лв. = 3лв."));
    search(QStringLiteral("зим"));
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("Зимен пакет")});
    search(QStringLiteral("нищо"));
    // A search without hits is a valid state with no rows shown, and the empty query after it
    // restores both packages.
    EXPECT_EQ(searchableListShownCount(*core), 0);
    search(QString());
    EXPECT_EQ(searchableListShownCount(*core), 2);
    tapIcon(rowIcon(row(0), true, 2));
    settle();
    tap(child(core->dialogs.warningScreen, u"ok"));
    settle();
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("Зимен пакет")});
    // The rows could be right while the document is not, so the XML is checked as well: a missing
    // package comes back as an empty node, which is false.
    EXPECT_FALSE(
        DocumentItemsView(core->documents.basket.items).packageLines().find_child_by_attribute("pp", "i", "K1"));
}

} // namespace
