#include "core/tables/screens.h"
#include "server/requests/request_fields.h"
#include "server/requests/request_fixture.h"

#include <gtest/gtest.h>

namespace {

using L = QStringList;

void addLine(pugi::xml_document& items, std::initializer_list<std::pair<const char*, const char*>> attributes)
{
    pugi::xml_node line = DocumentItemsView(items).productLines().append_child("p");
    for (const auto& [name, value] : attributes)
        line.append_attribute(name).set_value(value);
}

struct ProductListCase {
    const char* name;
    Operation operation;
    L ownFields; // after the credentials, before the account-specific tail
    bool takesTail; // client type and exvan
};

const ProductListCase productListCases[] = {
    {"by client", Operation::GetProductsByClient, {"co=C1", "c=CL1"}, true},
    {"sold to client", Operation::GetSoldToClientProducts, {"co=C1", "o=OB1"}, true},
    {"all", Operation::GetAllProducts, {"co=C1"}, true},
    {"accents", Operation::GetAccentsProducts, {"co=C1"}, true},
    {"divisions", Operation::GetProductsByDivisions, {"co=C1", "di=7,9"}, true},
    {"promo packages", Operation::GetPromoPackages, {"co=C1", "cl=CL1", "o=OB1"}, false},
};

TEST(CatalogueRequests, ProductListsCarryClientTypeAndExvanOnlyWhereTheAccountAndSwitchAsk)
{
    for (const ProductListCase& c : productListCases) {
        for (const bool talmuth : {false, true}) {
            for (const bool exvan : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.name << " talmuth=" << talmuth << " exvan=" << exvan);
                RequestFixture f;
                f.core().documents.basket.client = QStringLiteral("CL1");
                f.core().documents.basket.clientObject = QStringLiteral("OB1");
                f.core().user.productsCategories = QStringLiteral("7,9");
                if (talmuth)
                    f.signInAs(QStringLiteral("Talmuth")); // case is ignored
                if (exvan)
                    f.setSwitchesOn({11});
                L expected = f.credentials() + c.ownFields;
                if (c.takesTail && talmuth)
                    expected << "clientType=talmuth";
                if (c.takesTail && exvan)
                    expected << "exvan=1";
                EXPECT_EQ(f.fields(c.operation), expected);
            }
        }
    }
}

TEST(CatalogueRequests, AllProductsUnderTheSecondCodeReplacesTheActionAndNamesTheAccount)
{
    RequestFixture f;
    f.setSwitchesOn({3, 11});
    // The builder's common fields come first; the case replaces `a` in place and leaves `log` alone.
    FormFields built;
    built.add(QStringLiteral("a"), QStringLiteral("OWNCODE0000000000000"));
    built.add(QStringLiteral("log"), QStringLiteral("true"));
    requestFieldsOf(Operation::GetAllProducts)(f.core(), built);
    EXPECT_EQ(asLines(built),
        L({"a=ALTERNATIVE000000000", "log=true"}) + f.credentials() + L({"co=C1", "li=ACME", "exvan=1"}));
}

TEST(CatalogueRequests, LoginAndCloseSession)
{
    RequestFixture f;
    EXPECT_EQ(f.fields(Operation::Login), f.credentials());
    EXPECT_EQ(f.fields(Operation::CloseSession), f.credentials());
    f.setSwitchesOn({9});
    EXPECT_EQ(f.fields(Operation::Login), f.credentials() + L{"cws=1"});
}

TEST(CatalogueRequests, CredentialsScrambleDatabasePasswordAndLanguage)
{
    RequestFixture f;
    f.core().user.language = 0;
    const FormFields fields = f.rawFields(Operation::CloseSession);
    EXPECT_EQ(fields.value(QStringLiteral("u")), QStringLiteral("ivan"));
    EXPECT_NE(fields.value(QStringLiteral("p")), QStringLiteral("secret"));
    EXPECT_EQ(
        fields.value(QStringLiteral("l")), RequestFixture::scramble(QStringLiteral("en"), f.settings().encryptKey));
}

struct DetailsCase {
    const char* context;
    L expected;
};

TEST(CatalogueRequests, ProductDetailsByContext)
{
    const DetailsCase cases[] = {
        {"open_order", {"pr=P1", "co=C1", "cl=OCL", "o=OOB", "s=PS", "sb=PSL", "af=A1", "aq=1"}},
        {"open_transfer", {"pr=P1", "co=C1", "s=WFROM", "af=A1", "aq=1"}},
        {"open_warehouse_receipt", {"pr=P1", "co=C1", "s=PS", "sb=PSL", "af=A1", "aq=1"}},
        {"reports", {"pr=P1", "co=C1", "s=PS", "sb=PSL", "af=A1", "aq=1"}},
    };
    for (const DetailsCase& c : cases) {
        SCOPED_TRACE(c.context);
        RequestFixture f;
        f.core().documents.orderType = OrderType::Offer;
        f.core().documents.offer.client = QStringLiteral("OCL");
        f.core().documents.offer.clientObject = QStringLiteral("OOB");
        f.core().documents.transfer.warehouseFrom = QStringLiteral("WFROM");
        f.core().editing.choiseAddProductType = QString::fromLatin1(c.context);
        f.core().editing.product = ProductRecord{.id = QStringLiteral("P1")};
        f.core().editing.basketProductStore = QStringLiteral("PS");
        f.core().editing.basketProductStorageLocation = QStringLiteral("PSL");
        EXPECT_EQ(f.fields(Operation::GetProductDetails), f.credentials() + c.expected);
    }
}

TEST(CatalogueRequests, ProductDetailsAvailabilitySwitchAndTalmuthType)
{
    RequestFixture f;
    f.signInAs(QStringLiteral("TALMUTH"));
    f.setSwitchesOn({17});
    f.core().editing.choiseAddProductType = QStringLiteral("reports");
    const L fields = f.fields(Operation::GetProductDetails);
    EXPECT_TRUE(fields.contains("aq=0"));
    EXPECT_EQ(fields.last(), "clientType=talmuth");
}

TEST(CatalogueRequests, ProductPriceTakesTheOpenDocumentsClientOrNone)
{
    RequestFixture f;
    f.core().editing.product = ProductRecord{.id = QStringLiteral("P1")};
    f.core().editing.quantity = QuantityEntry::number(1.1 / 100);
    f.core().editing.measureUnit = QStringLiteral("MU");
    f.core().documents.basket.client = QStringLiteral("BCL");
    f.core().documents.basket.clientObject = QStringLiteral("BOB");
    f.core().documents.orderType = OrderType::Basket;
    EXPECT_EQ(f.fields(Operation::GetProductPrice),
        f.credentials() + L({"cl=BCL", "o=BOB", "co=C1", "af=A1", "pr=P1", "prq=0.011", "prmu=MU"}));
    f.core().documents.orderType = OrderType::Transfer;
    EXPECT_EQ(f.fields(Operation::GetProductPrice),
        f.credentials() + L({"cl=", "o=", "co=C1", "af=A1", "pr=P1", "prq=0.011", "prmu=MU"}));
}

TEST(CatalogueRequests, ProductsPriceListsOnlyUnpricedLinesInDocumentOrder)
{
    RequestFixture f;
    f.core().documents.orderType = OrderType::Offer;
    f.core().documents.offer.client = QStringLiteral("OCL");
    f.core().documents.offer.clientObject = QStringLiteral("OOB");
    f.core().navigation.nextScreen = static_cast<decltype(f.core().navigation.nextScreen)>(Screen::OpenOrder);
    pugi::xml_document& items = f.core().documents.offer.items;
    addLine(items, {{"i", "P1"}, {"q", "2"}, {"mu", "U1"}, {"s", "S7"}, {"d", "null"}});
    addLine(items, {{"i", "P2"}, {"q", "3"}, {"mu", "U2"}, {"s", "S8"}, {"d", "4.5"}});
    addLine(items, {{"i", "P3"}, {"q", "1.25"}, {"mu", "U3"}, {"s", "S9"}, {"d", "null"}});
    EXPECT_EQ(f.fields(Operation::GetProductsPrice),
        f.credentials() + L({"co=C1", "cl=OCL", "o=OOB", "pr=P1,P3", "prq=2,1.25", "prmu=U1,U3"}));

    f.signInAs(QStringLiteral("talmuth"));
    EXPECT_EQ(f.fields(Operation::GetProductsPrice).last(), "st=S7,S9");

    // All priced: the lists go empty.
    for (pugi::xml_node line : DocumentItemsView(items).productLines().children("p"))
        line.attribute("d").set_value("1");
    EXPECT_TRUE(f.fields(Operation::GetProductsPrice).contains("pr="));
}

TEST(CatalogueRequests, ProductsPriceForATalmuthTransferUsesTheConfiguredClientAndTheFromWarehouse)
{
    RequestFixture f;
    f.signInAs(QStringLiteral("TALMUTH"));
    f.core().navigation.nextScreen = static_cast<decltype(f.core().navigation.nextScreen)>(Screen::OpenTransfer);
    f.core().documents.transfer.warehouseFrom = QStringLiteral("WF");
    addLine(f.core().documents.transfer.items, {{"i", "P1"}, {"q", "2"}, {"mu", "U1"}, {"s", "X"}, {"d", "null"}});
    addLine(f.core().documents.transfer.items, {{"i", "P2"}, {"q", "5"}, {"mu", "U2"}, {"d", "null"}});
    EXPECT_EQ(f.fields(Operation::GetProductsPrice),
        f.credentials() + L({"co=C1", "cl=TC", "o=TO", "pr=P1,P2", "prq=2,5", "prmu=U1,U2", "st=WF,WF"}));
}

TEST(CatalogueRequests, PriceHistoryAsksForTheOpenDocumentsOwnClient)
{
    RequestFixture f;
    f.core().editing.product = ProductRecord{.id = QStringLiteral("P1")};
    f.core().documents.basket.client = QStringLiteral("BCL");
    f.core().documents.basket.clientObject = QStringLiteral("BOB");
    f.core().documents.offer.client = QStringLiteral("OCL");
    f.core().documents.offer.clientObject = QStringLiteral("OOB");
    f.core().documents.orderType = OrderType::Offer;
    f.core().editing.choiseAddProductType = QStringLiteral("open_order");
    EXPECT_EQ(f.fields(Operation::GetProductPricesHistoryByClient), f.credentials() + L({"pr=P1", "o=OOB"}));
    // Outside the order the sales order's client is asked for, though an offer was the last document opened.
    f.core().editing.choiseAddProductType = QStringLiteral("reports");
    EXPECT_EQ(f.fields(Operation::GetProductPricesHistoryByClient).last(), "o=BOB");
    f.signInAs(QStringLiteral("talmuth"));
    EXPECT_EQ(f.fields(Operation::GetProductPricesHistoryByClient).last(), "o=BCL");
    f.core().editing.choiseAddProductType = QStringLiteral("open_order");
    EXPECT_EQ(f.fields(Operation::GetProductPricesHistoryByClient),
        f.credentials() + L({"pr=P1", "source=invoice", "o=OCL"}));
    f.core().documents.orderType = OrderType::Basket;
    EXPECT_EQ(f.fields(Operation::GetProductPricesHistoryByClient).last(), "o=BCL");
}

TEST(CatalogueRequests, ProvisionRequests)
{
    RequestFixture f;
    f.core().editing.quantity = QuantityEntry::number(3);
    f.core().editing.basketProductCalculateProfitList = ProfitCalculationInputs{
        .quantity = 3, .standardPrice = 12.5, .price = 10, .netPrice = 9.1, .discountGroup = "G"};
    EXPECT_EQ(f.fields(Operation::CalculateProductProfit),
        f.credentials() + L({"p_q=3", "p_stdp=12.5", "p_p=10", "p_t=27.3", "p_dq=G"}));

    f.core().editing.orderCalculateProfitType = QStringLiteral("open_order");
    f.core().editing.basketOrderCalculateProfitXML = std::make_unique<pugi::xml_document>();
    f.core().editing.basketOrderCalculateProfitXML->load_string("<data><o st=\"10\">Кафе &amp; чай</o></data>");
    const FormFields open = f.rawFields(Operation::CalculateOrderProfit);
    EXPECT_EQ(RequestFixture::decodeBase64(open.value(QStringLiteral("order"))),
        QStringLiteral("<data><o st=\"10\">Кафе &amp; чай</o></data>"));

    f.core().editing.orderCalculateProfitType = QStringLiteral("closed_order");
    f.setAnswer(Operation::GetOrderById, "<data><o i=\"O9\"/></data>");
    const FormFields closed = f.rawFields(Operation::CalculateOrderProfit);
    EXPECT_EQ(RequestFixture::decodeBase64(closed.value(QStringLiteral("order"))),
        QStringLiteral("<data><o i=\"O9\"/></data>"));
}

TEST(CatalogueRequests, StockCustomPropertiesAndObjectsToVisit)
{
    RequestFixture f;
    EXPECT_EQ(f.fields(Operation::GetAvailabilityInTheWarehouse), f.credentials() + L({"co=C1", "si=S1"}));
    f.core().clientAdmin.currentCustomProperty = CustomProperty::Trader;
    EXPECT_EQ(f.fields(Operation::GetCustomPropertyValues),
        f.credentials() + L({"p_id=ddb3d9de-131c-4c56-bbaf-5e94523f67ce"}));
    EXPECT_EQ(f.fields(Operation::GetObjectsToVisitByDate), L({"u=ivan", "li=ACME", "dt=2026-06-10"}));
}

TEST(CatalogueRequests, VisitsByPeriodSendsThePlainUserAndTheScrambledDatabase)
{
    RequestFixture f;
    EXPECT_EQ(f.fields(Operation::GetVisitsByPeriod),
        L({QStringLiteral("d=") + RequestFixture::scramble(QStringLiteral("srv/db"), f.settings().encryptKey), "u=ivan",
            "li=ACME", "df=2026-06-10", "dt=2026-06-10"}));
}

// The period rule, through the orders report: the offers report shares its filter.
TEST(CatalogueRequests, ReportPeriodsDefaultToTodayAndMoveOnlySingleDayPeriodsToANewDay)
{
    RequestFixture f(QDateTime(QDate(2026, 2, 4), QTime(23, 50)));
    const L first = f.fields(Operation::GetOrdersByPeriod);
    EXPECT_EQ(first, f.credentials() + L({"co=C1", "df=2026-02-04", "dt=2026-02-04"}));
    EXPECT_EQ(f.fields(Operation::GetOffersByPeriod), first);

    // After midnight a today..today period follows the day.
    f.setNow(QDateTime(QDate(2026, 2, 5), QTime(0, 10)));
    EXPECT_EQ(f.fields(Operation::GetOffersByPeriod).mid(4), L({"co=C1", "df=2026-02-05", "dt=2026-02-05"}));

    // A chosen period whose ends share the day of the month but not the date is kept on a new day.
    f.core().periods.ordersByPeriodFilter
        = PeriodFilter{QDateTime(QDate(2026, 1, 5), QTime()), QDateTime(QDate(2026, 2, 5), QTime())};
    f.setNow(QDateTime(QDate(2026, 2, 6), QTime(8, 0)));
    EXPECT_EQ(f.fields(Operation::GetOrdersByPeriod).mid(4), L({"co=C1", "df=2026-01-05", "dt=2026-02-05"}));

    // The same day of a later month is a new day too.
    f.core().periods.ordersByPeriodFilter
        = PeriodFilter{QDateTime(QDate(2026, 2, 6), QTime()), QDateTime(QDate(2026, 2, 6), QTime())};
    f.setNow(QDateTime(QDate(2026, 3, 6), QTime(8, 0)));
    EXPECT_EQ(f.fields(Operation::GetOrdersByPeriod).mid(4), L({"co=C1", "df=2026-03-06", "dt=2026-03-06"}));
}

TEST(CatalogueRequests, OnlyTheFirstReportOfANewDayMovesItsPeriod)
{
    RequestFixture f(QDateTime(QDate(2026, 6, 10), QTime(9, 0)));
    f.fields(Operation::GetOrdersByPeriod);
    f.fields(Operation::GetVisitsByPeriod);
    f.setNow(QDateTime(QDate(2026, 6, 11), QTime(9, 0)));
    EXPECT_EQ(f.fields(Operation::GetOrdersByPeriod).mid(4), L({"co=C1", "df=2026-06-11", "dt=2026-06-11"}));
    EXPECT_EQ(f.fields(Operation::GetVisitsByPeriod).mid(3), L({"df=2026-06-10", "dt=2026-06-10"}));
}

} // namespace
