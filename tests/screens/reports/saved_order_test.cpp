// A saved order or offer reopened as the open document, its view's provisions row and the kind it restores, its
// deletion from the list it came from; and the drafts: their totals, rows and reopening.
#include "core/tables/reference_tables.h"
#include "documents/order_line.h"
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_screen.h"
#include "screens/order/order_fixture.h"
#include "screens/reports/closed_order_edit.h"
#include "screens/reports/draft_order_screen.h"
#include "screens/reports/drafts_screens.h"
#include "screens/reports/orders_screen.h"
#include "screens/reports/reports_area.h"
#include "translations/translations.h"
#include "ui/dialogs.h"
#include "ui/theme.h"

namespace {

// Order 77 of company 2 for client c1's object o1: a plain line, a bonus added on top, a line of a package and the
// package itself. Its lines add up to 60, the subtotal `st`; its gross 66 holds a net sum of 55, so it carries an
// extra amount of "-" 5.
constexpr const char* savedOrder = R"(<data><o i="77" n="1000077" d="2026-12-28" ct="2026-12-28 09:15:00" s="%1"
    st="60" ap="66" dd="2026-12-29" pd="2027-01-11" cd="2026-12-20 00:00:00" di="D77" co="2">
  <cl i="c1">Яница ООД</cl><o i="o1">Магазин Ямбол</o><s i="10">Склад Център</s><a i="af1"/>
  <dt i="dt1">Фактура</dt><pt i="pm1">В брой</pt><cn>K-5</cn><no>Бележка</no><dm>dm-3</dm>
  <cps/>
  <pps><pp i="pk1" c="PK1" q="2" p="7.5"><n>Пакет Зима</n></pp></pps>
  <ls>
    <l li="L1" pi="p1" c="C1" p="0" b=""><n>Кафе</n><q>4</q><dq>4</dq><mu i="m1">бр</mu><dmu i="m1">бр</dmu>
      <p>10</p><stdp>0</stdp><dp>0.1</dp><cdp>0.05</cdp><t>36</t><ls i="10"/><lsb i="sb1"/><l i="lot1">Л-1</l></l>
    <l li="L2" pi="p2" c="C2" p="0" b="P"><n>Чай</n><q>1</q><dq>1</dq><mu i="m1">бр</mu><dmu i="m1">бр</dmu>
      <p>3</p><stdp>0</stdp><dp>0</dp><cdp>0</cdp><t>0</t><ls i="10"/><lsb i=""/><l i=""/></l>
    <l li="L3" pi="p3" c="C3" p="1" b=""><n>Захар</n><q>2</q><dq>2</dq><mu i="m1">бр</mu><dmu i="m1">бр</dmu>
      <p>12</p><stdp>0</stdp><dp>0</dp><cdp>0</cdp><t>24</t><ls i="10"/><lsb i=""/><l i=""/></l>
  </ls></o></data>)";

// Tests put a server answer into a data control by hand and then call the screen's own function.
// The base fixture comes first, because the open order and the reports area are both set up on the
// core it provides.
struct SavedOrderTest : OrderFixture {
    void SetUp() override
    {
        OrderFixture::SetUp();
        startOrder();
        reportsAreaRegister(core->navigation.screensList);
        reportsAreaWire(*core);
    }
    // Fills the answer of one operation with the saved order, as if the server had just sent it.
    // The same text serves orders and offers; which one a test gets depends on the operation it
    // names here and on the document kind it sets.
    void store(Operation operation, int status = 30, const QString& replace = {}, const QString& with = {})
    {
        // The status goes in before the replacement, so a replacement text sees the finished
        // document and not the placeholder.
        QString xml = QString::fromUtf8(savedOrder).arg(status);
        // An empty search text would match at each position of the string, so without one the
        // document stays as written. With one, all its occurrences change, so the text passed in
        // has to be specific enough to hit a single line.
        if (!replace.isEmpty())
            xml.replace(replace, with);
        ASSERT_TRUE(core->dataControls[operation].result.load_string(xml.toUtf8().constData()));
    }
    // Gives one list of the open document's lines: ps for plain lines, bps for bonuses, pps for
    // packages. The node points into the document's tree, so take it again after a reopening has
    // rebuilt the lines. A missing list or line comes back as an empty node, which tests as false.
    pugi::xml_node lines(const char* part) const
    {
        // Follows the current document kind, so a test that has switched between order and offer
        // reads the matching document; each kind other than an offer reads the basket.
        const OrderDocument& document
            = core->documents.orderType == OrderType::Offer ? core->documents.offer : core->documents.basket;
        return document.items.child("data").child(part);
    }
    // Reads the card as it is drawn at the moment of the call, so call it again after a change of
    // screen or kind. The draft's card is found under the same item name.
    QString cardText() { return shownLines(named(QStringLiteral("closed_order/lines"))); }
};

// Covers two ways to the same rule. A copy of a saved status 40 or 50 opens at 20, while 10 and 0
// are kept; an edit keeps even 40, until a reset brings that down to 20.
TEST_F(SavedOrderTest, ACopyStartsFromAStatusTheAgentCouldChooseAndAResetPutsAnUnchoosableOneBack)
{
    struct Case {
        int saved;
        bool copy;
        int opened;
    };
    // The last two rows are edits: 40 lies above what a copy may start from and 30 below it, so
    // together they show that an edit takes the saved status unchanged.
    for (const Case c : {Case{40, true, 20}, Case{50, true, 20}, Case{10, true, 10}, Case{0, true, 0},
             Case{40, false, 40}, Case{30, false, 30}}) {
        core->documents.orderType = OrderType::Basket;
        store(Operation::GetOrderById, c.saved);
        closedOrderScreenEditOrder(*core, c.copy);
        EXPECT_EQ(core->documents.basket.status, c.opened) << c.saved << (c.copy ? " copy" : " edit");
        // Only the edit goes on as an edit of the saved order.
        EXPECT_EQ(EditStateView(core->documents.basket.editOrder).isNewDocument(), c.copy);
        openOrderScreenClear(*core, false);
        // Works on the status the document was opened with, not the saved one. The edit opened at
        // 40 falls back to 20; the copies opened at 20, 10 and 0 and the edit opened at 30 stay
        // where they are.
        EXPECT_EQ(core->documents.basket.status, c.opened >= 40 ? 20 : c.opened) << c.saved;
    }
}

// Goes through a whole reopening: the price request, the header, the three line lists and the next
// screen. The end repeats it as a copy to show what a copy leaves out.
TEST_F(SavedOrderTest, AnOrderIsReopenedWithItsHeaderAndUnpricedLinesBonusesOnlyWhenEdited)
{
    core->documents.orderType = OrderType::Basket;
    // A leftover location from earlier work. The saved order names a location on its line but none
    // in its header, so the check for an empty one further down proves that the reopening cleared
    // this value.
    core->user.storageLocation = QStringLiteral("sb9");
    store(Operation::GetOrderById);
    closedOrderScreenEditOrder(*core, false);
    // Its unpriced lines are asked for first; an answer without them leaves them unpriced.
    ASSERT_EQ(core->link.currentDataControl, Operation::GetProductsPrice);
    // Plays the server's part: the answer is put in place first, then the handler that would run
    // on its arrival is called. It names no product, so the lines keep their null price.
    core->dataControls[Operation::GetProductsPrice].result.load_string("<data/>");
    core->dataControls[Operation::GetProductsPrice].successFunction(*core);
    settle();

    const OrderDocument& order = core->documents.basket;
    // The company moves from 1 to the order's own 2, and store and affiliate follow from the saved
    // header too. They live on the user and not on the document, so reopening an order changes
    // what the rest of the app works with.
    EXPECT_EQ(core->user.company, QStringLiteral("2"));
    EXPECT_EQ(core->user.store, QStringLiteral("10"));
    EXPECT_TRUE(core->user.storageLocation.isEmpty());
    EXPECT_EQ(core->user.affiliate, QStringLiteral("af1"));
    EXPECT_EQ(order.client, QStringLiteral("c1"));
    EXPECT_EQ(order.clientObject, QStringLiteral("o1"));
    // The object's own terms, not the order's dates.
    EXPECT_EQ(order.deliveryDate, QStringLiteral("2"));
    // Both terms are counts of days. The saved delivery date is one day after the order's date and
    // would give 1, so the 2 above shows where the terms come from; the saved payment date is 14
    // days after it and would give 14 either way.
    EXPECT_EQ(order.endDateForPayment, QStringLiteral("14"));
    // The time part is cut off: the saved text carries 00:00:00 after the day.
    EXPECT_EQ(order.dateCustom, QStringLiteral("2026-12-20"));
    EXPECT_EQ(order.numberOfCustom, QStringLiteral("K-5"));
    // The delivery method is not a field of the document. It is kept as the value of a custom
    // property, in the row that the enum's number selects.
    EXPECT_EQ(core->customProperties.rows[static_cast<int>(CustomProperty::MethodOfDelivery)].valueId,
        QStringLiteral("dm-3"));
    // pm1 belongs to company 1 only, so the order of company 2 opens without a payment method.
    EXPECT_TRUE(order.paymentMethod.isEmpty());
    // Direction and size are kept apart, so the amount itself is positive. With 20 percent VAT the
    // net is 66 / 1.2 = 55, and 60 - 55 leaves 5 to take off.
    EXPECT_EQ(order.extraDiscountDirection, QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(order.extraDiscountPrice, 5);

    const pugi::xml_node line = lines("ps").child("p");
    EXPECT_STREQ(line.attribute("i").value(), "p1");
    // The text null marks a line without a price, which is different from a price of 0. Here it
    // stays because the price answer was empty.
    EXPECT_STREQ(line.attribute("d").value(), "null");
    // The saved discount is a fraction and the open line holds a percentage: 0.05 becomes 5. The
    // other fraction, 0.1, is not part of this value.
    EXPECT_STREQ(line.attribute("sd").value(), "5");
    EXPECT_STREQ(line.attribute("sl").value(), "sb1");
    EXPECT_STREQ(line.attribute("l").value(), "lot1");
    EXPECT_FALSE(line.next_sibling("p")) << "the package's own line is carried by the package";
    // The bonus keeps its unit price of 3 although its saved total is 0, and it sits in its own
    // list, so it does not count among the plain lines.
    EXPECT_STREQ(lines("bps").child("bp").attribute("d").value(), "3");
    const pugi::xml_node package = lines("pps").child("pp");
    // The package total is worked out from its quantity and price: 2 x 7.5 = 15.
    EXPECT_STREQ(package.attribute("t").value(), "15");
    EXPECT_STREQ(package.child_value("n"), "Пакет Зима");
    // The order screen is next; it asks for the prices of the unpriced lines on the way in.
    EXPECT_EQ(core->navigation.nextScreen, Screen::OpenOrder);

    store(Operation::GetOrderById);
    closedOrderScreenEditOrder(*core, true);
    // A copy of a saved order drops the bonuses and keeps the packages. A copy of a draft behaves
    // differently and keeps both.
    EXPECT_FALSE(lines("bps").child("bp"));
    EXPECT_TRUE(lines("pps").child("pp"));
}

// An offer goes another way than an order: its lines open with a price taken from the saved data,
// where the order's lines open unpriced and wait for the server.
TEST_F(SavedOrderTest, AReopenedOfferKeepsTheClientDiscountInItsNetPrices)
{
    core->documents.orderType = OrderType::Offer;
    store(Operation::GetOfferById);
    closedOrderScreenEditOrder(*core, false);
    // 10 less 10 percent, for each of the offer's lines; the storage location is the agent's to choose again.
    const pugi::xml_node first = lines("ps").child("p");
    // Only the first of the line's two discounts is in this price: 10 x 0.9 = 9. With the further
    // 5 percent it would be 8.55.
    EXPECT_STREQ(first.attribute("d").value(), "9");
    EXPECT_STREQ(first.attribute("sl").value(), "");
    // The price of 3 belongs to the line that an order would treat as a bonus; in an offer it
    // opens among the plain lines, at 3 less 0 percent.
    EXPECT_STREQ(first.next_sibling("p").attribute("d").value(), "3");
    EXPECT_FALSE(EditStateView(core->documents.offer.editOrder).isNewDocument());
}

// The clash is between a plain line and a line inside a package, so the lines of packages count
// when duplicates are looked for.
TEST_F(SavedOrderTest, AProductOnTwoLinesIsRefusedAndTheOpenOrderStays)
{
    core->documents.orderType = OrderType::Basket;
    // A client the saved order does not have, so that any overwriting of the open order would
    // show.
    core->documents.basket.client = QStringLiteral("c2");
    store(Operation::GetOrderById, 30, QStringLiteral("pi=\"p3\""), QStringLiteral("pi=\"p1\""));
    closedOrderScreenEditOrder(*core, false);
    EXPECT_TRUE(dialogShown(*core));
    EXPECT_EQ(core->documents.basket.client, QStringLiteral("c2"));
    // The saved header names company 2. That it is still 1 shows the refusal comes without leaving
    // a half-applied header behind.
    EXPECT_EQ(core->user.company, QStringLiteral("1"));
}

// The first half redraws the same view for both kinds; the second follows the document kind
// through a visit to a ready order and back.
TEST_F(SavedOrderTest, ProvisionsAreShownForOrdersOnlyAndAReadyOrderGivesTheEarlierKindBack)
{
    switches(R"(<s i="41" v="1"/>)");
    core->dataControls[Operation::CalculateOrderProfit].result.load_string(R"(<data><o p="12.5"/></data>)");
    core->records.closedOrderViewType = QStringLiteral("view");
    // Both answers are loaded up front, since the view reads the one that fits the current kind
    // and the test changes the kind without loading again.
    store(Operation::GetOrderById);
    store(Operation::GetOfferById);
    core->documents.orderType = OrderType::Basket;
    go(Screen::ClosedOrder);
    EXPECT_TRUE(cardText().contains(labelOf(*core, Label::TheoreticalProvisions))) << cardText().toStdString();
    core->documents.orderType = OrderType::Offer;
    // The provisions answer and the switch are still in place, so the row can be missing only
    // because of the document kind.
    go(Screen::ClosedOrder, ChangeType::None);
    EXPECT_FALSE(cardText().contains(labelOf(*core, Label::TheoreticalProvisions))) << cardText().toStdString();

    // An agent on an offer opens a ready order: it is shown as a sales order, and the offer comes back after.
    go(Screen::Menu);
    core->documents.orderType = OrderType::Offer;
    // Set by hand, as the screen the order is opened from is what makes this a ready order. It has
    // to be in place before the call below.
    core->navigation.currentScreen = Screen::NotificationsReadyOrders;
    closedOrderScreenViewOrder(*core, QStringLiteral("77"));
    // The kind changes at the call itself, before the view is opened, and the next two steps show
    // that opening keeps it.
    EXPECT_EQ(core->documents.orderType, OrderType::Basket);
    go(Screen::ClosedOrder);
    EXPECT_EQ(core->documents.orderType, OrderType::Basket);
    // Leaving the view is what gives the offer back. If that step were lost, the agent would carry
    // on with the basket in place of the offer.
    go(Screen::Menu, ChangeType::Backward);
    EXPECT_EQ(core->documents.orderType, OrderType::Offer);
}

// The same saved data is shown as an order and as an offer, and the two total it differently. The
// last check multiplies the line's discounts: 0.9 x 0.95 = 0.855, so 14.5 percent off, and 4 x
// 8.55 = 34.2.
TEST_F(SavedOrderTest, TheViewTotalsTheServersSubtotalAndPutsEachBracketInItsCaption)
{
    core->user.language = 0;
    core->records.closedOrderViewType = QStringLiteral("view");
    const struct {
        OrderType kind;
        Operation fetch;
        QStringList shown;
        bool extraAmount;
    } cases[] = {
        {OrderType::Basket, Operation::GetOrderById,
            {QStringLiteral("Amount of rows: 60.00BGN"), QStringLiteral("Additional Amounts (-8%): 5.00BGN"),
                QStringLiteral("Sum: 55.00BGN"), QStringLiteral("VAT (20%): 11.00BGN"),
                QStringLiteral("Total: 66.00BGN")},
            true},
        // An offer's gross is its net with VAT: no extra amount.
        {OrderType::Offer, Operation::GetOfferById,
            {QStringLiteral("Sum: 60.00BGN"), QStringLiteral("VAT (20%): 12.00BGN"), QStringLiteral("Total: 72.00BGN")},
            false},
    };
    for (const auto& c : cases) {
        core->documents.orderType = c.kind;
        // A line's total that no longer adds up to the subtotal the server holds: the subtotal is what counts.
        store(c.fetch, 30, QStringLiteral("<t>36</t>"), QStringLiteral("<t>35.99</t>"));
        go(Screen::ClosedOrder, ChangeType::None);
        // Splitting the card makes the checks compare whole lines, so extra text before or after
        // an amount would fail them.
        const QStringList card = cardText().split(u'\n');
        // For the order, 5 of 60 is 8.3 percent and is shown as 8. The offer ignores the gross of
        // 66 in the data and shows 60 x 1.2 = 72. The changed lines would add up to 59.99, which
        // must not appear as 60.00's replacement.
        for (const QString& line : c.shown)
            EXPECT_TRUE(card.contains(line)) << line.toStdString() << " in " << cardText().toStdString();
        EXPECT_EQ(cardText().contains(QStringLiteral("Amount of rows")), c.extraAmount) << cardText().toStdString();
        // 10 less 10 and then 5 percent, straight after the currency.
        EXPECT_TRUE(uitest::textsUnder(core->navigation.currentScrollContainer)
                        .contains(QString::fromUtf8("4 бр x 10bgn(-14.5%) = 34.2bgn")))
            << uitest::textsUnder(core->navigation.currentScrollContainer).toStdString();
    }
}

// Number 77 is put in both lists on purpose: the document kind decides which list loses its row,
// and the orders' own 77 has to survive.
TEST_F(SavedOrderTest, ADeletedOfferLeavesTheOffersList)
{
    core->documents.orderType = OrderType::Offer;
    core->dataControls[Operation::GetOffersByPeriod].result.load_string(
        R"(<data><os><o i="76"/><o i="77"/></os></data>)");
    core->dataControls[Operation::GetOrdersByPeriod].result.load_string(R"(<data><os><o i="77"/></os></data>)");
    core->records.order = QStringLiteral("77");
    // Runs only the handler for a successful deletion. It finds the row through the record id set
    // above, so that id must still name the deleted document when the answer arrives.
    core->dataControls[Operation::DeleteOrder].successFunction(*core);
    const pugi::xml_node offers = core->dataControls[Operation::GetOffersByPeriod].result.child("data").child("os");
    EXPECT_STREQ(offers.child("o").attribute("i").value(), "76");
    EXPECT_FALSE(offers.child("o").next_sibling("o"));
    EXPECT_TRUE(core->dataControls[Operation::GetOrdersByPeriod].result.child("data").child("os").child("o"));
}

// A draft of an edit of order 55: a line priced with a specific discount whose stored total omits it, a line not
// priced yet, a bonus line and a package; an extra amount of "-" 1.
constexpr const char* keptDraft = R"(<data><o i="dr1" d="2026-12-29 08:00:00"><data>
  <basket_client>c1</basket_client><basket_client_object>o1</basket_client_object>
  <basket_document_type>dt1</basket_document_type><basket_status>40</basket_status>
  <basket_store>10</basket_store><basket_storage_location>sb1</basket_storage_location>
  <basket_affiliate>af2</basket_affiliate><basket_payment_method>pm2</basket_payment_method>
  <basket_date_custom></basket_date_custom><basket_number_of_custom>N1</basket_number_of_custom>
  <basket_delivery_method>dm-1</basket_delivery_method><basket_note>Н</basket_note>
  <basket_extra_discount_direction>-</basket_extra_discount_direction>
  <basket_extra_discount_percent>4</basket_extra_discount_percent>
  <basket_extra_discount_price>1</basket_extra_discount_price><basket_specific_discount>0</basket_specific_discount>
  <basket_delivery_date>3</basket_delivery_date><basket_end_date_for_payment>7</basket_end_date_for_payment>
  <basket_items><data>
    <ps><p i="p1" c="C1" q="2" sp="0" p="10" d="10" sd="10" t="20" s="10" sl="" l="" ln="" mu="m1">Кафе</p>
        <p i="p2" c="C2" q="3" sp="0" p="4" d="null" sd="0" t="null" s="10" sl="" l="" ln="" mu="m1">Чай</p></ps>
    <bps><bp i="p3" c="C3" q="1" sp="0" p="5" d="5" sd="0" t="5" s="10" mu="m1">Захар</bp></bps>
    <pps><pp i="pk1" c="PK1" q="1" p="5" d="5" t="5" mu="бр."><n>Пакет</n></pp></pps>
  </data></basket_items>
  <basket_edit_order><data><eo><o i="55" n="1000055"/></eo><dls/></data></basket_edit_order>
</data></o></data>)";

// Checks the totals twice, first from the function and then as the card draws them, since both
// have to agree on which lines count.
TEST_F(SavedOrderTest, ADraftAddsTheLineTotalsItsRowsShowAndAnUnpricedLineAddsNothing)
{
    ASSERT_TRUE(core->dataControls[Operation::GetOrderFromDrafts].result.load_string(keptDraft));
    // 2 x (10 less 10 %) + 0 + the package's 5 = 23; less 1 and with VAT: 26.40.
    const OrderTotals totals = draftsOrderTotals(*core, draftsOrderKept(*core));
    // The stored total of 20 for the first line would give 25, so the line is priced again with
    // its discount. The bonus has a total of 5 of its own, which is left out too.
    EXPECT_DOUBLE_EQ(totals.linesSubTotal, 23);
    EXPECT_DOUBLE_EQ(totals.total, 26.4);
    // This is the net after the extra amount, 23 - 1 = 22, where the value two lines up is the sum
    // before it. VAT is 22 x 0.2 = 4.40.
    EXPECT_DOUBLE_EQ(totals.subTotal, 22);
    EXPECT_EQ(totals.extraAmountDirection, QStringLiteral("-"));

    go(Screen::DraftsOrder);
    settle();
    const QString card = shownLines(named(QStringLiteral("closed_order/lines")));
    EXPECT_TRUE(card.contains(QStringLiteral("26.40"))) << card.toStdString();
    for (const QString& line :
        {text(Label::AdditionalAmounts) + QStringLiteral(" (-4%): 1.00") + text(Label::CurrencyBgn),
            text(Label::Vat) + QStringLiteral(" (20%): 4.40") + text(Label::CurrencyBgn)})
        EXPECT_TRUE(card.split(u'\n').contains(line)) << line.toStdString() << " in " << card.toStdString();
    // This number comes from the kept edit state, so the draft still shows which saved order it
    // edits.
    EXPECT_TRUE(card.contains(QStringLiteral("1000055"))) << card.toStdString();
    // Delivery three days after Wednesday 30 December, the day without a leading zero.
    EXPECT_TRUE(
        card.contains(QStringLiteral("2 ") + Translations::read(0, core->user.language) + QStringLiteral(" 2027")))
        << card.toStdString();
}

// The draft keeps the delivery method's id, which the card used to show as it stood.
TEST_F(SavedOrderTest, ADraftNamesItsDeliveryMethod)
{
    // One id has a name to show and the other has none; an id without a name appears as it stands
    // rather than leaving the row blank.
    const struct {
        const char* kept;
        const char* shown;
    } cases[] = {{"15536334-cc1c-41a2-a073-1961f90e229e", "Лична"}, {"dm-1", "dm-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        // Loaded again for each round, because the next line changes the loaded answer in place.
        ASSERT_TRUE(core->dataControls[Operation::GetOrderFromDrafts].result.load_string(keptDraft));
        draftsOrderKept(*core).child("basket_delivery_method").text().set(c.kept);
        // Going by the menu makes the second round enter the draft's screen anew, so the card is
        // built from the changed id.
        go(Screen::Menu);
        go(Screen::DraftsOrder);
        settle();
        const QString card = shownLines(named(QStringLiteral("closed_order/lines")));
        EXPECT_TRUE(
            card.contains(labelOf(*core, Label::DeliveryMethod) + QStringLiteral(": ") + QString::fromUtf8(c.shown)))
            << card.toStdString();
        EXPECT_FALSE(card.contains(QStringLiteral("15536334"))) << card.toStdString();
    }
}

// A draft is taken over as it was kept, in contrast to a saved order, whose terms, prices and
// storage location are partly worked out anew.
TEST_F(SavedOrderTest, ADraftReopensAsStoredAndItsCopyIsANewOrderWithItsBonuses)
{
    ASSERT_TRUE(core->dataControls[Operation::GetOrderFromDrafts].result.load_string(keptDraft));
    // The draft is loaded once for both rounds, so the second also shows that reopening leaves the
    // kept draft usable.
    for (const bool copy : {false, true}) {
        // Emptied so that the client found after the second reopening cannot be left over from the
        // first.
        core->documents.basket.client.clear();
        draftsOrderScreenEditOrder(*core, copy);
        const OrderDocument& order = core->documents.basket;
        EXPECT_EQ(order.client, QStringLiteral("c1"));
        EXPECT_EQ(core->user.store, QStringLiteral("10"));
        EXPECT_EQ(core->user.storageLocation, QStringLiteral("sb1"));
        EXPECT_EQ(core->user.affiliate, QStringLiteral("af2"));
        EXPECT_EQ(core->user.company, QStringLiteral("1"));
        EXPECT_EQ(order.paymentMethod, QStringLiteral("pm2"));
        EXPECT_EQ(order.deliveryDate, QStringLiteral("3"));
        EXPECT_DOUBLE_EQ(order.extraDiscountPrice, 1);
        // The kept price stays 10 although the line has a specific discount of 10 percent; the
        // discount is applied when totals are made, not stored into the price.
        EXPECT_STREQ(order.items.child("data").child("ps").child("p").attribute("d").value(), "10");
        EXPECT_TRUE(order.items.child("data").child("bps").child("bp"));
        EXPECT_EQ(EditStateView(order.editOrder).isNewDocument(), copy);
        // The same rule as for a saved order: 40 is kept by an edit and becomes 20 in a copy.
        EXPECT_EQ(order.status, copy ? 20 : 40);
    }
}

TEST_F(SavedOrderTest, ADraftIsNamedByItsClientAndObjectWhereTheLoginDataHasThem)
{
    struct Case {
        const char* client;
        const char* object;
        const char* label;
    };
    // The rows go through the fallbacks in order: client with object, client alone, object alone,
    // and the draft's date when neither id is found. An id that is not in the login data adds
    // nothing, not even a separator.
    for (const Case c : {Case{"c1", "o1", "Яница ООД, Магазин Ямбол"}, Case{"c1", "gone", "Яница ООД"},
             Case{"gone", "o3", "Бизнес Център"}, Case{"gone", "gone", "2026-12-29 08:00:00"}}) {
        EXPECT_EQ(draftsOrderRowLabel(*core, QString::fromUtf8(c.client), QString::fromUtf8(c.object),
                      QStringLiteral("2026-12-29 08:00:00")),
            QString::fromUtf8(c.label));
    }
}

} // namespace
