// The header pickers of the open document: what they list for the document shown and what "set" writes.
#include "documents/order_line.h"
#include "order_fixture.h"

namespace {

using HeaderPickersTest = OrderFixture;

TEST_F(HeaderPickersTest, DocumentTypesOfTheOffersEntityAndCompanyGoToTheOffer)
{
    startOrder();
    // The basket gets a type of its own first, so a choice written to the wrong document would
    // show.
    core->documents.basket.documentType = QStringLiteral("dt1");
    openOrder(OrderType::Offer);
    tapRow(rowNamed(QStringLiteral("documentType")));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::DocumentType);
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("Оферта")});
    // Tapping the row's control only chooses the type; the document is written when "set" is
    // tapped.
    tapControl(row(0));
    tapBarIcon("set");
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    EXPECT_EQ(core->documents.offer.documentType, QStringLiteral("dt2"));
    EXPECT_EQ(core->documents.basket.documentType, QStringLiteral("dt1"));
}

TEST_F(HeaderPickersTest, LotMethodYesRewritesEveryLineAndNoKeepsThem)
{
    startOrder();
    OrderDocument& order = core->documents.basket;
    pugi::xml_node lines = DocumentItemsView(order.items).productLines();
    // One line has the automatic lot and one a lot picked by hand, so the test sees that "Yes"
    // overwrites both.
    for (const char* lot : {"auto", "L-77"}) {
        pugi::xml_node line = lines.append_child("p");
        line.append_attribute("i") = "1";
        line.append_attribute("l") = lot;
        line.append_attribute("ln") = lot;
    }
    // "No" has to run first. It must leave "auto" and "L-77" as they were, and after "Yes" both
    // lines read "old", so nothing would be left to compare.
    for (const bool yes : {false, true}) {
        openOrder(OrderType::Basket);
        tapRow(rowNamed(QStringLiteral("lot")));
        settle();
        ASSERT_EQ(core->navigation.currentScreen, Screen::PickFromLots);
        tapControl(row(yes ? 2 : 1));
        tapBarIcon("set");
        settle();
        tap(child(core->dialogs.warningScreen, yes ? u"ok" : u"cancel"));
        settle();
        // The order's lot method changes with either answer, to 1 after "No" and to 2 after "Yes".
        // The question is only about the lines.
        EXPECT_EQ(order.lot, yes ? 2 : 1);
        EXPECT_STREQ(lines.first_child().attribute("l").value(), yes ? "old" : "auto");
        EXPECT_STREQ(lines.last_child().attribute("l").value(), yes ? "old" : "L-77");
    }
}

TEST_F(HeaderPickersTest, StatusGoesToTheCallersFieldAndOffersSkipEarlyStatusesUnderSwitch37)
{
    startOrder();
    switches(R"(<s i="37" v="1"/>)");
    const QStringList firmAndReleased{QStringLiteral("Потвърден"), QStringLiteral("Пуснат")};
    DocumentsState& documents = core->documents;

    // An offer at a status it can no longer choose: no mark, and "set" without a choice changes nothing.
    documents.offer.status = 10;
    openOrder(OrderType::Offer);
    go(Screen::Status);
    EXPECT_EQ(rowTexts(), firmAndReleased);
    tapBarIcon("set");
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    EXPECT_EQ(documents.offer.status, 10);

    openOrder(OrderType::Basket);
    go(Screen::Status);
    EXPECT_EQ(rowTexts().size(), 4) << "New, Planned, Firm planned, Released";

    // Each case points straight at the status field its caller should fill, so one loop can check
    // fields of different documents.
    struct Case {
        Screen caller;
        OrderType kind;
        int* field;
        int shownRows;
    } cases[] = {
        {Screen::OpenTransfer, OrderType::Transfer, &documents.transfer.status, 4},
        {Screen::OpenWarehouseReceipt, OrderType::WarehouseReceipt, &documents.warehouseReceipt.status, 4},
        // The rule follows the open kind: the offer still open, the payment's picker skips the early ones too.
        {Screen::UnpaidInvoice, OrderType::Offer, &documents.payment.status, 2},
    };
    for (const Case& c : cases) {
        // The kind is set directly, apart from the caller's screen, because the last case needs
        // the two to disagree: the payment screen is shown while the offer is the open kind.
        core->documents.orderType = c.kind;
        go(c.caller);
        go(Screen::Status);
        ASSERT_EQ(rowTexts().size(), c.shownRows);
        tapControl(row(0));
        tapBarIcon("set");
        settle();
        EXPECT_EQ(core->navigation.currentScreen, c.caller);
        // Row 0 is the first status listed. With all four rows that is status 0; with the early
        // ones skipped it is firm planned.
        EXPECT_EQ(*c.field, c.shownRows == 4 ? 0 : statusFirmPlanned);
    }
    // The basket's picker was opened above but never set, and the other callers wrote to their own
    // fields, so the order keeps its status.
    EXPECT_EQ(documents.basket.status, statusFirmPlanned);
}

} // namespace
