/*
 * Checks the form fields sent when orders, offers, transfers and warehouse receipts are created.
 * Each test fills documents held by the fixture's core, adds switches, an account name or stored
 * answers where the case needs them, and compares the result with expected name=value lines. A
 * request is built from the state at the moment of the call, so one fixture can be changed and
 * asked again. Product lines travel as parallel comma-separated lists, where an empty value keeps
 * its comma so that the places stay aligned. Comparing whole lists also fixes the order of the
 * fields.
 */
#include "core/tables/screens.h"
#include "server/requests/request_fixture.h"

#include <gtest/gtest.h>

namespace {

using L = QStringList;
using Attributes = std::initializer_list<std::pair<const char*, const char*>>;

// Adds the attributes in the order given and returns the new child, so a caller can build further
// levels under it, as the server copy of an edited order does.
pugi::xml_node append(pugi::xml_node parent, const char* name, Attributes attributes)
{
    pugi::xml_node node = parent.append_child(name);
    for (const auto& [key, value] : attributes)
        node.append_attribute(key).set_value(value);
    return node;
}

// An attribute left out of the list is absent from the line, which is a different input from an
// empty one; the tests use both.
void addProductLine(OrderDocument& order, Attributes attributes)
{
    append(DocumentItemsView(order.items).productLines(), "p", attributes);
}

// The value of one field, by name.
QString field(const L& lines, const char* name)
{
    // The equals sign is part of the prefix; without it a search for pr would also accept prp= or
    // prq=.
    const QString prefix = QString::fromLatin1(name) + u'=';
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    // A field that is missing must differ from one sent empty: dli= gives an empty string, no dli
    // at all gives this marker.
    return QStringLiteral("<absent>");
}

void fillOrderHeader(OrderDocument& order)
{
    order.client = QStringLiteral("CL1");
    order.clientObject = QStringLiteral("OB1");
    order.documentType = QStringLiteral("DT");
    order.paymentMethod = QStringLiteral("PM");
    order.note = QStringLiteral("бързо");
    // The delivery and payment terms are counts of days from today, not dates. From 10 June 2026,
    // 25 gives dd=2026-07-05, and the empty payment term counts as zero days, so pd=2026-06-10.
    order.deliveryDate = QStringLiteral("25");
    order.endDateForPayment = QString();
    order.dateCustom = QStringLiteral("2026-06-01");
    order.numberOfCustom = QStringLiteral("77/2");
}

TEST(DocumentRequests, NewOrderHeaderAndLines)
{
    RequestFixture f; // 10 June 2026
    OrderDocument& order = f.core().documents.basket;
    fillOrderHeader(order);
    order.lot = 1;
    // The discount is stored in percent and sent as a fraction, so 12.5 becomes 0.125. The price
    // 8.75 stays out: prp has only empty places while no switch is on.
    addProductLine(order,
        {{"i", "P1"}, {"q", "2.5"}, {"mu", "U1"}, {"l", "auto"}, {"s", "S1"}, {"sl", "SL1"}, {"sd", "12.5"},
            {"d", "8.75"}});
    // An empty lot and an empty storage location are both sent as the word without, and a negative
    // discount keeps its sign: -5 becomes -0.05.
    addProductLine(
        order, {{"i", "P2"}, {"q", "-1"}, {"mu", "U2"}, {"l", ""}, {"s", "S2"}, {"sl", ""}, {"sd", "-5"}, {"d", "10"}});
    // Here the lot, the storage location and the discount are absent rather than empty, which must
    // give without, without and 0.
    addProductLine(order, {{"i", "P3"}, {"q", "1"}, {"mu", "U3"}, {"s", "S3"}, {"d", "null"}});
    append(DocumentItemsView(order.items).packageLines(), "pp", {{"i", "PK1"}, {"q", "2"}});
    // The bonus line must leave no trace in the request: B1 appears in none of the expected
    // fields, while the package above goes to pa and paq.
    append(DocumentItemsView(order.items).bonusLines(), "bp", {{"i", "B1"}, {"q", "9"}});
    EXPECT_EQ(f.fields(Operation::CreateOrderWithEdit),
        f.credentials()
            + L({"de=", "co=C1", "cl=CL1", "o=OB1", "st=S1", "sb=SL1", "af=A1", "ot=DT", "s=20", "bl=one", "pt=PM",
                "n=бързо", "document_token=*", "dd=2026-07-05", "pd=2026-06-10", "cd=2026-06-01", "cn=77/2",
                "pr=P1,P2,P3", "prp=,,", "prq=2.5,-1,1", "prmu=U1,U2,U3", "prl=auto,without,without",
                "cdp=0.125,-0.05,0", "prs=S1,S2,S3", "prsb=SL1,without,without", "li=new,new,new", "pa=PK1", "paq=2",
                "dli="}));
}

TEST(DocumentRequests, OrderSwitchesAndAccountFields)
{
    RequestFixture f;
    OrderDocument& order = f.core().documents.basket;
    addProductLine(order, {{"i", "P1"}, {"q", "1"}, {"sd", "10"}, {"d", "9"}});
    addProductLine(order, {{"i", "P2"}, {"q", "1"}, {"sd", "0"}, {"d", "5"}});
    addProductLine(order, {{"i", "P3"}, {"q", "1"}, {"sd", "5"}, {"d", "null"}});
    // With these switches on, a line's price is sent only if the line has a discount and a usable
    // price. P1 gives 9; P2 has a zero discount and P3 has the price null, so both leave empty
    // places and prp is "9,,".
    f.setSwitchesOn({48, 49});
    f.core().customProperties.rows[3].valueId = QStringLiteral("DM2");
    // The capital letter is deliberate input: clientType must come out in lower case.
    f.signInAs(QStringLiteral("Talmuth"));
    // The crl field depends on the status: it is true at 30 and gone again once the status is back
    // at 20.
    order.status = 30;
    L fields = f.fields(Operation::CreateOrderWithEdit);
    EXPECT_EQ(field(fields, "prp"), "9,,");
    EXPECT_EQ(field(fields, "crl"), "true");
    EXPECT_EQ(fields.mid(fields.size() - 2), L({"clientType=talmuth", "delivery_method=DM2"}));
    order.status = 20;
    EXPECT_EQ(field(f.fields(Operation::CreateOrderWithEdit), "crl"), "<absent>");

    // The unique sale number goes to the chosen fiscal printer only at the point of sale, when none was typed.
    f.settings().pos = true;
    f.core().documents.fiscalPrinter.id = QStringLiteral("FP1");
    order.usnChecked = true;
    fields = f.fields(Operation::CreateOrderWithEdit);
    // Looks at the field right after the token, so this checks the position of fpn as well as its
    // value.
    EXPECT_EQ(fields.at(fields.indexOf("document_token=*") + 1), "fpn=FP1");
    order.usn = QStringLiteral("A-1");
    EXPECT_EQ(field(f.fields(Operation::CreateOrderWithEdit), "fpn"), "<absent>");
}

TEST(DocumentRequests, EditedOrderKeepsServerLineIdsAndNamesTheRemovedOnes)
{
    RequestFixture f;
    OrderDocument& order = f.core().documents.basket;
    pugi::xml_node copy = append(EditStateView(order.editOrder).serverCopy(), "o", {{"i", "SO9"}});
    const pugi::xml_node lines = copy.append_child("ls");
    // The bonus and package lines name the same product as L1 and stand before it. Matching by
    // product alone would take L-BONUS, so lines with b filled or p set to 1 have to be passed
    // over.
    append(lines, "l", {{"li", "L-BONUS"}, {"pi", "P1"}, {"b", "P"}, {"p", "0"}});
    append(lines, "l", {{"li", "L-PACK"}, {"pi", "P1"}, {"b", ""}, {"p", "1"}});
    append(lines, "l", {{"li", "L1"}, {"pi", "P1"}, {"b", ""}, {"p", "0"}});
    append(lines, "l", {{"li", "L2"}, {"pi", "P2"}, {"b", ""}, {"p", "0"}});
    append(lines, "l", {{"li", "L3"}, {"pi", "P3"}, {"b", ""}, {"p", "0"}});
    // P2's line was removed and the product added again; P3's line was removed for good.
    append(EditStateView(order.editOrder).deletedLines(), "l", {{"li", "L2"}, {"pi", "P2"}});
    // Both removed ids must be reported in dli, whether or not the product is back in the order.
    append(EditStateView(order.editOrder).deletedLines(), "l", {{"li", "L3"}, {"pi", "P3"}});
    addProductLine(order, {{"i", "P1"}, {"q", "1"}});
    addProductLine(order, {{"i", "P2"}, {"q", "1"}});
    addProductLine(order, {{"i", "P4"}, {"q", "1"}});
    // A second line of P1 in another lot is new: the server line goes with the first only.
    addProductLine(order, {{"i", "P1"}, {"q", "2"}, {"l", "L-77"}});
    const L fields = f.fields(Operation::CreateOrderWithEdit);
    EXPECT_EQ(field(fields, "de"), "SO9");
    // P1 finds its plain server line L1. P2 is new because L2 is listed as deleted, P4 has no
    // server line, and the second P1 finds L1 already used.
    EXPECT_EQ(field(fields, "li"), "L1,new,new,new");
    EXPECT_EQ(field(fields, "dli"), "L2,L3");
}

TEST(DocumentRequests, OrderWithDeleteSendsTheSameOrderWithoutTheEditFields)
{
    RequestFixture f;
    fillOrderHeader(f.core().documents.basket);
    f.setSwitchesOn({49});
    f.signInAs(QStringLiteral("talmuth"));
    f.core().customProperties.rows[3].valueId = QStringLiteral("DM2");
    addProductLine(f.core().documents.basket, {{"i", "P1"}, {"q", "1"}});
    const L fields = f.fields(Operation::CreateOrderWithDelete);
    // Skips the four credential fields and compares the next eleven. The payment method comes
    // before bl here, while the request with edit sends them the other way round.
    EXPECT_EQ(fields.mid(4, 11),
        L({"de=", "co=C1", "cl=CL1", "o=OB1", "st=S1", "sb=SL1", "af=A1", "ot=DT", "s=20", "pt=PM", "bl=auto"}));
    // The talmuth account is signed in, yet clientType must be absent; only the request with edit
    // carries it.
    for (const char* name : {"fpn", "li", "dli", "clientType"})
        EXPECT_EQ(field(fields, name), "<absent>") << name;
    EXPECT_EQ(fields.last(), "delivery_method=DM2");
}

TEST(DocumentRequests, AnOrderOfPackagesOnlySendsEmptyProductLists)
{
    RequestFixture f;
    append(DocumentItemsView(f.core().documents.basket.items).packageLines(), "pp", {{"i", "PK1"}, {"q", "1"}});
    append(DocumentItemsView(f.core().documents.basket.items).packageLines(), "pp", {{"i", "PK2"}, {"q", "3"}});
    const L fields = f.fields(Operation::CreateOrderWithEdit);
    // The lists must be present with empty values. Were one left out, field() would return its
    // marker and not an empty string.
    for (const char* name : {"pr", "prp", "prq", "prmu", "prl", "cdp", "prs", "prsb", "li"})
        EXPECT_EQ(field(fields, name), "") << name;
    EXPECT_EQ(field(fields, "pa"), "PK1,PK2");
    EXPECT_EQ(field(fields, "paq"), "1,3");
}

TEST(DocumentRequests, OfferCarriesNoLotPriceStoreOrLineIds)
{
    // Late evening on 30 December makes the two-day delivery term cross the year: dd=2027-01-01.
    RequestFixture f(QDateTime(QDate(2026, 12, 30), QTime(23, 0)));
    OrderDocument& offer = f.core().documents.offer;
    fillOrderHeader(offer);
    offer.deliveryDate = QStringLiteral("2");
    // A payment term that is not a number counts as zero days, so pd is the current date.
    offer.endDateForPayment = QStringLiteral("x");
    addProductLine(offer, {{"i", "P1"}, {"q", "2"}, {"mu", "U1"}, {"l", "auto"}, {"sd", "20"}, {"d", "8"}});
    // The shared header also fills the custom date and number, but an offer sends neither cd nor
    // cn. The package lists stay, though empty.
    EXPECT_EQ(f.fields(Operation::CreateOfferWithDelete),
        f.credentials()
            + L({"de=", "co=C1", "cl=CL1", "o=OB1", "st=S1", "sb=SL1", "af=A1", "ot=DT", "s=20", "pt=PM", "n=бързо",
                "document_token=*", "dd=2027-01-01", "pd=2026-12-30", "pr=P1", "prq=2", "prmu=U1", "cdp=0.2",
                "pa=", "paq="}));
}

TEST(DocumentRequests, TransferSendsWithoutAsTheLotOfEveryLine)
{
    RequestFixture f;
    TransferDocument& transfer = f.core().documents.transfer;
    transfer.warehouseFrom = QStringLiteral("WF");
    transfer.warehouseTo = QStringLiteral("WT");
    transfer.documentType = QStringLiteral("TDT");
    // Unlike an order's delivery term, this is a full date and goes into dout unchanged.
    transfer.sendingDate = QStringLiteral("2026-06-11");
    pugi::xml_node ps = DocumentItemsView(transfer.items).productLines();
    // A real lot on the line makes no difference: LOT7 is sent as without, just like the missing
    // lot of P2.
    append(ps, "p", {{"i", "P1"}, {"q", "3"}, {"mu", "U1"}, {"l", "LOT7"}});
    append(ps, "p", {{"i", "P2"}, {"q", "1"}, {"mu", "U2"}});
    EXPECT_EQ(f.fields(Operation::CreateTransferWithDelete),
        f.credentials()
            + L({"de=", "co=C1", "fs=WF", "ts=WT", "af=A1", "ot=TDT", "s=20", "n=", "dout=2026-06-11",
                "din=", "document_token=*", "pr=P1,P2", "prq=3,1", "prmu=U1,U2", "prl=without,without"}));
}

const char* expenseValues = R"(<data>
  <cp d_value="E1" d_desc="Гориво" d_value_id="EV1"/><cp d_value="E2" d_desc="Наем" d_value_id="EV2"/></data>)";
// The second description equals the name in the login answer of the test below, which is how the
// salesperson's entry is found.
const char* traderValues = R"(<data>
  <cp d_value="T1" d_desc="Мария Иванова" d_value_id="TV1"/><cp d_value="T2" d_desc="Иван Петров" d_value_id="TV2"/>
</data>)";

TEST(DocumentRequests, ReceiptFromTheOpenReceipt)
{
    RequestFixture f;
    f.setAnswer(Operation::Login, R"(<data><s spi="SPI1">Иван Петров</s></data>)");
    WarehouseReceiptDocument& receipt = f.core().documents.warehouseReceipt;
    receipt.warehouse = QStringLiteral("W1");
    receipt.documentType = QStringLiteral("RDT");
    receipt.clientObject = QStringLiteral("OB1");
    pugi::xml_node ps = DocumentItemsView(receipt.items).productLines();
    append(ps, "p", {{"i", "P1"}, {"q", "3"}, {"mu", "U1"}, {"l", "auto"}});
    append(ps, "p", {{"i", "P2"}, {"q", "1"}, {"mu", "U2"}, {"l", "LOT7"}});
    append(ps, "p", {{"i", "P3"}, {"q", "2"}, {"mu", "U3"}});
    // Only a real lot is sent: auto and a missing lot both become empty places, where an order
    // would send auto and without.
    const L lines = {"pr=P1,P2,P3", "prq=3,1,2", "prmu=U1,U2,U3", "prl=,LOT7,", "stbin=,,", "prsn=,,", "psol=,,"};
    const L head = f.credentials() + L({"co=C1", "af=A1", "document_token=*"});
    EXPECT_EQ(f.fields(Operation::CreateWarehouseReceiptWithDelete),
        head + L({"de=", "st=W1", "dt=RDT", "s=20", "n="}) + lines);

    f.setSwitchesOn({32, 34});
    // The stored id picks the expense entry, and its code and name are read from the loaded
    // values: EV2 gives E2 and Наем.
    f.core().customProperties.rows[0].valueId = QStringLiteral("EV2");
    f.core().customProperties.rows[0].dataControlResult.load_string(expenseValues);
    // This id matches no entry. The salesperson is found by comparing the login name with the
    // descriptions, so the old id must not reach the request.
    f.core().customProperties.rows[1].valueId = QStringLiteral("old");
    f.core().customProperties.rows[1].dataControlResult.load_string(traderValues);
    EXPECT_EQ(f.fields(Operation::CreateWarehouseReceiptWithDelete),
        head
            + L({"de=", "st=W1", "dt=RDT", "s=20", "n=", "expenseTypeCode=E2", "expenseTypeName=Наем",
                "expenseTypeValueId=EV2", "salesPersonTypeCode=T2", "salesPersonTypeName=Иван Петров",
                "salesPersonTypeValueId=TV2", "oi=OB1"})
            + lines);
    // Building the request also changes state: the id found by name replaces the old one in the
    // property row.
    EXPECT_EQ(f.core().customProperties.rows[1].valueId, QStringLiteral("TV2"));
}

TEST(DocumentRequests, ReceiptOfAPickedWarehouseOrderSendsPickedLinesWithTheOrderedQuantity)
{
    RequestFixture f;
    f.signInAs(QStringLiteral("NORVAST"));
    // The same operation now reads a stored warehouse order instead of the open receipt. The cast
    // takes its target type from the field itself, so the test need not name it.
    f.core().navigation.nextScreen
        = static_cast<decltype(f.core().navigation.nextScreen)>(Screen::ClosedWarehouseOrder);
    f.core().records.warehouseOrder = QStringLiteral("WO2");
    // Two orders are stored, so the right one has to be found by id. The number 0042 must keep its
    // leading zeros, which treating it as a number would lose.
    f.setAnswer(Operation::GetWarehouseOrdersByPeriod, R"(<data><os>
      <o i="WO1"><dir>in</dir><no>1</no><par i="X"/><lines/></o>
      <o i="WO2"><dir>out</dir><no>0042</no><par i="PAR1"/><lines>
        <l i="LN1"><p i="P1"/><q>10</q><mu i="U1"/><lot i="LOT1"/><sb i="SB1"/><sn i="SN1"/></l>
        <l i="LN2"><p i="P2"/><q>5</q><mu i="U2"/><lot i="LOT2"/><sb i="SB2"/><sn i="SN2"/></l>
        <l i="LN3"><p i="P3"/><q>1</q><mu i="U3"/><lot i=""/><sb i=""/><sn i=""/></l>
      </lines></o></os></data>)");
    pugi::xml_node picks = DocumentItemsView(f.core().documents.closedWarehouseOrder).productLines();
    // Four were picked of ten ordered; the request sends the ordered 10.
    append(picks, "p", {{"woi", "WO2"}, {"li", "LN1"}, {"i", "P1"}, {"q", "4"}});
    // LN2 is a line of WO2, but this pick belongs to WO1. Matching on the line id alone would
    // wrongly add P2 to the request.
    append(picks, "p", {{"woi", "WO1"}, {"li", "LN2"}, {"i", "P2"}, {"q", "5"}}); // another order's pick
    append(picks, "p", {{"woi", "WO2"}, {"li", "LN3"}, {"i", "P3"}, {"q", "1"}});
    // The status is 30 here, not the 20 of an open receipt, and psol names the order line behind
    // each place. LN3's empty lot, bin and serial still hold their places.
    EXPECT_EQ(f.fields(Operation::CreateWarehouseReceiptWithDelete),
        f.credentials()
            + L({"co=C1", "af=A1", "document_token=*", "st=S1", "s=30", "dir=out", "n=0042", "pi=PAR1",
                "clientType=norvast", "pr=P1,P3", "prq=10,1", "prmu=U1,U3", "prl=LOT1,", "stbin=SB1,", "prsn=SN1,",
                "psol=LN1,LN3"}));
}

} // namespace
