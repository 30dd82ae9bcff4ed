// The client and object pickers: their tabs, order and search, and what a choice writes into the open document.
#include "core/tables/reference_tables.h"
#include "order_fixture.h"
#include "screens/order/client_pickers.h"
#include "screens/order/visit_today.h"
#include "translations/translations.h"
#include "ui/theme.h"

namespace {

using PickersTest = OrderFixture;

TEST(VisitToday, WeekdayAndWeekParity)
{
    // 2026-12-30 is a Wednesday (3) of ISO week 53: week + 1 is even, so `ew` decides.
    const QDate wednesday(2026, 12, 30);
    const QDate sunday(2027, 1, 3);
    struct Case {
        const char* object;
        QDate day;
        bool distributor;
        bool due;
    } cases[] = {
        {R"(<o wd="0" ew="true" ow="false"/>)", wednesday, false, true},
        {R"(<o wd="3" ew="true" ow="false"/>)", wednesday, false, true},
        {R"(<o wd="3" ew="false" ow="true"/>)", wednesday, false, false},
        {R"(<o wd="3" ew="1" ow="1"/>)", wednesday, false, false},
        {R"(<o wd="3" ew="false" ow="false"/>)", wednesday, true, true},
        {R"(<o wd="4" ew="true" ow="true"/>)", wednesday, true, false},
        {R"(<o wd="7" ew="true" ow="true"/>)", sunday, true, false},
        {R"(<o wd="0" ew="true" ow="true"/>)", sunday, true, true},
        {R"(<o ew="true" ow="true"/>)", wednesday, true, false},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        doc.load_string(c.object);
        EXPECT_EQ(objectDueToday(doc.first_child(), c.day, c.distributor), c.due) << c.object;
    }
}

TEST(VisitToday, NamesSortByBulgarianCollationIgnoringCase)
{
    pugi::xml_document doc;
    doc.load_string(
        R"(<os><o n="Яна"/><o n="бор"/><o n="Бор"/><o n="ариана"/><o n="Zeta"/><o n="Ъгъл"/><o n="Шипка"/></os>)");
    std::vector<pugi::xml_node> records;
    for (pugi::xml_node o : doc.child("os").children("o"))
        records.push_back(o);
    sortByName(records);
    QStringList names;
    for (pugi::xml_node o : records)
        names << recordName(o);
    // Equal names apart from case stay next to each other, in their first order; Ъ sorts after Ш, as in Bulgarian.
    const int bor = static_cast<int>(names.indexOf(QStringLiteral("бор")));
    EXPECT_EQ(names.at(bor + 1), QStringLiteral("Бор"));
    EXPECT_LT(names.indexOf(QStringLiteral("ариана")), bor);
    EXPECT_LT(names.indexOf(QStringLiteral("Шипка")), names.indexOf(QStringLiteral("Ъгъл")));
    EXPECT_LT(names.indexOf(QStringLiteral("Ъгъл")), names.indexOf(QStringLiteral("Яна")));
}

TEST_F(PickersTest, ClientPickerTabsAndChoiceWithOneOrSeveralObjects)
{
    startOrder();
    openOrder(OrderType::Basket);
    core->documents.basket.paymentMethod = QStringLiteral("pm1");
    tapRow(rowNamed(QStringLiteral("client")));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::Clients);
    // Visit today (Wednesday): the client with an every-day object and the one with a Wednesday object.
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("Яница ООД"), QStringLiteral("Арда ЕООД")}));
    tap(named(QStringLiteral("tabs/button_2")));
    settle();
    // All clients of the company, in the login data's order; the other company's client is not there.
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("Яница ООД"), QStringLiteral("Арда ЕООД")}));
    searchableListFilter(*core, QStringLiteral("222"));
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("Арда ЕООД")});
    tapRow(row(1));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    // Two objects: none is chosen, and the payment method stays.
    EXPECT_EQ(core->documents.basket.client, QStringLiteral("c2"));
    EXPECT_EQ(core->documents.basket.clientObject, QString());
    EXPECT_EQ(core->documents.basket.paymentMethod, QStringLiteral("pm1"));

    tapRow(rowNamed(QStringLiteral("client")));
    settle();
    tapRow(row(0));
    settle();
    // One object: it comes with its payment method, delivery and payment days.
    EXPECT_EQ(core->documents.basket.client, QStringLiteral("c1"));
    EXPECT_EQ(core->documents.basket.clientObject, QStringLiteral("o1"));
    EXPECT_EQ(core->documents.basket.paymentMethod, QStringLiteral("pm2"));
    EXPECT_EQ(core->documents.basket.deliveryDate, QStringLiteral("2"));
    EXPECT_EQ(core->documents.basket.endDateForPayment, QStringLiteral("14"));
    EXPECT_EQ(rowValue("object"), QStringLiteral("магазин ямбол"));
    // Today, 30 December, plus two days, in the month abbreviation of the current language.
    EXPECT_EQ(rowValue("deliveryDate"),
        (QStringLiteral("1 ") + Translations::read(MonthText::January, core->user.language) + QStringLiteral(" 2027"))
            .toLower());
}

TEST_F(PickersTest, ObjectPickerWithoutClientSortsAllObjectsAndSetsTheClient)
{
    startOrder();
    openOrder(OrderType::Offer);
    tapRow(rowNamed(QStringLiteral("object")));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::ClientsObjects);
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("бизнес център"), QStringLiteral("Магазин Ямбол")}));
    tap(named(QStringLiteral("tabs/button_2")));
    settle();
    EXPECT_EQ(rowTexts(),
        (QStringList{
            QStringLiteral("бизнес център"), QStringLiteral("Бизнес Център"), QStringLiteral("Магазин Ямбол")}));
    EXPECT_EQ(rowText(0, "sub_label"), labelOf(*core, Label::NoAddressEntered).toLower());
    EXPECT_EQ(rowText(1, "sub_label"), QStringLiteral("бул. шипка 3"));
    tapRow(row(1));
    settle();
    EXPECT_EQ(core->documents.offer.clientObject, QStringLiteral("o3"));
    EXPECT_EQ(core->documents.offer.client, QStringLiteral("c2"));
    EXPECT_EQ(core->documents.offer.paymentMethod, QStringLiteral("pm1"));
    EXPECT_TRUE(core->documents.basket.client.isEmpty());
}

TEST_F(PickersTest, OffersClientLeavesTheOrdersDeliveryMethod)
{
    startOrder();
    CustomPropertyState& delivery = core->customProperties.rows[static_cast<int>(CustomProperty::MethodOfDelivery)];
    delivery.valueId = QStringLiteral("kept");
    openOrder(OrderType::Offer);
    tapRow(rowNamed(QStringLiteral("client")));
    settle();
    tapRow(row(0));
    settle();
    EXPECT_EQ(core->documents.offer.client, QStringLiteral("c1"));
    EXPECT_EQ(delivery.valueId, QStringLiteral("kept"));
    core->documents.orderType = OrderType::Basket;
    openOrderScreenClientClear(*core);
    EXPECT_TRUE(delivery.valueId.isEmpty());
}

} // namespace
