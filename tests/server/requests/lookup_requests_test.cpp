/*
 * Checks the form fields of look-ups, drafts, visits, notifications, profit calculation, warehouse
 * queries and physical inventory. The tests put documents, record ids, periods or a stored login
 * answer into the fixture before asking for an operation, because the request is built from that
 * state at the call. Plain requests are compared as ordered lines. Requests that carry an encoded
 * document or form are read through rawFields, so that the encoded value can be decoded and
 * checked on its own while the lines around it are compared as usual.
 */
#include "platform/display.h"
#include "server/requests/lookup_requests.h"
#include "server/requests/request_fixture.h"
#include "ui/nativetext/native_text.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

using L = QStringList;

// The two ids of the salesperson differ so that a request using the wrong one fails. The names
// contain XML entities, which must arrive as plain characters in the visit request.
const char* loginData = R"(<data>
  <s si="SI1" spi="SPI1">Иван Петров</s>
  <cls><c i="CL1"><n>Ада &amp; Сие</n><os>
    <o i="OB1" gla="42.1" glo="23.3"><n>Склад &lt;Юг&gt;</n><a>ул. Роза 5</a></o>
  </os></c></cls>
</data>)";

TEST(LookupRequests, ProductLookUpsAndTheSwitchThatAddsExvan)
{
    for (const bool exvan : {false, true}) {
        // Adds the value of the switch to any failure message, since both passes run the same
        // checks.
        SCOPED_TRACE(exvan);
        // A new fixture for each pass keeps the switch and the documents of one pass out of the
        // other.
        RequestFixture f;
        if (exvan)
            f.setSwitchesOn({11});
        f.core().inputs.barcode = QStringLiteral("3800123");
        f.core().documents.basket.client = QStringLiteral("BCL");
        f.core().documents.basket.clientObject = QStringLiteral("BOB");
        f.core().documents.orderType = OrderType::Offer; // the package is still asked for the sales order's client
        f.core().editing.promoPackage = PromoPackageRecord{.id = QStringLiteral("PP1")};
        // Only the look-ups by barcode and by search text get this extra field; groups and the
        // package stay the same in both passes.
        const L tail = exvan ? L{"exvan=1"} : L{};
        // The company goes under c for groups and barcodes but under co for the search and the
        // package, so the keys are not interchangeable.
        EXPECT_EQ(f.fields(Operation::GetProductGroups), f.credentials() + L({"c=C1", "pr=true"}));
        EXPECT_EQ(f.fields(Operation::GetProductsByBarcode), f.credentials() + L({"c=C1", "bc=3800123"}) + tail);
        EXPECT_EQ(f.fields(Operation::GetProductsBySearch), f.credentials() + L({"co=C1", "s="}) + tail);
        EXPECT_EQ(f.fields(Operation::GetPromoPackageById),
            f.credentials() + L({"co=C1", "cl=BCL", "o=BOB", "s=S1", "af=A1", "pp=PP1"}));
    }
}

TEST(LookupRequests, SearchPatternWrapsTheShownTextInPercentSigns)
{
    RequestFixture f;
    f.signInAs(QStringLiteral("talmuth"));
    // The action bar's search field with its native input, as the search bar lays them out.
    Symbols symbols;
    // Declared after the symbols, so the bar and the field it owns are destroyed while the symbols
    // still exist.
    QQuickItem bar;
    auto* field = new QQuickItem(&bar);
    field->setObjectName(QStringLiteral("search"));
    auto* input = new NativeText(symbols, field);
    f.core().navigation.currentActionBar = &bar;
    f.core().lists.searchNativeText = input;
    // An older query is left in place to show that the pattern comes from the visible input and
    // not from this value.
    f.core().lists.searchQuery = QStringLiteral("kept from before");

    // The text is neither trimmed nor escaped: the leading space and the typed percent sign stay
    // inside the added pair.
    input->setText(QStringLiteral(" 50% кафе"));
    EXPECT_EQ(f.fields(Operation::GetProductsBySearch).mid(4), L({"co=C1", "s=% 50% кафе%", "clientType=talmuth"}));
    input->setText(QString());
    // Empty text must give an empty value, not two percent signs. Index 5 is the field after the
    // four credentials and the company.
    EXPECT_EQ(f.fields(Operation::GetProductsBySearch).at(5), "s=");
    input->setText(QStringLiteral("x"));
    // The input still holds x, but a hidden search field counts as no search.
    field->setVisible(false);
    EXPECT_EQ(f.fields(Operation::GetProductsBySearch).at(5), "s=");
}

TEST(LookupRequests, DraftHoldsTheSalesOrderWithItsDocumentsNested)
{
    RequestFixture f;
    OrderDocument& order = f.core().documents.basket;
    order.client = QStringLiteral("CL1");
    order.clientObject = QStringLiteral("OB1");
    order.documentType = QStringLiteral("DT");
    // Angle brackets, an ampersand and quotes test the escaping: the note must read back unchanged
    // after the draft is parsed.
    order.note = QStringLiteral("<спешно> & \"днес\"");
    order.extraDiscountDirection = QStringLiteral("-");
    order.extraDiscountPercent = 5;
    // The quotient has no exact binary form, so this checks that the price is written as 0.011
    // without a tail of stray digits.
    order.extraDiscountPrice = 1.1 / 100;
    order.deliveryDate = QStringLiteral("3");
    DocumentItemsView(order.items).productLines().append_child("p").append_attribute("i").set_value("P1");
    f.core().customProperties.rows[3].valueId = QStringLiteral("DM3");

    const FormFields fields = f.rawFields(Operation::KeepOrderInDrafts);
    // The draft itself is the third field, d. It is left out of both line comparisons and decoded
    // below.
    EXPECT_EQ(asLines(fields).mid(0, 2), L({"u=ivan", "l=ACME"}));
    EXPECT_EQ(asLines(fields).mid(3), L({"ci=CL1", "oi=OB1"}));
    pugi::xml_document draft;
    // Stops the test if the decoded draft is not well-formed XML, as the checks that follow would
    // then only read empty nodes.
    ASSERT_TRUE(
        draft.load_string(RequestFixture::decodeBase64(fields.value(QStringLiteral("d"))).toUtf8().constData()));
    const pugi::xml_node data = draft.child("data");
    L names;
    for (pugi::xml_node child : data.children())
        names << QString::fromLatin1(child.name());
    // Compares all element names in order, so an element added, dropped or moved in the draft
    // fails here.
    EXPECT_EQ(names,
        L({"basket_client", "basket_client_object", "basket_document_type", "basket_status", "basket_store",
            "basket_storage_location", "basket_affiliate", "basket_payment_method", "basket_date_custom",
            "basket_number_of_custom", "basket_delivery_method", "basket_note", "basket_extra_discount_direction",
            "basket_extra_discount_percent", "basket_extra_discount_price", "basket_specific_discount",
            "basket_delivery_date", "basket_end_date_for_payment", "basket_items", "basket_edit_order"}));
    EXPECT_STREQ(data.child("basket_note").text().get(), "<спешно> & \"днес\"");
    EXPECT_STREQ(data.child("basket_status").text().get(), "20");
    EXPECT_STREQ(data.child("basket_store").text().get(), "S1");
    // The delivery method comes from the custom property row, not from a field this test sets on
    // the order.
    EXPECT_STREQ(data.child("basket_delivery_method").text().get(), "DM3");
    EXPECT_STREQ(data.child("basket_extra_discount_price").text().get(), "0.011");
    // The items are nested as real elements. Had they been stored as escaped text, this chain of
    // children would find nothing.
    EXPECT_STREQ(data.child("basket_items").child("data").child("ps").child("p").attribute("i").value(), "P1");
    // The package list is present even though the order has no packages.
    EXPECT_TRUE(data.child("basket_items").child("data").child("pps"));
    // A new order's edit state is the empty template.
    const pugi::xml_node edit = data.child("basket_edit_order").child("data");
    EXPECT_TRUE(edit.child("eo") && edit.child("dls") && !edit.child("eo").first_child());
}

TEST(LookupRequests, DraftListAndOneDraft)
{
    RequestFixture f;
    f.core().records.draftsOrder = QStringLiteral("D5");
    // The list is asked for by user and licence field only, and a single draft by its id alone;
    // none of the three sends the usual credentials.
    EXPECT_EQ(f.fields(Operation::GetOrdersFromDrafts), L({"u=ivan", "l=ACME"}));
    EXPECT_EQ(f.fields(Operation::GetOrderFromDrafts), L({"i=D5"}));
    EXPECT_EQ(f.fields(Operation::DeleteOrderFromDrafts), L({"i=D5"}));
}

TEST(LookupRequests, VisitNamesItsClientAndObjectFromTheLoginData)
{
    RequestFixture f;
    // The visit stores only ids. Names, address and the object's coordinates are looked up in this
    // answer, so it has to be set before the request is built.
    f.setAnswer(Operation::Login, loginData);
    VisitDocument& visit = f.core().documents.openVisit;
    visit.client = QStringLiteral("CL1");
    visit.clientObject = QStringLiteral("OB1");
    // Single-digit hour, minute and second show the zero padding: 09:05:07.
    visit.startTime = QDateTime(QDate(2026, 6, 10), QTime(9, 5, 7));
    visit.startGpsCoordinates = QStringLiteral("42.1,23.3");
    visit.endTime = QDateTime(QDate(2026, 6, 10), QTime(8, 0, 0)); // an end before the start is sent as it is
    visit.note = QStringLiteral("бележка");
    visit.result = QStringLiteral("2,6");
    EXPECT_EQ(f.fields(Operation::CreateVisit),
        L({"u=ivan", "l=ACME", "cl=CL1", "cln=Ада & Сие", "ob=OB1", "obn=Склад <Юг>", "obgc=42.1,23.3",
            "oba=ул. Роза 5", "sdt=2026-06-10 09:05:07", "sgc=42.1,23.3", "edt=2026-06-10 08:00:00", "egc=", "ots=true",
            "n=бележка", "r=2,6"}));

    // The reference points at the fixture's own document, so this assignment clears the visit
    // there. With no client to look up, the names are empty and obgc is a lone comma, the
    // separator between two empty coordinates.
    visit = VisitDocument{};
    visit.note = QStringLiteral("само бележка");
    visit.onTheSpot = false;
    EXPECT_EQ(f.fields(Operation::CreateVisit),
        L({"u=ivan", "l=ACME", "cl=", "cln=", "ob=", "obn=", "obgc=,",
            "oba=", "sdt=", "sgc=", "edt=", "egc=", "ots=false", "n=само бележка", "r="}));
}

TEST(LookupRequests, ProfitCalculationSendsTheMonthOfThePeriodsEndAndLeavesTheOrdersPeriodAlone)
{
    // The clock, the start and the end of the period lie in three different months, so taking the
    // month from the wrong one would show. The end, 10 January 2026, widens to the whole month:
    // df=2026-01-01, dt=2026-01-31, y=2026 and m=1 without a leading zero.
    RequestFixture f(QDateTime(QDate(2026, 2, 20), QTime(9, 0)));
    f.setAnswer(Operation::Login, loginData);
    const PeriodFilter chosen{QDateTime(QDate(2025, 12, 20), QTime()), QDateTime(QDate(2026, 1, 10), QTime())};
    f.core().periods.ordersByPeriodFilter = chosen;
    const FormFields fields = f.rawFields(Operation::RequestProfitCalculation);
    L lines = asLines(fields);
    EXPECT_EQ(lines.mid(0, 3), L({"u=ivan", "ui=SPI1", "l=ACME"}));
    // Starts at index 4 because index 3 is the encoded field r, which is checked separately.
    EXPECT_EQ(lines.mid(4), L({"df=2026-01-01", "dt=2026-01-31", "y=2026", "m=1"}));
    // The whole month is used for the request only; the period chosen for orders must stay as it
    // was.
    EXPECT_EQ(f.core().periods.ordersByPeriodFilter.dateFrom, chosen.dateFrom);
    EXPECT_EQ(f.core().periods.ordersByPeriodFilter.dateTo, chosen.dateTo);

    // The field r holds a second complete form in Base64, so it is decoded twice: first to bytes,
    // then to fields.
    const FormFields nested = FormFields::decode(QByteArray::fromBase64(fields.value(QStringLiteral("r")).toLatin1()));
    const QString key = f.settings().encryptKey;
    // In the nested form p, l and d are scrambled with the key from the settings, while sa, u and
    // co stay readable. The nested l holds bg, unlike the outer l, which is ACME.
    EXPECT_EQ(asLines(nested),
        L({"sa=false", "u=ivan", QStringLiteral("p=") + RequestFixture::scramble(QStringLiteral("secret"), key),
            QStringLiteral("l=") + RequestFixture::scramble(QStringLiteral("bg"), key), "co=C1",
            QStringLiteral("d=") + RequestFixture::scramble(QStringLiteral("srv/db"), key)}));
}

TEST(LookupRequests, NotificationListsIdentifyTheSalespersonOnly)
{
    RequestFixture f;
    f.setAnswer(Operation::Login, loginData);
    // Received transfers use the id from si; the other two lists use the one from spi, under a
    // different key.
    EXPECT_EQ(f.fields(Operation::GetNotificationsReceivedTransfers), L({"us=SI1"}));
    EXPECT_EQ(f.fields(Operation::GetNotificationsReadyOrders), L({"ui=SPI1", "l=ACME"}));
    EXPECT_EQ(f.fields(Operation::GetNotificationsProfits), L({"ui=SPI1", "u=ivan", "l=ACME"}));
}

TEST(LookupRequests, TransfersAndWarehouseDocuments)
{
    RequestFixture f;
    f.core().records.transfer = QStringLiteral("T3");
    f.core().records.warehouseReceipt = QStringLiteral("R4");
    // With no period set, both ends fall on the current day of the fixture's clock.
    EXPECT_EQ(
        f.fields(Operation::GetTransfersByPeriod), f.credentials() + L({"co=C1", "df=2026-06-10", "dt=2026-06-10"}));
    // Reading and deleting a transfer take its id under or, whereas a receipt takes its id under
    // i.
    EXPECT_EQ(f.fields(Operation::GetTransferById), f.credentials() + L({"or=T3"}));
    EXPECT_EQ(f.fields(Operation::DeleteTransfer), f.credentials() + L({"or=T3"}));
    EXPECT_EQ(f.fields(Operation::GetWarehouseReceiptsByPeriod),
        f.credentials() + L({"co=C1", "st=S1", "df=2026-06-10", "dt=2026-06-10"}));
    EXPECT_EQ(f.fields(Operation::GetWarehouseReceiptById), f.credentials() + L({"i=R4"}));
    EXPECT_EQ(f.fields(Operation::GetOfflineDatabaseFileParameters), L({"l=ACME"}));
    EXPECT_EQ(f.fields(Operation::UpdateOfflineDatabase), L({"l=ACME"}));
}

TEST(LookupRequests, WarehouseOrdersStartTwoDaysBackAndMoveToYesterdayOnANewDay)
{
    RequestFixture f(QDateTime(QDate(2026, 6, 10), QTime(9, 0)));
    f.signInAs(QStringLiteral("norvast"));
    // This request sends norvast_2 for the account, not the plain norvast of the warehouse
    // receipt.
    EXPECT_EQ(f.fields(Operation::GetWarehouseOrdersByPeriod),
        f.credentials() + L({"co=C1", "st=S1", "af=A1", "clientType=norvast_2", "df=2026-06-08", "dt=2026-06-10"}));
    // The two ends differ, so a new day keeps them.
    f.setNow(QDateTime(QDate(2026, 6, 11), QTime(9, 0)));
    // The eight fields before the dates are four credentials, co, st, af and clientType.
    EXPECT_EQ(f.fields(Operation::GetWarehouseOrdersByPeriod).mid(8), L({"df=2026-06-08", "dt=2026-06-10"}));
    // A one-day period becomes yesterday to today on the next new day.
    f.core().periods.warehouseOrdersByPeriodFilter
        = PeriodFilter{QDateTime(QDate(2026, 6, 11), QTime()), QDateTime(QDate(2026, 6, 11), QTime())};
    f.setNow(QDateTime(QDate(2026, 6, 12), QTime(9, 0)));
    EXPECT_EQ(f.fields(Operation::GetWarehouseOrdersByPeriod).mid(8), L({"df=2026-06-11", "dt=2026-06-12"}));

    // A new fixture has no period yet, so the two days are counted back again, this time over a
    // month's end: 1 March 2026 gives 27 February. Without the special account there is no
    // clientType, and the dates start at index 7.
    RequestFixture march(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    EXPECT_EQ(march.fields(Operation::GetWarehouseOrdersByPeriod).mid(7), L({"df=2026-02-27", "dt=2026-03-01"}));
}

TEST(LookupRequests, PhysicalInventoryTravelsAsTheCountedLines)
{
    RequestFixture f;
    f.setAnswer(Operation::Login, loginData);
    pugi::xml_node line
        = DocumentItemsView(f.core().documents.availabilityInTheWarehouseItems).productLines().append_child("p");
    line.append_attribute("i").set_value("P1");
    line.append_attribute("q").set_value("4");
    line.text().set("Кафе & чай");
    const FormFields fields = f.rawFields(Operation::SendPhysicalInventory);
    EXPECT_EQ(asLines(fields).mid(0, 3), L({"u=ivan", "l=ACME", "ui=SPI1"}));
    // An exact text comparison: attribute order, the escaped ampersand, and the absence of
    // indentation, an XML declaration and other lists all matter.
    EXPECT_EQ(RequestFixture::decodeBase64(fields.value(QStringLiteral("d"))),
        QStringLiteral("<data><ps><p i=\"P1\" q=\"4\">Кафе &amp; чай</p></ps></data>"));
}

} // namespace
