// Picking a warehouse order on its screen: scans with their messages and warning sound, ticks, the receipt's
// fields and what the booked receipt leaves behind.
#include "core/texts/messages.h"
#include "documents/picking/warehouse_picking.h"
#include "platform/http.h"
#include "platform/sound.h"
#include "screens/products/barcode_scanner.h"
#include "screens/warehouse/warehouse_area.h"
#include "screens/warehouse/warehouse_order_picking.h"
#include "screens/warehouse/warehouse_orders.h"
#include "server/requests/document_requests.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/searchable_list.h"
#include "ui/ui_fixture.h"

#include <QTemporaryDir>

namespace {

using uitest::textsUnder;

// W1: one product on two lots sharing a code stored with capitals, and a line whose code has no step; W2 is
// another order whose picks must never change.
const char* const ordersAnswer = R"(<data><os>
  <o i="W1" n="WO-1"><d>2026-12-28</d><dir>R</dir><par i="PA">Partner &amp; Co</par><distrib/><a i="A1"/>
    <dt>Order</dt><no>first&#13;&#10;second</no><lines>
    <l i="L1"><p i="P1" c="C1" n="Water"><bc><c ratioBase="1">ABC1</c></bc></p><lot i="7">A</lot><sb i=""/>
      <sn i="s1"/><q>10</q><neq>1</neq><mu i="u1">pcs</mu><pcs>1</pcs><kg>0.25</kg></l>
    <l i="L2"><p i="P1" c="C1" n="Water"><bc><c ratioBase="1">ABC1</c></bc></p><lot i="8">B</lot><sb i="b2">Bin</sb>
      <sn i="s2"/><q>12</q><neq>2</neq><mu i="u1">pcs</mu><pcs>2</pcs><kg>0.25</kg></l>
    <l i="L3"><p i="P2" c="C2" n="Juice"><bc><c ratioBase="0">z1</c></bc></p><lot i=""/><sb i=""/>
      <sn i=""/><q>5</q><neq>5</neq><mu i="u2">box</mu><pcs>3.5</pcs><kg>0.25</kg></l>
  </lines></o>
  <o i="W2" n="WO-2"><lines><l i="L9"><p i="P9" c="C9" n="Salt"/><q>1</q><neq>1</neq></l></lines></o>
</os></data>)";

// Each test starts on the picking screen of W1 with a fresh core: SetUp loads the two-order
// answer, gives W2 one pick, walks to the order list and opens W1 from there. The tests then feed
// codes through scan() and read the outcome from the picking document, the dialogs, the played
// sounds or the request fields. line() and picked() look lines up in the same loaded answer that
// the screen uses, so they see it change when an order is booked.
struct WarehousePickingScreen : uitest::UiFixture {
    QTemporaryDir dataDir;
    RecordingSoundPlayer sound;

    void SetUp() override
    {
        // The platform is filled before the base SetUp runs, and core is used only after it.
        platform.dataDir = dataDir.path();
        platform.sound = &sound;
        UiFixture::SetUp();
        registerScreens<Screen::WarehouseOrders, Screen::Product>();
        screenEntry(core->navigation.screensList, Screen::ClosedWarehouseOrder).build = closedWarehouseOrderScreenBuild;
        screenEntry(core->navigation.screensList, Screen::ClosedWarehouseOrder).remove
            = closedWarehouseOrderScreenRemove;
        warehouseAreaWire(*core);
        // The group header test searches for English words, so the language must be fixed.
        core->user.language = 0;
        core->user.store = QStringLiteral("S1");
        // The answer has to be loaded before the next statement, because line() reads its nodes.
        core->dataControls[Operation::GetWarehouseOrdersByPeriod].result.load_string(ordersAnswer);
        // This pick of 1 on W2 is the control value: later tests expect it unchanged after scans
        // on W1 and after W1 is booked.
        PickingDocument(core->documents.closedWarehouseOrder)
            .setPick(QStringLiteral("W2"), line("W2", 0), QStringLiteral("1"));
        // The list is visited first so that the receipt test has a screen to return to.
        walk({Screen::Menu, Screen::WarehouseOrders});
        closedWarehouseOrderScreenViewWarehouseReceipt(*core, QStringLiteral("W1"));
        settle();
    }
    // The index counts from 0, so line("W1", 2) is L3. An unknown order or an index past the end
    // gives a null pugixml node, not a crash here. The node is a handle into the loaded answer, so
    // a view must not be kept once its order is removed or the answer is reloaded.
    WarehouseOrderLineView line(const char* order, int index)
    {
        pugi::xml_node node = core->dataControls[Operation::GetWarehouseOrdersByPeriod]
                                  .result.child("data")
                                  .child("os")
                                  .find_child_by_attribute("o", "i", order)
                                  .child("lines")
                                  .first_child();
        for (int i = 0; i < index; ++i)
            node = node.next_sibling();
        return WarehouseOrderLineView(node);
    }
    double picked(const char* order, int index)
    {
        return PickingDocument(core->documents.closedWarehouseOrder)
            .picked(QString::fromLatin1(order), line(order, index));
    }
    // Scans a code and answers the dialog it raised (its text), closing it.
    QString scan(const char* code)
    {
        // The handler takes no code as an argument; it is handed over through the shared inputs.
        core->inputs.barcode = QString::fromLatin1(code);
        closedWarehouseOrderScreenBarcodeScanned(*core);
        settle();
        // The text must be read before the dialog is removed. Tests take an empty result to mean
        // that the scan raised no dialog.
        const QString shown = textsUnder(core->dialogs.errorScreen);
        if (core->dialogs.errorScreen)
            errorScreenRemove(*core);
        // Lets the removal finish, so the next scan cannot pick up the text of this dialog.
        settle();
        return shown;
    }
};

TEST_F(WarehousePickingScreen, ScansFillLinesInTurnAndRefuseWithTheWarningSound)
{
    ASSERT_EQ(core->navigation.currentScreen, Screen::ClosedWarehouseOrder);
    // The scanned lower-case code finds the code stored with capitals.
    EXPECT_TRUE(scan("abc1").contains(messageInfo(Message::RequestedQuantityAdded)));
    EXPECT_EQ(picked("W1", 0), 1);
    // L1 needs 1 and is full after the first scan, so the same code now goes to L2, which stands
    // at 1 of 2. A line that is still short raises no message; the third scan brings it to 2 of 2
    // and does.
    EXPECT_TRUE(scan("abc1").isEmpty());
    EXPECT_TRUE(scan("abc1").contains(messageInfo(Message::RequestedQuantityAdded)));
    EXPECT_EQ(picked("W1", 1), 2);
    EXPECT_TRUE(sound.played.isEmpty());

    // Both lines with this code are full, so a fourth scan has nowhere to go and is refused.
    EXPECT_TRUE(scan("abc1").contains(messageInfo(Message::QuantityAlreadyFulfilled)));
    EXPECT_TRUE(scan("4711").contains(messageInfo(Message::BarcodeNotInWarehouseOrder)));
    // A code whose step is 0 would write an empty pick that travels with the whole ordered quantity.
    EXPECT_TRUE(scan("z1").contains(messageInfo(Message::BarcodeNotInWarehouseOrder)));
    // Asks for the pick entry itself, since a picked quantity of 0 would not tell an empty pick
    // from none.
    EXPECT_FALSE(PickingDocument(core->documents.closedWarehouseOrder).hasPick("W1", line("W1", 2)));
    // Three refusals, three sounds: comparing the whole list also proves that none was played
    // twice.
    EXPECT_EQ(sound.played, QStringList(3, QStringLiteral("sounds/02.mp3")));
    EXPECT_EQ(picked("W2", 0), 1);
}

TEST_F(WarehousePickingScreen, TheGroupsShowTheLinesToPickInRedAndThePickedOnesInBlue)
{
    scan("abc1"); // L1 complete
    QStringList headers;
    // With L1 done and L2 and L3 open, both groups have something to show. Children without a
    // label yield an empty text and are passed over.
    for (QQuickItem* item : core->navigation.currentScrollContainer->childItems()) {
        QQuickItem* label = child(item, u"label");
        const QString raw = label ? label->property("text").toString() : QString();
        // "NOT COMPLETED" contains "COMPLETED" too, so this one filter collects both headers in
        // the order of the container's children.
        if (raw.contains(QStringLiteral("COMPLETED")))
            headers << raw;
    }
    // Stops here on a wrong count, because the next checks index into the list.
    ASSERT_EQ(headers.size(), 2);
    EXPECT_TRUE(headers[0].contains(QStringLiteral("NOT COMPLETED")) && headers[0].contains(QStringLiteral("#ff0000")))
        << headers[0].toStdString();
    EXPECT_TRUE(headers[1].contains(QStringLiteral("#33b5e5"))) << headers[1].toStdString();
}

TEST_F(WarehousePickingScreen, TheReceiptSendsOrderedQuantitiesAndItsAnswerReturnsToTheList)
{
    scan("abc1");
    scan("abc1"); // L2 partly picked: 1 of 2
    core->navigation.nextScreen = Screen::ClosedWarehouseOrder;
    FormFields fields;
    createWarehouseReceiptRequestFields(*core, fields);
    // The lists run in parallel: the first entries describe L1 and the second L2. P1 appears twice
    // because its two lots stay separate lines, and L3 is left out as it has no pick.
    EXPECT_EQ(fields.value("pr"), QStringLiteral("P1,P1"));
    EXPECT_EQ(fields.value("prq"), QStringLiteral("10,12")); // the ordered quantities, not the picks
    // These are the lot ids from the i attribute, not the lot names A and B.
    EXPECT_EQ(fields.value("prl"), QStringLiteral("7,8"));
    EXPECT_EQ(fields.value("psol"), QStringLiteral("L1,L2"));
    EXPECT_EQ(fields.value("dir"), QStringLiteral("R"));
    EXPECT_EQ(fields.value("pi"), QStringLiteral("PA"));
    EXPECT_EQ(fields.value("s"), QStringLiteral("30"));

    core->navigation.nextScreen = Screen::ClosedWarehouseOrder;
    // Runs the success handler directly, so no server has to answer.
    core->dataControls[Operation::CreateWarehouseReceiptWithDelete].successFunction(*core);
    settle();
    EXPECT_TRUE(textsUnder(core->dialogs.errorScreen).contains(messageInfo(Message::WarehouseReceiptPlaced)));
    EXPECT_TRUE(PickingDocument(core->documents.closedWarehouseOrder).picksNewestFirst("W1").empty());
    // Only the booked order loses its picks. W2 can still be looked up because its node stays in
    // the answer.
    EXPECT_EQ(picked("W2", 0), 1);
    // A missing node converts to false, so this proves that W1 was taken out of the list's loaded
    // answer.
    EXPECT_FALSE(core->dataControls[Operation::GetWarehouseOrdersByPeriod]
                     .result.child("data")
                     .child("os")
                     .find_child_by_attribute("o", "i", "W1"));
    // OK leaves at once: the order is gone, so no exit question keeps a screen that works on nothing.
    errorScreenRemove(*core);
    settle();
    EXPECT_FALSE(core->dialogs.warningScreen);
    EXPECT_EQ(core->navigation.currentScreen, Screen::WarehouseOrders);
}

TEST_F(WarehousePickingScreen, AScanOnTheListSearchesForTheCodeWithoutHashes)
{
    // The real list functions must be in place before the change of screen below, which builds the
    // list.
    screenEntry(core->navigation.screensList, Screen::WarehouseOrders).build = warehouseOrdersScreenBuild;
    screenEntry(core->navigation.screensList, Screen::WarehouseOrders).remove = warehouseOrdersScreenRemove;
    changeScreenTo(*core, Screen::WarehouseOrders, ChangeType::Backward);
    settle();
    EXPECT_EQ(searchableListShownCount(*core), 2);
    // The query loses both hashes but keeps its lower case, and still finds WO-2, so the search
    // ignores case.
    core->inputs.barcode = QStringLiteral("#wo-2#");
    barcodeScannerBluetoothScanned(*core);
    settle();
    EXPECT_EQ(core->lists.searchQuery, QStringLiteral("wo-2"));
    EXPECT_EQ(searchableListShownCount(*core), 1);
}

TEST(WarehouseOrders, SumsTheLinesAndCountsEmptyValuesAsNothing)
{
    pugi::xml_document order;
    order.load_string("<o><lines><l><pcs>1</pcs><kg>0.25</kg><vol/></l><l><pcs>2</pcs><kg>0.25</kg></l>"
                      "<l><pcs>3.5</pcs><kg>0.25</kg></l></lines></o>");
    // Needs no fixture, as the sums depend on the passed node alone. The volume is empty in the
    // first line and absent in the others, and both add 0.
    const WarehouseOrderSums sums = warehouseOrderSums(order.child("o"));
    EXPECT_EQ(sums.lines, 3);
    // 1 + 2 + 3.5 pieces and 3 times 0.25 kg are exact in binary, so plain equality is enough.
    EXPECT_EQ(sums.pieces, 6.5);
    EXPECT_EQ(sums.kilograms, 0.75);
    EXPECT_EQ(sums.volume, 0);
}

} // namespace
