// The business operations over real HTTP: what is created can be listed, opened, edited and deleted, payments
// move debts, refusals come in the server's envelope, and a large company still answers at once.
#include "standin/business_fields.h"
#include "standin/pricing.h"
#include "standin_client.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace standin::testing {
namespace {

const QString kTrade = QStringLiteral("101");

// Days are counted from standinTestStartsAt and not from a fresh clock reading, so calls made at
// different moments of a run agree on the date. today(1) is the day after the start and today(-5)
// is five days before it.
QString today(int days = 0)
{
    return standinTestStartsAt.date().addDays(days).toString(Qt::ISODate);
}

// Overwrites each field with this name and adds nothing when the name is absent, so the list must
// already contain the field. A misspelt name would leave the request unchanged without any sign.
void set(Fields& fields, const QString& name, const QString& value)
{
    for (auto& field : fields)
        if (field.first == name)
            field.second = value;
}

// Copies the matching child nodes into a vector so that tests can use size, index and back(). The
// nodes are only handles into the parent's document. When that document is a temporary, the result
// is good for counting and nothing more. A missing parent gives an empty vector.
std::vector<pugi::xml_node> children(pugi::xml_node parent, const char* name)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node node : parent.children(name))
        out.push_back(node);
    return out;
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own client
// and its own books. The members below read from client while they are being initialised, and C++
// initialises members in declaration order, so client has to stay first.
class BusinessOperations : public ::testing::Test {
protected:
    StandinClient client;
    // The vector from list() is a temporary, but the pointer in it leads to the stored record. The
    // reference is therefore to the server's own data and shows later changes to it.
    const Client& buyer = *client.state().company.clients.list().front();
    const ClientObject& site = buyer.objects.front();
    // Tests pick products by position: 0 is the juice, 1 the water, 2 a dairy product, 6 the
    // wafers and 7 the chocolate. Reordering the demo products changes what those tests exercise.
    std::vector<const Product*> products = client.state().company.products.list();

    // Gives the fields that belong to the order as a whole. Tests append the product lists, and
    // "de" when an existing order is edited. The note mixes Cyrillic with &, < and quotes, so it
    // comes back intact only if both the request encoding and the XML escaping are right. The
    // token is a parameter because a token that was answered before gets its old answer.
    Fields orderHeader(const QString& token) const
    {
        return {{"co", kTrade}, {"cl", buyer.id}, {"o", site.id}, {"st", "201"}, {"sb", ""}, {"af", "301"},
            {"ot", "701"}, {"s", "20"}, {"bl", "auto"}, {"pt", "601"}, {"n", "Звънете & <оставете> \"при охраната\""},
            {"document_token", token}, {"dd", today(1)}, {"pd", today(7)}, {"cd", ""}, {"cn", "К-17"}};
    }

    // Both bounds are the same day, so an order shows up only if the period includes its ends. The
    // header's "dd" is tomorrow and its "pd" a week away, which means the listing has to go by the
    // day of booking and not by those dates.
    pugi::xml_document ordersToday()
    {
        return client.business("get_orders_by_period", {{"co", kTrade}, {"df", today()}, {"dt", today()}});
    }

    // Compares the id of each listed order. pugixml yields empty nodes for missing elements, so an
    // answer that carries an error instead of a list also gives false.
    static bool lists(const pugi::xml_document& answer, const QString& id)
    {
        for (pugi::xml_node order : answer.child("data").child("os").children("o"))
            if (attributeOf(order, "i") == id)
                return true;
        return false;
    }

    // The caller supplies the document because the returned node points into it; a node from a
    // local document would dangle on return. Whatever holder contained before is replaced. With no
    // debts the node is empty, so callers assert it before use.
    pugi::xml_node firstDebt(pugi::xml_document& holder)
    {
        holder = client.business("get_unpaid_invoices_by_client", {{"co", kTrade}, {"cl", buyer.id}, {"o", site.id}});
        return holder.child("data").child("invoices").child("i");
    }

    // Asks the server anew on each call, so it sees the effect of the request just made. A settled
    // invoice is no longer listed, and its number then reads "paid". The same word comes back for
    // an unknown number or a refused request, so tests compare with an exact amount.
    QString balanceOf(const QString& number)
    {
        pugi::xml_document answer
            = client.business("get_unpaid_invoices_by_client", {{"co", kTrade}, {"cl", buyer.id}, {"o", site.id}});
        for (pugi::xml_node debt : answer.child("data").child("invoices").children("i"))
            if (text(debt, "rn") == number)
                return text(debt, "b");
        return QStringLiteral("paid");
    }
};

// Takes one order through its whole life. Each edit has its own token, since the token of the
// creation would bring back the created order unchanged.
TEST_F(BusinessOperations, AnOrderIsCreatedListedOpenedEditedAndDeleted)
{
    const Product& juice = *products[0];
    const Product& water = *products[1];
    const Product& milk = *products[2];
    const PromoPackage& package = client.state().books.promoPackages.front();
    Fields create = orderHeader(QStringLiteral("token-create"));
    create += Fields{{"pr", juice.id + "," + water.id}, {"prp", ","}, {"prq", "3,2"},
        {"prmu", juice.measureUnit + ",505"}, {"prl", "auto,without"}, {"cdp", "0.1,0"}, {"prs", "201,201"},
        {"prsb", "without,without"}, {"li", "new,new"}, {"pa", package.id}, {"paq", "2"}, {"dli", ""}};
    pugi::xml_document created = client.business("create_order_with_edit", create);
    pugi::xml_node order = created.child("data").child("o");
    const QString id = attributeOf(order, "i");
    // Everything after this needs the id, so the test stops here if the order was refused and
    // prints the error code from the answer.
    ASSERT_FALSE(id.isEmpty()) << errorCode(created).toStdString();
    EXPECT_EQ(text(order, "no"), QStringLiteral("Звънете & <оставете> \"при охраната\""));
    EXPECT_EQ(text(order, "cn"), QStringLiteral("К-17"));
    EXPECT_EQ(attributeOf(order, "dd"), today(1));
    const auto lines = children(order.child("ls"), "l");
    // The two cartons of water are 48 litres, which earn a bonus line on top after the package's lines.
    ASSERT_EQ(lines.size(), 2 + package.products.size() + 1);
    // The answer keeps an order the indexes below rely on: the sent lines first, then the
    // package's lines, then the line earned by quantity, which is marked P.
    EXPECT_EQ(attributeOf(lines.back(), "b"), QStringLiteral("P"));
    // The carton of water is priced as so many bottles; the juice carries its 10 % specific discount.
    EXPECT_EQ(text(lines[1], "dq"), decimalText(2 * unitFactor(water, QStringLiteral("505"))));
    EXPECT_EQ(text(lines[0], "cdp"), QStringLiteral("0.1"));
    // The 10 % comes off the unit price, which goes through toPrice before it is multiplied by 3.
    // Multiplying first and rounding afterwards could differ by a cent, so the expected value
    // follows the same order of steps.
    EXPECT_EQ(text(lines[0], "t"), moneyText(3 * toPrice(netPrice(juice, buyer.id, 3, juice.measureUnit) * 0.9)));
    EXPECT_EQ(attributeOf(lines[2], "p"), QStringLiteral("1"));
    // The expected total is added up from the line totals as they were printed, so it also checks
    // that the header agrees with the rounded amounts a reader of the answer would sum.
    double net = 0;
    for (pugi::xml_node line : lines)
        net += text(line, "t").toDouble();
    EXPECT_EQ(attributeOf(order, "st"), moneyText(net));
    // The amount with tax is 1.2 times the net in whole cents: a net of 50.00 gives 60.00.
    // Rounding the net first keeps the leftovers of the floating-point sum out of the product.
    EXPECT_EQ(attributeOf(order, "ap"), moneyText(toCents(net) * 1.2));

    // Sent again with its token, the order books nothing new.
    const std::size_t count = client.state().books.documents.size();
    // A repeated request must return the same id, and the document count taken before it shows
    // that no second order was stored behind that answer.
    EXPECT_EQ(attributeOf(client.business("create_order_with_edit", create).child("data").child("o"), "i"), id);
    EXPECT_EQ(client.state().books.documents.size(), count);
    EXPECT_TRUE(lists(ordersToday(), id));

    pugi::xml_document opened = client.business("get_order_by_id", {{"or", id}});
    const auto openedLines = children(opened.child("data").child("o").child("ls"), "l");
    ASSERT_EQ(openedLines.size(), lines.size());
    const QString juiceLine = attributeOf(openedLines[0], "li");
    const QString waterLine = attributeOf(openedLines[1], "li");

    // The edit changes the juice, removes the water and its package, and adds milk.
    Fields edit = orderHeader(QStringLiteral("token-edit"));
    // "de" names the order to change. In "li" the kept line carries its server id and the added
    // one says "new", while "dli" lists the line to remove. The empty "pa" and "paq" drop the
    // package.
    edit += Fields{{"de", id}, {"pr", juice.id + "," + milk.id}, {"prp", ","}, {"prq", "5,1"},
        {"prmu", juice.measureUnit + "," + milk.measureUnit}, {"prl", "auto,auto"}, {"cdp", "0,0"}, {"prs", "201,201"},
        {"prsb", "without,without"}, {"li", juiceLine + ",new"}, {"pa", ""}, {"paq", ""}, {"dli", waterLine}};
    pugi::xml_document edited = client.business("create_order_with_edit", edit);
    pugi::xml_node changed = edited.child("data").child("o");
    EXPECT_EQ(attributeOf(changed, "i"), id);
    const auto editedLines = children(changed.child("ls"), "l");
    // Two lines remain although "dli" names only the water. The package's lines must go with the
    // package, and the line earned by the water's quantity must go once there is no water.
    ASSERT_EQ(editedLines.size(), 2u);
    EXPECT_EQ(attributeOf(editedLines[0], "li"), juiceLine);
    EXPECT_EQ(text(editedLines[0], "q"), QStringLiteral("5"));
    EXPECT_EQ(attributeOf(editedLines[1], "pi"), milk.id);
    EXPECT_NE(attributeOf(editedLines[1], "li"), waterLine);
    // An edit changes the stored order in place, so the number of documents stays what it was
    // after the creation.
    EXPECT_EQ(client.state().books.documents.size(), count);

    // Two lines naming one server line: the first keeps it, the second is a new line.
    Fields twice = orderHeader(QStringLiteral("token-edit-twice"));
    // The milk line from the previous edit is named neither in "li" nor in "dli", yet two lines
    // are expected back. The order ends up holding the lines that were sent, not the stored ones
    // plus the sent ones.
    twice += Fields{{"de", id}, {"pr", juice.id + "," + juice.id}, {"prp", ","}, {"prq", "1,2"},
        {"prmu", juice.measureUnit + "," + juice.measureUnit}, {"prl", "auto,without"}, {"cdp", "0,0"},
        {"prs", "201,201"}, {"prsb", "without,without"}, {"li", juiceLine + "," + juiceLine}, {"pa", ""}, {"paq", ""},
        {"dli", ""}};
    pugi::xml_document split = client.business("create_order_with_edit", twice);
    const auto splitLines = children(split.child("data").child("o").child("ls"), "l");
    ASSERT_EQ(splitLines.size(), 2u);
    EXPECT_EQ(attributeOf(splitLines[0], "li"), juiceLine);
    EXPECT_NE(attributeOf(splitLines[1], "li"), juiceLine);

    // An empty error code is how success reads here. The two checks after it differ on purpose: a
    // listing simply leaves the deleted order out, while opening it by id has to be refused.
    EXPECT_EQ(errorCode(client.business("delete_order", {{"or", id}})), QString());
    EXPECT_FALSE(lists(ordersToday(), id));
    EXPECT_FALSE(errorCode(client.business("get_order_by_id", {{"or", id}})).isEmpty());
}

// Follows one invoice's balance through a payment, a repeat, an excessive payment and a reversal.
// Balances are compared as text, so a difference of one cent fails.
TEST_F(BusinessOperations, APaymentLowersItsDebtAndAReversalRaisesItAgain)
{
    pugi::xml_document debts;
    pugi::xml_node debt = firstDebt(debts);
    ASSERT_TRUE(debt);
    const QString number = text(debt, "rn");
    const QString before = text(debt, "b");
    // The payment below is booked as 10.01, so the invoice has to owe enough for it. On a smaller
    // debt the payment would be refused and the later checks would fail for the wrong reason.
    ASSERT_GT(before.toDouble(), 10);
    // The payment takes the type an account fixes for every payment, which the login data names by its text.
    const QString fixedType = QStringLiteral("44789a89-8eff-4f93-85bc-1d65247d0b64");
    pugi::xml_document login = client.business("login", {});
    pugi::xml_node type
        = login.child("data").child("dts").find_child_by_attribute("dt", "i", "44789a89-8eff-4f93-85bc-1d65247d0b64");
    EXPECT_EQ(QString::fromUtf8(type.text().get()), QStringLiteral("касов ордер"));
    EXPECT_EQ(attributeOf(type, "e"), QStringLiteral("Cash_Payment_Transactions"));
    // The invoice is described with values copied from the debt just listed, the way a client
    // would send them back. "pay" has three decimals on purpose: 10.005 is booked as 10.01, and
    // the debt has to fall by that rounded amount.
    Fields payment{{"co", kTrade}, {"af", "301"}, {"pdt", fixedType}, {"s", "20"}, {"pi", text(debt, "pi")},
        {"dt", attributeOf(debt.child("rt"), "i")}, {"dn", number}, {"rit", attributeOf(debt.child("rit"), "i")},
        {"rin", text(debt, "rin")}, {"rid", text(debt, "rid")}, {"pt", attributeOf(debt.child("pt"), "i")},
        {"n", "Платено & <разписка>"}, {"pay", "10.005"}, {"print", "true"}, {"document_token", "pay-1"}};
    pugi::xml_document paid = client.business("create_payment", payment);
    pugi::xml_node transaction = paid.child("data").child("t");
    EXPECT_EQ(text(transaction, "dt"), QStringLiteral("касов ордер"));
    EXPECT_EQ(attributeOf(transaction, "ta"), QStringLiteral("10.01"));
    EXPECT_EQ(attributeOf(transaction, "di"), QStringLiteral("R"));
    // With 120.00 owed the new balance would be 109.99. Subtracting 10.005 instead would leave
    // half a cent for the rounding to settle.
    const QString lowered = moneyText(before.toDouble() - 10.01);
    EXPECT_EQ(balanceOf(number), lowered);

    // The same payment sent again pays nothing more; one above what is owed is refused.
    client.business("create_payment", payment);
    EXPECT_EQ(balanceOf(number), lowered);
    set(payment, QStringLiteral("document_token"), QStringLiteral("pay-2"));
    set(payment, QStringLiteral("pay"), QString::number(lowered.toDouble() + 1, 'f', 2));
    // The new token is what makes this a real test of the limit. Under pay-1 the server would
    // return the booked payment again and the amount would not be looked at.
    EXPECT_EQ(errorCode(client.business("create_payment", payment)), QStringLiteral("31"));
    EXPECT_EQ(balanceOf(number), lowered);

    // The reversal refers to the transaction by its id and gives no amount. The amount comes from
    // the booking, which is why the balance can return to exactly its first value.
    pugi::xml_document reversed = client.business("create_reverse_payment",
        {{"co", kTrade}, {"af", "301"}, {"i", attributeOf(transaction, "i")}, {"n", "Грешна сума"},
            {"document_token", "reverse-1"}});
    pugi::xml_node reversal = reversed.child("data").child("t");
    EXPECT_EQ(attributeOf(reversal, "di"), QStringLiteral("I"));
    // The reversal names its original by the transaction number, not by the id used in the
    // request.
    EXPECT_EQ(text(reversal, "PAYMENT_TRANSACTION_ORIGINAL"), attributeOf(transaction, "n"));
    EXPECT_EQ(balanceOf(number), before);
    // Its fiscal print recorded, the original counts as reversed on paper too.
    client.business("payment_fiscal_printed",
        {{"s", "40"}, {"i", attributeOf(reversal, "i")}, {"j", "{\"receipt\": \"0000042\"}"}, {"print", "true"},
            {"document_token", "printed-1"}});
    EXPECT_EQ(client.state().books.transactions.find(attributeOf(transaction, "i"))->state, 50);
    // Looks the order up through the type and number of the invoice. With returnPrints set, the
    // answer also carries the recorded receipts, and the JSON must come back character for
    // character, its quotes included.
    pugi::xml_document fiscal = client.business("get_order_by_document_type_and_number",
        {{"dt", attributeOf(debt.child("rt"), "i")}, {"no", number}, {"returnPrints", "true"}});
    pugi::xml_node printedOrder = fiscal.child("data").child("o");
    ASSERT_FALSE(children(printedOrder.child("ls"), "l").empty());
    const auto prints = children(printedOrder.child("return_fiscal_prints"), "order");
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(text(prints[0], "print"), QStringLiteral("{\"receipt\": \"0000042\"}"));
    // The print is tied to order lines by their ids; here it must name exactly the first line of
    // the returned order.
    EXPECT_EQ(attributeOf(prints[0], "lines"), attributeOf(printedOrder.child("ls").child("l"), "li"));
    // A payment can be reversed once. The request has a token of its own, so the refusal comes
    // from the state of the payment and not from a remembered answer.
    EXPECT_EQ(errorCode(client.business("create_reverse_payment",
                  {{"i", attributeOf(transaction, "i")}, {"n", ""}, {"document_token", "reverse-2"}})),
        QStringLiteral("31"));

    // The period holds two transactions, the payment of 10.01 and its reversal, which cancel to
    // 0.00. The repeated payment and the refused ones must not appear among them.
    pugi::xml_document report = client.business("get_payments_by_period",
        {{"co", kTrade}, {"print", "true"}, {"df", today()}, {"dt", today()}, {"total", "true"}});
    pugi::xml_node transactions = report.child("data").child("ts");
    EXPECT_EQ(children(transactions, "t").size(), 2u);
    EXPECT_EQ(attributeOf(transactions, "b"), QStringLiteral("0.00"));
}

// A credit note is settled by paying out: its payment has the debt's sign, is an expense, and its fiscal order is
// the order of the invoice it takes back, with that invoice's recorded sale prints.
TEST_F(BusinessOperations, ACreditNoteIsPaidOutAndStandsForItsInvoicesOrder)
{
    // No client is given, so the answer covers the debts of the whole company. credit and invoice
    // below are handles into this document, which is why it is kept to the end of the test.
    pugi::xml_document all = client.business("get_unpaid_invoices", {{"co", kTrade}});
    pugi::xml_node credit;
    pugi::xml_node invoice;
    for (pugi::xml_node debt : all.child("data").child("invoices").children("i")) {
        if (text(debt, "rn") == QLatin1String("2100000001"))
            credit = debt;
        if (text(debt, "rn") == QLatin1String("2000001000"))
            invoice = debt;
    }
    // Both documents are found by fixed numbers from the demo data. If either is missing, nothing
    // below has a meaning, so the test stops.
    ASSERT_TRUE(credit && invoice);
    EXPECT_EQ(attributeOf(credit.child("rt"), "cr"), QStringLiteral("true"));
    EXPECT_EQ(text(credit, "b"), QStringLiteral("-30.00"));
    // The partner is read from the credit note and used for the invoice as well, so both have to
    // belong to the same partner.
    const Fields party{{"co", kTrade}, {"pi", text(credit, "pi")}};
    // The sale is paid and its receipt recorded before the refund. That receipt is what the credit
    // note's fiscal order has to show later, so these two requests must come first.
    pugi::xml_document sale = client.business(
        "create_payment", party + Fields{{"dn", text(invoice, "rn")}, {"pay", "12"}, {"document_token", "sale-1"}});
    client.business("payment_fiscal_printed",
        {{"s", "40"}, {"i", attributeOf(sale.child("data").child("t"), "i")}, {"j", "{\"receiptNumber\": \"0000007\"}"},
            {"document_token", "sale-1-printed"}});

    // 5 has the wrong sign for a debt of -30.00, and -30.01 is one cent too much. Each amount
    // doubles as its own token; with a shared token the second refusal would merely repeat the
    // first and prove nothing.
    for (const char* wrong : {"5", "-30.01"})
        EXPECT_EQ(errorCode(client.business("create_payment",
                      party + Fields{{"dn", text(credit, "rn")}, {"pay", wrong}, {"document_token", wrong}})),
            QStringLiteral("31"))
            << wrong;
    // Paying -30 settles the debt of -30.00 in full, so the last check of the test expects the
    // credit note to be gone from the unpaid list.
    pugi::xml_document refund = client.business(
        "create_payment", party + Fields{{"dn", text(credit, "rn")}, {"pay", "-30"}, {"document_token", "refund-1"}});
    pugi::xml_node paidOut = refund.child("data").child("t");
    EXPECT_EQ(attributeOf(paidOut, "di"), QStringLiteral("I"));
    EXPECT_EQ(attributeOf(paidOut.child("ls").child("l").child("d"), "cr"), QStringLiteral("true"));

    // The lookup uses the type and number of the credit note, yet the print expected is receipt
    // 0000007, which was recorded for the payment of the invoice.
    pugi::xml_document fiscal = client.business("get_order_by_document_type_and_number",
        {{"dt", attributeOf(credit.child("rt"), "i")}, {"no", text(credit, "rn")}, {"returnPrints", "true"}});
    const auto prints = children(fiscal.child("data").child("o").child("return_fiscal_prints"), "order");
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(text(prints[0], "print"), QStringLiteral("{\"receiptNumber\": \"0000007\"}"));
    pugi::xml_document after = client.business("get_unpaid_invoices", {{"co", kTrade}});
    for (pugi::xml_node debt : after.child("data").child("invoices").children("i"))
        EXPECT_NE(text(debt, "rn"), QStringLiteral("2100000001"));
}

// What the server adds to an order it books: the quantity bonus's mark, a free line on top, the lot it took for a
// lot method, and the custom property of the delivery method it was sent with.
TEST_F(BusinessOperations, AnOrderComesBackWithItsBonusesTheLotsTakenAndItsDeliveryMethod)
{
    const Product& juice = *products[0];
    const Product& wafers = *products[6];
    const Product& chocolate = *products[7];
    // The rest of the test expects the chocolate as the bonus earned by the wafers. Checking the
    // shared category first makes a change in the demo data fail here and not in the middle of the
    // bonus checks.
    ASSERT_EQ(wafers.categoryId, chocolate.categoryId);
    // Entries 1 and 2 of the lots serve as the earlier and the later one. The assertion below
    // confirms that order of expiry before the test relies on it.
    const ProductLot earliest = productLots(wafers)[1];
    ASSERT_LT(earliest.expiry, productLots(wafers)[2].expiry);
    // Sends the same two lines, juice and wafers, while the operation, token, quantities and lots
    // vary. Both lines are "new", so it only suits creating a document; the edit below builds its
    // own fields.
    auto send = [&](const char* kind, const QString& token, const QString& quantities, const QString& lots) {
        Fields fields = orderHeader(token);
        fields += Fields{{"pr", juice.id + "," + wafers.id}, {"prp", ","}, {"prq", quantities},
            {"prmu", juice.measureUnit + "," + wafers.measureUnit}, {"prl", lots}, {"cdp", "0,0"}, {"prs", "201,201"},
            {"prsb", "without,without"}, {"li", "new,new"}, {"pa", ""}, {"paq", ""}, {"dli", ""},
            {"delivery_method", "9c84f587-e788-4acf-98fc-cc503d87de0c"}};
        return client.business(QString::fromLatin1(kind), fields);
    };

    // 23 juices earn nothing; 100 wafers earn the quantity bonus and two chocolates on top, at their list price,
    // from the earliest lot that holds them.
    pugi::xml_document booked = send("create_order_with_edit", "bonus-1", "23,100", "auto,auto");
    pugi::xml_node order = booked.child("data").child("o");
    auto lines = children(order.child("ls"), "l");
    // Two lines were sent and one is added. The marks tell them apart: none on the juice, D on the
    // line that got the quantity discount and P on the line put on top.
    ASSERT_EQ(lines.size(), 3u) << errorCode(booked).toStdString();
    EXPECT_EQ(attributeOf(lines[0], "b"), QString());
    EXPECT_EQ(attributeOf(lines[0].child("l"), "i"), QString()) << "juice is kept without lots";
    EXPECT_EQ(attributeOf(lines[1], "b"), QStringLiteral("D"));
    EXPECT_EQ(attributeOf(lines[1].child("l"), "i"), earliest.id);
    EXPECT_EQ(text(lines[1], "l"), earliest.name);
    EXPECT_EQ(attributeOf(lines[1].child("l"), "d"), earliest.expiry.toString(Qt::ISODate));
    EXPECT_EQ(attributeOf(lines[2], "b"), QStringLiteral("P"));
    EXPECT_EQ(attributeOf(lines[2], "pi"), chocolate.id);
    EXPECT_EQ(text(lines[2], "q"), QStringLiteral("2"));
    // The added line is 2 chocolates at list price without a discount, so it has an amount of its
    // own. The net sum below runs over all three lines and has to include it.
    EXPECT_EQ(text(lines[2], "t"), moneyText(2 * listPrice(chocolate, chocolate.measureUnit)));
    EXPECT_EQ(text(lines[2], "dp"), QStringLiteral("0"));
    EXPECT_EQ(attributeOf(lines[2].child("l"), "i"), productLots(chocolate)[1].id);
    double net = 0;
    for (pugi::xml_node line : lines)
        net += text(line, "t").toDouble();
    EXPECT_EQ(attributeOf(order, "st"), moneyText(net));
    // The delivery method comes back as the custom property the closed order shows, beside its id.
    pugi::xml_node property = order.child("cps").child("cp");
    EXPECT_EQ(attributeOf(property, "c"), QStringLiteral("DeliveryStyle"));
    EXPECT_EQ(text(property, "v"), QStringLiteral("Куриер - фирмен"));
    EXPECT_EQ(text(order, "dm"), QStringLiteral("9c84f587-e788-4acf-98fc-cc503d87de0c"));

    // Edited with the chocolate bought, the order earns no second one; a named lot stays as sent.
    const QString later = productLots(wafers)[2].id;
    Fields edit = orderHeader(QStringLiteral("bonus-2"));
    // The kept wafer line and the removed juice line take their ids from lines, which still holds
    // the nodes of the booked order here. It is reassigned only after the edit was sent, so these
    // fields must be built first.
    edit += Fields{{"de", attributeOf(order, "i")}, {"pr", wafers.id + "," + chocolate.id}, {"prp", ","},
        {"prq", "50,1"}, {"prmu", wafers.measureUnit + "," + chocolate.measureUnit}, {"prl", later + ",auto"},
        {"cdp", "0,0"}, {"prs", "201,201"}, {"prsb", "without,without"}, {"li", attributeOf(lines[1], "li") + ",new"},
        {"pa", ""}, {"paq", ""}, {"dli", attributeOf(lines[0], "li")}};
    pugi::xml_document edited = client.business("create_order_with_edit", edit);
    lines = children(edited.child("data").child("o").child("ls"), "l");
    ASSERT_EQ(lines.size(), 3u) << errorCode(edited).toStdString();
    // With "auto" the wafers got the earliest lot. Naming a later one must be respected and not
    // replaced by the earliest again.
    EXPECT_EQ(attributeOf(lines[0].child("l"), "i"), later);
    EXPECT_EQ(attributeOf(lines[1], "b"), QString());
    EXPECT_EQ(attributeOf(lines[2], "b"), QStringLiteral("P"));
    // The bonus has to pick a product the order does not contain yet, so neither the wafers nor
    // the chocolate qualifies.
    EXPECT_NE(attributeOf(lines[2], "pi"), chocolate.id);
    EXPECT_NE(attributeOf(lines[2], "pi"), wafers.id);

    // An offer earns the percentage but nothing on top: its edit would sell every line.
    pugi::xml_document offer = send("create_offer_with_delete", "bonus-3", "1,100", ",");
    lines = children(offer.child("data").child("o").child("ls"), "l");
    ASSERT_EQ(lines.size(), 2u) << errorCode(offer).toStdString();
    EXPECT_EQ(attributeOf(lines[1], "b"), QStringLiteral("D"));
}

TEST_F(BusinessOperations, RefusalsComeInTheServersEnvelope)
{
    // A dairy product is kept in lots: more than its largest lot cannot come from one.
    const Product& yoghurt = *products[2];
    // The quantity of 100000 comes with the lot method "one", which forbids splitting it over
    // several lots. Code, type and both arguments of the error are checked, because the product's
    // id and code are needed to tell which line was refused.
    Fields oneLot = orderHeader(QStringLiteral("token-lot"));
    oneLot += Fields{{"pr", yoghurt.id}, {"prp", ""}, {"prq", "100000"}, {"prmu", yoghurt.measureUnit}, {"prl", "one"},
        {"cdp", "0"}, {"prs", "201"}, {"prsb", "without"}, {"li", "new"}, {"pa", ""}, {"paq", ""}, {"dli", ""}};
    pugi::xml_document refused = client.business("create_order_with_edit", oneLot);
    pugi::xml_node error = refused.child("data").child("error");
    EXPECT_EQ(attributeOf(error, "type"), QStringLiteral("asp"));
    EXPECT_EQ(attributeOf(error, "code"), QStringLiteral("1"));
    EXPECT_EQ(attributeOf(error, "arg1"), yoghurt.id);
    EXPECT_TRUE(attributeOf(error, "arg0").contains(yoghurt.code));

    // A client already known by its registration number is offered for takeover with its id.
    const Fields existing{{"co", kTrade}, {"license", "DEMO"}, {"document_token", "client-1"},
        {"company_name", "Нова фирма"}, {"company_number", buyer.registrationNumber}, {"location_name", "Склад"}};
    pugi::xml_document takeover = client.business("create_client", existing);
    EXPECT_EQ(attributeOf(takeover.child("data").child("error"), "code"), QStringLiteral("139"));
    EXPECT_EQ(text(takeover.child("data").child("error"), "info"), buyer.id);

    // One refused request: its label, its fields and the expected code. The label also decides
    // which way the loop below sends it.
    struct Case {
        const char* label;
        Fields fields;
        const char* code;
    };
    const Case cases[] = {
        {"get_order_by_id", {{"or", "1"}}, "31"},
        {"create_order_with_edit",
            Fields{{"cl", client.state().company.clients.list().back()->id}, {"o", site.id}, {"pr", products[0]->id},
                {"prq", "1"}},
            "31"},
        {"create_order_with_edit", orderHeader("token-inf") + Fields{{"pr", products[0]->id}, {"prq", "inf"}}, "31"},
        {"create_order_with_edit",
            orderHeader("token-price") + Fields{{"pr", products[0]->id}, {"prq", "1"}, {"prp", "1.2.3"}}, "31"},
        {"create_transfer_with_delete", {{"fs", "201"}, {"ts", "201"}, {"pr", products[0]->id}, {"prq", "1"}}, "31"},
        {"create_visit", {{"u", "demo"}, {"l", "DEMO"}, {"sdt", "2026-12-01 10:00:00"}, {"edt", ""}}, "31"},
        {"get_gps_coordinates_by_address", {{"lang", "bg"}, {"adr", "Някъде извън картата 5"}}, "167"},
    };
    for (const Case& c : cases) {
        const QString label = QString::fromLatin1(c.label);
        // Everything goes to the business server except create_visit and labels that begin with
        // get_gps. A new row for another configuration operation needs its own branch here, or it
        // would be sent to the wrong server.
        const bool business = label != QLatin1String("create_visit") && !label.startsWith(QLatin1String("get_gps"));
        const pugi::xml_document answer = business   ? client.business(label, c.fields)
            : label == QLatin1String("create_visit") ? client.configuration(label, c.fields)
                                                     : client.configurationWithCredentials(label, c.fields);
        EXPECT_EQ(errorCode(answer), QString::fromLatin1(c.code)) << c.label;
    }
}

// A token gets the answer it got first, whatever its request says now: a refused request has to come with a new
// token. The one-time refusal books nothing and gives way to the operation's own answer.
TEST_F(BusinessOperations, ATokenAnsweredBeforeGetsItsFirstAnswerRefusalsIncluded)
{
    pugi::xml_document debts;
    pugi::xml_node debt = firstDebt(debts);
    ASSERT_TRUE(debt);
    const QString number = text(debt, "rn");
    const double before = text(debt, "b").toDouble();
    // The amount is one unit more than the balance, so the first request is refused and that
    // refusal is what the token will stand for.
    Fields payment{{"co", kTrade}, {"af", "301"}, {"pdt", "704"}, {"s", "20"}, {"pi", text(debt, "pi")},
        {"dt", attributeOf(debt.child("rt"), "i")}, {"dn", number}, {"pt", attributeOf(debt.child("pt"), "i")},
        {"pay", QString::number(before + 1, 'f', 2)}, {"print", "true"}, {"document_token", "pay-refused"}};
    EXPECT_EQ(errorCode(client.business("create_payment", payment)), QStringLiteral("31")) << "above the debt";
    set(payment, QStringLiteral("pay"), QStringLiteral("2"));
    // 2 is an amount the debt could take, so only the token explains this refusal. The balance
    // check after it confirms that nothing was booked on the side.
    EXPECT_EQ(errorCode(client.business("create_payment", payment)), QStringLiteral("31"))
        << "mended, with the refused token: refused again";
    EXPECT_EQ(balanceOf(number), moneyText(before));

    // Makes the next create_payment fail without any fault in its fields. The failure is not
    // switched off again below, so the booking under the new token also shows that it applied
    // once.
    client.server().setFailure(QStringLiteral("create_payment"), FailMode::RefusedOnce);
    set(payment, QStringLiteral("document_token"), QStringLiteral("pay-once"));
    const pugi::xml_document refusedOnce = client.business("create_payment", payment);
    EXPECT_FALSE(errorCode(refusedOnce).isEmpty());
    EXPECT_EQ(balanceOf(number), moneyText(before)) << "the one-time refusal books nothing";
    EXPECT_FALSE(errorCode(client.business("create_payment", payment)).isEmpty()) << "its token stays refused";
    set(payment, QStringLiteral("document_token"), QStringLiteral("pay-new"));
    const pugi::xml_document paid = client.business("create_payment", payment);
    EXPECT_TRUE(errorCode(paid).isEmpty()) << "a new token is booked";
    EXPECT_EQ(balanceOf(number), moneyText(before - 2));
    // The repeat is judged by the transaction id and by the balance. The debt has fallen by 2 in
    // all; a second booking would make it 4.
    EXPECT_EQ(attributeOf(client.business("create_payment", payment).child("data").child("t"), "i"),
        attributeOf(paid.child("data").child("t"), "i"))
        << "sent again, the booking's own answer";
    EXPECT_EQ(balanceOf(number), moneyText(before - 2));
}

// A draft travels as a whole XML document in Base64 and must come back as elements. It belongs to
// the identity it was stored under.
TEST_F(BusinessOperations, DraftsAreKeptListedOpenedAndDeleted)
{
    pugi::xml_document snapshot;
    pugi::xml_node root = snapshot.append_child("data");
    child(root, "basket_client", buyer.id);
    child(root, "basket_note", QStringLiteral("Чай & кафе"));
    pugi::xml_node items = child(child(root, "basket_items"), "data");
    // These lists are left empty on purpose. The check on "pps" below shows that an empty element
    // survives storing and reopening.
    for (const char* list : {"ps", "bps", "pps"})
        child(items, list);
    const QByteArray draft = xmlAnswer(snapshot).body;
    const Fields identity{{"u", "demo"}, {"l", "DEMO"}};
    EXPECT_EQ(errorCode(client.configuration("keep_order_in_drafts",
                  identity + Fields{{"d", draft.toBase64()}, {"ci", buyer.id}, {"oi", site.id}})),
        QString());
    pugi::xml_document listed = client.configuration("get_orders_from_drafts", identity);
    pugi::xml_node entry = listed.child("data").child("os").child("o");
    EXPECT_EQ(attributeOf(entry, "ci"), buyer.id);
    EXPECT_EQ(attributeOf(entry, "oi"), site.id);
    const QString id = attributeOf(entry, "i");

    // The stored document's root sits inside the returned order element, which is why the path
    // goes through "data" twice.
    pugi::xml_document opened = client.configuration("get_order_from_drafts", {{"i", id}});
    pugi::xml_node kept = opened.child("data").child("o").child("data");
    EXPECT_EQ(text(kept, "basket_note"), QStringLiteral("Чай & кафе"));
    EXPECT_TRUE(kept.child("basket_items").child("data").child("pps"));
    // Another salesperson does not see it.
    EXPECT_FALSE(client.configuration("get_orders_from_drafts", {{"u", "maria"}, {"l", "DEMO"}})
                     .child("data")
                     .child("os")
                     .child("o"));

    EXPECT_EQ(errorCode(client.configuration("delete_order_from_drafts", {{"i", id}})), QString());
    EXPECT_FALSE(client.configuration("get_orders_from_drafts", identity).child("data").child("os").child("o"));
}

TEST_F(BusinessOperations, ACreatedClientIsInTheLoginDataAndItsObjectCanBeEdited)
{
    const Fields form{{"co", kTrade}, {"license", "DEMO"}, {"document_token", "new-client"},
        {"company_name", "Вега & Син"}, {"company_type", "ООД"}, {"company_number", "831234567"},
        {"company_vat_number", "BG831234567"}, {"company_country", "801"}, {"location_name", "Магазин \"Вега\""},
        {"location_address", "гр. Русе, ул. \"Шипка\" 3"}, {"location_gps_latitude", "43.8356"},
        {"location_gps_longitude", "25.9657"}, {"location_telephone", "082 123456"},
        {"location_email", "vega@primer.bg"}};
    EXPECT_EQ(errorCode(client.business("create_client", form)), QString());
    EXPECT_EQ(errorCode(client.business("create_client", form)), QString()); // the same token books it once

    // Reads the login data anew on each call and returns the id and address of the client's first
    // object, or two empty strings when no client has that name. The values are copied out as
    // strings, so the login document may go away.
    auto find = [this](const QString& name) -> std::pair<QString, QString> {
        pugi::xml_document login = client.business("login", {});
        for (pugi::xml_node entry : login.child("data").child("cls").children("c"))
            if (text(entry, "n") == name) {
                pugi::xml_node object = entry.child("os").child("o");
                return {attributeOf(object, "i"), text(object, "a")};
            }
        return {};
    };
    // The name in the login data is the company name followed by its type, so the search uses both
    // parts and not the name that was sent alone.
    const auto [objectId, address] = find(QStringLiteral("Вега & Син ООД"));
    ASSERT_FALSE(objectId.isEmpty());
    EXPECT_EQ(address, QStringLiteral("гр. Русе, ул. \"Шипка\" 3"));
    // Adding the comparison counts the clients with this number. The count must be 1: 0 would mean
    // that nothing was stored, and 2 that the repeated request created the client again.
    int named = 0;
    for (const Client* known : client.state().company.clients.list())
        named += known->registrationNumber == QLatin1String("831234567");
    EXPECT_EQ(named, 1);

    EXPECT_EQ(errorCode(client.business("edit_client_object",
                  {{"co", kTrade}, {"o", objectId}, {"license", "DEMO"}, {"document_token", "edit-object"},
                      {"edit_location_name", "Магазин \"Вега\" 2"},
                      {"edit_location_address", "гр. Русе, бул. \"България\" 8"}})),
        QString());
    EXPECT_EQ(find(QStringLiteral("Вега & Син ООД")).second, QStringLiteral("гр. Русе, бул. \"България\" 8"));

    // Positions and addresses are placed in the town they are nearest to.
    pugi::xml_document placed = client.configurationWithCredentials(
        "get_address_by_gps_coordinates", {{"lang", "bg"}, {"lat", "42.14"}, {"lng", "24.75"}});
    EXPECT_TRUE(text(placed.child("data"), "a").startsWith(QStringLiteral("гр. Пловдив")));
    pugi::xml_document position = client.configurationWithCredentials(
        "get_gps_coordinates_by_address", {{"lang", "bg"}, {"adr", "гр. Варна, ул. \"Шипка\" 3"}});
    // The answer has to fall within 0.02 degrees of the town, which leaves room for a position
    // that depends on the street.
    EXPECT_NEAR(attributeOf(position.child("data").child("gl"), "lat").toDouble(), 43.21, 0.02);
    EXPECT_NEAR(attributeOf(position.child("data").child("gl"), "lng").toDouble(), 27.91, 0.02);
}

TEST_F(BusinessOperations, WarehouseDocumentsAndVisitsAreKept)
{
    const Product& moved = *products[0];
    // Stock is read before the first booking and later checks compare differences, so the test
    // does not depend on the amounts in the demo data. moved refers to the live product, and each
    // call looks at the current stock.
    const double inFrom = stockOf(moved, QStringLiteral("201"));
    const double inTo = stockOf(moved, QStringLiteral("202"));
    pugi::xml_document transfer = client.business("create_transfer_with_delete",
        {{"de", ""}, {"co", kTrade}, {"fs", "201"}, {"ts", "202"}, {"af", "301"}, {"ot", "705"}, {"s", "30"},
            {"n", "За бус <2>"}, {"dout", today()}, {"din", today(1)}, {"document_token", "transfer-1"},
            {"pr", products[0]->id}, {"prq", "4"}, {"prmu", products[0]->measureUnit}, {"prl", "without"}});
    const QString transferId = attributeOf(transfer.child("data").child("o"), "i");
    ASSERT_FALSE(transferId.isEmpty()) << errorCode(transfer).toStdString();
    // Fetches the list on every call. The document behind the returned nodes is gone once the
    // lambda returns, so use the result for its size or emptiness only.
    auto listedTransfers = [&] {
        return children(client.business("get_transfers_by_period", {{"co", kTrade}, {"df", today()}, {"dt", today()}})
                            .child("data")
                            .child("ts"),
            "t");
    };
    ASSERT_EQ(listedTransfers().size(), 1u);
    // A transfer moves stock as soon as it is booked: 4 leave store 201 and arrive in 202.
    // Deleting it further down has to put them back.
    EXPECT_EQ(stockOf(moved, QStringLiteral("201")), inFrom - 4);
    EXPECT_EQ(stockOf(moved, QStringLiteral("202")), inTo + 4);
    EXPECT_EQ(text(client.business("get_transfer_by_id", {{"or", transferId}}).child("data").child("o"), "no"),
        QStringLiteral("За бус <2>"));
    client.business("delete_transfer", {{"or", transferId}});
    EXPECT_TRUE(listedTransfers().empty());
    EXPECT_EQ(stockOf(moved, QStringLiteral("201")), inFrom);

    // Picking a warehouse order makes a receipt of its picked lines and takes the order off the list.
    const Fields orderPeriod{{"co", kTrade}, {"st", "201"}, {"af", "301"}, {"df", today(-5)}, {"dt", today()}};
    pugi::xml_document orders = client.business("get_warehouse_orders_by_period", orderPeriod);
    pugi::xml_node order = orders.child("data").child("os").child("o");
    ASSERT_TRUE(order);
    const std::size_t before = children(orders.child("data").child("os"), "o").size();
    // Only the first line of the order is picked. The receipt copies its product, unit, lot and
    // other ids from it, and "psol" carries the line's own id, which links the receipt to the
    // warehouse order.
    pugi::xml_node line = order.child("lines").child("l");
    pugi::xml_document receipt = client.business("create_warehouse_receipt_with_delete",
        {{"co", kTrade}, {"af", "301"}, {"document_token", "receipt-1"}, {"st", "201"}, {"s", "30"},
            {"dir", text(order, "dir")}, {"n", text(order, "no")}, {"pi", attributeOf(order.child("par"), "i")},
            {"pr", attributeOf(line.child("p"), "i")}, {"prq", text(line, "q")},
            {"prmu", attributeOf(line.child("mu"), "i")}, {"prl", attributeOf(line.child("lot"), "i")},
            {"stbin", attributeOf(line.child("sb"), "i")}, {"prsn", attributeOf(line.child("sn"), "i")},
            {"psol", attributeOf(line, "i")}});
    const QString receiptId = attributeOf(receipt.child("data").child("t"), "i");
    ASSERT_FALSE(receiptId.isEmpty()) << errorCode(receipt).toStdString();
    // The same period is asked for as before, so the only change should be that the picked order
    // is gone: one entry less.
    EXPECT_EQ(
        children(client.business("get_warehouse_orders_by_period", orderPeriod).child("data").child("os"), "o").size(),
        before - 1);
    pugi::xml_document opened = client.business("get_warehouse_receipt_by_id", {{"i", receiptId}});
    EXPECT_EQ(children(opened.child("data").child("t").child("ls"), "l").size(), 1u);

    // A receipt may book a line out of its store, with a quantity below 0; a line of nothing is refused, and so is a
    // transfer of less than nothing.
    const double held = stockOf(moved, QStringLiteral("201"));
    // Books the juice and the water together, with only the token and the quantities changing. The
    // other lists hold one empty entry for each line.
    auto receive = [&](const QString& token, const QString& quantities) {
        return client.business("create_warehouse_receipt_with_delete",
            {{"co", kTrade}, {"af", "301"}, {"document_token", token}, {"de", ""}, {"st", "201"}, {"dt", "706"},
                {"s", "20"}, {"n", ""}, {"pr", moved.id + "," + products[1]->id}, {"prq", quantities},
                {"prmu", moved.measureUnit + "," + products[1]->measureUnit}, {"prl", ","}, {"stbin", ","},
                {"prsn", ","}, {"psol", ","}});
    };
    // -3 belongs to the juice and 2 to the water, so the juice in store 201 must drop by 3 below
    // held.
    pugi::xml_document negative = receive(QStringLiteral("receipt-2"), QStringLiteral("-3,2"));
    const QString negativeId = attributeOf(negative.child("data").child("t"), "i");
    ASSERT_FALSE(negativeId.isEmpty()) << errorCode(negative).toStdString();
    EXPECT_EQ(stockOf(moved, QStringLiteral("201")), held - 3);
    pugi::xml_node kept = client.business("get_warehouse_receipt_by_id", {{"i", negativeId}}).child("data").child("t");
    EXPECT_EQ(text(kept.child("ls").child("l"), "q"), QStringLiteral("-3"));
    // The second line with quantity 2 is valid, but the line of 0 has to refuse the whole receipt.
    EXPECT_EQ(errorCode(receive(QStringLiteral("receipt-3"), QStringLiteral("0,2"))), QStringLiteral("31"));
    EXPECT_EQ(errorCode(client.business("create_transfer_with_delete",
                  {{"co", kTrade}, {"fs", "201"}, {"ts", "202"}, {"document_token", "transfer-2"}, {"pr", moved.id},
                      {"prq", "-1"}, {"prmu", moved.measureUnit}, {"prl", "without"}})),
        QStringLiteral("31"));

    EXPECT_EQ(
        errorCode(client.configuration("create_visit",
            {{"u", "demo"}, {"l", "DEMO"}, {"cl", buyer.id}, {"cln", buyer.name}, {"ob", site.id}, {"obn", site.name},
                {"sdt", today() + " 09:15:00"}, {"sgc", "42.69,23.32"}, {"edt", today() + " 09:40:00"},
                {"egc", "42.69,23.32"}, {"ots", "true"}, {"n", "Витрина & цени"}, {"r", "1,4"}})),
        QString());
    // This query identifies the caller differently from create_visit: it adds the account's
    // database name passed through scrambled, and DEMO goes under "li" instead of "l".
    pugi::xml_document visits = client.configuration("get_visits_by_period",
        {{"d", client.scrambled(client.state().company.accounts.front().database())}, {"u", "demo"}, {"li", "DEMO"},
            {"df", today()}, {"dt", today()}});
    pugi::xml_node visit = visits.child("data").child("vs").child("v");
    EXPECT_EQ(attributeOf(visit, "sdt"), today() + " 09:15:00");
    EXPECT_EQ(attributeOf(visit, "r"), QStringLiteral("1,4"));
    EXPECT_EQ(text(visit, "n"), QStringLiteral("Витрина & цени"));
}

TEST_F(BusinessOperations, TheCatalogueFollowsTheCompanysRules)
{
    const Product& water = *products[1];
    const double carton = unitFactor(water, QStringLiteral("505"));
    // The barcode is that of a box, so the answer has to give the product together with the unit
    // 505 and how many base units it contains.
    pugi::xml_document scanned = client.business("get_products_by_barcode", {{"c", kTrade}, {"bc", boxBarcode(water)}});
    const auto found = children(scanned.child("data").child("ps"), "p");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(attributeOf(found[0], "i"), water.id);
    EXPECT_EQ(attributeOf(found[0], "bcc"), decimalText(carton));
    EXPECT_EQ(attributeOf(found[0], "bcmu"), QStringLiteral("505"));

    // The search is the server's LIKE, blind to the case of Cyrillic letters.
    pugi::xml_document searched = client.business("get_products_by_search", {{"co", kTrade}, {"s", "%ябълка%мента%"}});
    const auto matches = children(searched.child("data").child("ps"), "p");
    // The loop below would pass without checking anything if the search found nothing, hence the
    // assertion first.
    ASSERT_FALSE(matches.empty());
    for (pugi::xml_node match : matches)
        EXPECT_TRUE(QString::fromUtf8(match.text().get()).startsWith(QStringLiteral("Сок \"Ябълка & Мента\"")));

    // A carton is priced as its bottles, and a large quantity costs less a unit.
    pugi::xml_document prices = client.business("get_products_price",
        {{"co", kTrade}, {"cl", buyer.id}, {"o", site.id}, {"pr", water.id + "," + products[0]->id}, {"prq", "2,30"},
            {"prmu", "505," + products[0]->measureUnit}});
    const auto priced = children(prices.child("data"), "p");
    ASSERT_EQ(priced.size(), 2u);
    // The price is for one carton, the list price of a bottle times the bottles in it. The
    // requested quantity of 2 must not be multiplied in.
    EXPECT_EQ(attributeOf(priced[0], "p"), decimalText(water.listPrice * carton));
    // 30 juices are asked for, and the discounted price has to be below what the same buyer pays
    // per unit for 1.
    EXPECT_LT(attributeOf(priced[1], "d").toDouble(), netPrice(*products[0], buyer.id, 1, products[0]->measureUnit));

    // Coffee is sold by the trading company only.
    const pugi::xml_document distribution = client.business("get_all_products", {{"co", "102"}});
    for (pugi::xml_node product : distribution.child("data").child("ps").children("p"))
        EXPECT_NE(client.state().company.products.find(attributeOf(product, "i"))->categoryId, QStringLiteral("403"));

    const PromoPackage& package = client.state().books.promoPackages.front();
    pugi::xml_document contents = client.business("get_promo_package_by_id",
        {{"co", kTrade}, {"cl", buyer.id}, {"o", site.id}, {"s", "201"}, {"af", "301"}, {"pp", package.id}});
    EXPECT_EQ(attributeOf(contents.child("data"), "c"), package.code);
    const auto members = children(contents.child("data").child("ps"), "p");
    ASSERT_EQ(members.size(), package.products.size());
    // Inside a package each product must cost less than its ordinary price, so the two prices of
    // the same entry are compared.
    for (pugi::xml_node member : members)
        EXPECT_LT(attributeOf(member, "d").toDouble(), attributeOf(member, "p").toDouble());
}

// Follows an order sent with state 30 instead of the header's 20. Invoice, debt, printed page and
// the refused deletion all build on this one order.
TEST_F(BusinessOperations, AReleasedOrderIsInvoicedPaidAndPrinted)
{
    Fields create = orderHeader(QStringLiteral("token-released"));
    set(create, QStringLiteral("s"), QStringLiteral("30"));
    create += Fields{{"pr", products[3]->id}, {"prp", ""}, {"prq", "4"}, {"prmu", products[3]->measureUnit},
        {"prl", "auto"}, {"cdp", "0"}, {"prs", "201"}, {"prsb", "without"}, {"li", "new"}, {"pa", ""}, {"paq", ""},
        {"dli", ""}};
    pugi::xml_document created = client.business("create_order_with_edit", create);
    pugi::xml_node order = created.child("data").child("o");
    const QString id = attributeOf(order, "i");
    ASSERT_FALSE(id.isEmpty());

    pugi::xml_document invoiced = client.business("get_invoice_by_order", {{"or", id}});
    pugi::xml_node invoice = invoiced.child("data").child("invoices").child("invoice");
    // The invoice has to repeat the order's amounts as the same text: the total equals the amount
    // with tax and the tax base equals the net.
    EXPECT_EQ(text(invoice, "total"), attributeOf(order, "ap"));
    EXPECT_EQ(text(invoice, "tax_base"), attributeOf(order, "st"));
    EXPECT_EQ(text(invoice, "original"), QStringLiteral("true"));
    EXPECT_EQ(text(invoice, "customer_name"), buyer.name);
    EXPECT_EQ(children(invoice.child("items"), "item").size(), 1u);
    // The debt is looked up by the order's "di" value, and its number and balance must be those of
    // the invoice. This ties together the order, its invoice and the money owed.
    pugi::xml_document owed
        = client.business("get_unpaid_invoices_by_document_id", {{"co", kTrade}, {"di", attributeOf(order, "di")}});
    pugi::xml_node debt = owed.child("data").child("invoices").child("i");
    EXPECT_EQ(text(debt, "rn"), text(invoice, "number"));
    EXPECT_EQ(text(debt, "b"), attributeOf(order, "ap"));

    // The printable page shows Base64 values decoded and every value escaped.
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    // This value is Base64 while the customer's name below is plain text, so the page has to
    // handle both. Each contains < or & or quotes, which must appear escaped in the HTML.
    child(data, "number", QString::fromLatin1(QStringLiteral("Магазин <Зора> & Ко").toUtf8().toBase64()));
    child(data, "customer_name", QStringLiteral("\"Зора\" <Юг>"));
    child(child(child(data, "lines"), "line"), "item_code", QStringLiteral("P01001"));
    // The finished document is encoded once more as a whole, so the number is wrapped in Base64
    // twice.
    const QByteArray printed = xmlAnswer(document).body.toBase64();
    pugi::xml_document page = client.configuration(
        "create_invoice_for_print", {{"udid", "device-1"}, {"printer", "2"}, {"invoice", printed}});
    // It is served over HTTP under the business server, where the device's browser can open it.
    const QString address = attributeOf(page.child("data").child("i"), "u");
    EXPECT_TRUE(address.startsWith(client.server().businessServerUrl() + QStringLiteral("/prints/")))
        << address.toStdString();
    // The page is fetched by its returned address, as a browser would do it. A name that was not
    // stored must give 404.
    const auto [status, body] = client.get(address);
    ASSERT_EQ(status, 200);
    const QString html = QString::fromUtf8(body);
    EXPECT_EQ(client.get(address + QStringLiteral(".missing")).first, 404);
    EXPECT_TRUE(html.contains(QStringLiteral("Магазин &lt;Зора&gt; &amp; Ко")));
    EXPECT_TRUE(html.contains(QStringLiteral("&quot;Зора&quot; &lt;Юг&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>P01001</td>")));
    EXPECT_EQ(errorCode(client.configuration(
                  "create_order_for_print", {{"udid", "device-1"}, {"printer", "2"}, {"order", "not a document"}})),
        QStringLiteral("31"));
    // Reports that the original was printed. The invoice is then read again, and its "original"
    // must have turned from true to false.
    client.business("original_invoice_is_printed", {{"i", text(invoice, "id")}, {"o", "true"}});
    EXPECT_EQ(
        text(client.business("get_invoice_by_order", {{"or", id}}).child("data").child("invoices").child("invoice"),
            "original"),
        QStringLiteral("false"));

    // Once money was paid on its invoice the order stays.
    client.business("create_payment",
        {{"co", kTrade}, {"pi", text(debt, "pi")}, {"dn", text(debt, "rn")}, {"pay", "1"},
            {"document_token", "pay-released"}});
    // A payment of 1 is enough to block the deletion, though most of the invoice is still open.
    // The order must also remain in the list.
    EXPECT_EQ(errorCode(client.business("delete_order", {{"or", id}})), QStringLiteral("31"));
    EXPECT_TRUE(lists(ordersToday(), id));
}

TEST_F(BusinessOperations, DocumentsAreStampedByTheServersOneClock)
{
    const QDateTime stamp(QDate(2027, 3, 1), QTime(10, 30));
    // Replaces the clock with a fixed time. The lambda copies stamp, so it does not depend on the
    // local variable.
    client.state().books.clock = [stamp] { return stamp; };
    Fields create = orderHeader(QStringLiteral("token-clock"));
    // The shortest order in these tests: product, quantity and unit. The remaining line lists are
    // left out and not sent empty, and the order still has to be accepted.
    create += Fields{{"pr", products[0]->id}, {"prq", "1"}, {"prmu", products[0]->measureUnit}};
    pugi::xml_document created = client.business("create_order_with_edit", create);
    const QString id = attributeOf(created.child("data").child("o"), "i");
    EXPECT_EQ(attributeOf(created.child("data").child("o"), "ct"), QStringLiteral("2027-03-01 10:30:00"));
    // The order is listed for the day of the replaced clock and not for the day before, so the
    // stamp and the period filter must use the same clock.
    EXPECT_TRUE(lists(
        client.business("get_orders_by_period", {{"co", kTrade}, {"df", "2027-03-01"}, {"dt", "2027-03-01"}}), id));
    EXPECT_FALSE(lists(
        client.business("get_orders_by_period", {{"co", kTrade}, {"df", "2027-02-28"}, {"dt", "2027-02-28"}}), id));
}

// A row whose label is misspelt would never be reached: its requests would be answered as unknown.
TEST(BusinessOperationTable, EveryRowIsReachedByItsActionCode)
{
    StandinClient client;
    // An empty list means that each operation with a handler also has an action code by which its
    // requests are recognised.
    EXPECT_EQ(client.server().labelsWithoutActionCode(), QStringList());
    QStringList labels;
    for (const Operation& operation : operationTable())
        labels << operation.label;
    // That check cannot notice a row that is absent altogether, so a sample of labels is looked up
    // by name. Exactly 1 also rules out a label entered twice.
    for (const char* label : {"get_promo_package_by_id", "create_order_with_edit", "get_unpaid_invoices_by_document_id",
             "get_warehouse_receipt_by_id", "get_objects_to_visit_by_date", "create_transaction_for_print",
             "edit_client_object"})
        EXPECT_EQ(labels.count(QString::fromLatin1(label)), 1) << label;
}

TEST(LargeCompany, FiftyThousandProductsAndFiveThousandClientsAnswerQuickly)
{
    // restart() returns the time so far and starts again from zero. started therefore covers
    // building the company and the server, and answered covers the four requests with the parsing
    // of their answers.
    QElapsedTimer timer;
    timer.start();
    StandinClient client(DemoSize{50000, 5000});
    const qint64 started = timer.restart();
    pugi::xml_document all = client.business("get_all_products", {{"co", kTrade}});
    pugi::xml_document login = client.business("login", {});
    pugi::xml_document debts = client.business("get_unpaid_invoices_by_trader", {{"co", kTrade}});
    pugi::xml_document search = client.business("get_products_by_search", {{"co", kTrade}, {"s", "%ЯБЪЛКА%"}});
    const qint64 answered = timer.elapsed();

    // Some products belong to another company, so the expected number is counted from the state
    // and not assumed to be 50000.
    std::size_t ofTrade = 0;
    for (const Product* product : client.state().company.products.list())
        ofTrade += ofCompany(product->companyIds, kTrade);
    EXPECT_EQ(children(all.child("data").child("ps"), "p").size(), ofTrade);
    EXPECT_EQ(children(login.child("data").child("cls"), "c").size(), 5000u);
    EXPECT_FALSE(children(debts.child("data").child("invoices"), "i").empty());
    EXPECT_FALSE(children(search.child("data").child("ps"), "p").empty());
    // A quadratic step would take minutes here; the bounds leave room for a busy machine. The sanitizers slow
    // everything several times over.
#ifdef __SANITIZE_ADDRESS__
    constexpr qint64 kSlowdown = 5;
#else
    // The limit is 3000 ms for each phase, or 15000 ms when the address sanitizer is on, which is
    // when the macro above is defined.
    constexpr qint64 kSlowdown = 1;
#endif
    EXPECT_LT(started, 3000 * kSlowdown);
    EXPECT_LT(answered, 3000 * kSlowdown);
    // Writes the measured times into the test report. The checks above are EXPECTs, which do not
    // stop the test, so the figures are recorded even when a limit was missed.
    RecordProperty("start_ms", int(started));
    RecordProperty("answers_ms", int(answered));
}

} // namespace
} // namespace standin::testing

namespace standin::testing {
namespace {

// The same operation is asked for two users. A distributor's statement contains the trader's
// statement nested in "tp", while the trader's own has no such part.
TEST(SalaryStatements, ADistributorsStatementListsTheTradersAndAddsUpTheirTotals)
{
    StandinClient client;
    const pugi::xml_document mine
        = client.configuration("get_notifications_profits", {{"ui", "9012"}, {"u", "maria"}, {"l", "DEMO"}});
    const pugi::xml_node statement = mine.child("data").child("ps").child("p");
    ASSERT_TRUE(statement);
    const pugi::xml_node trader = statement.child("tp").child("p");
    ASSERT_TRUE(trader);
    EXPECT_EQ(attributeOf(trader, "n"), QStringLiteral("Иван Петров"));
    EXPECT_FALSE(attributeOf(trader, "ta2").isEmpty());
    // The five parts are read back as printed and added up. They may differ from the printed total
    // by half a cent at most, which allows for floating-point noise but not for a cent.
    double total = 0;
    for (const char* part : {"s", "b", "berm", "tgrm", "pprm"})
        total += attributeOf(statement, part).toDouble();
    EXPECT_NEAR(attributeOf(statement, "tbpitrm").toDouble(), total, 0.005);

    // A trader's own statement stands alone.
    const pugi::xml_document theirs
        = client.configuration("get_notifications_profits", {{"ui", "9011"}, {"u", "demo"}, {"l", "DEMO"}});
    const pugi::xml_node own = theirs.child("data").child("ps").child("p");
    ASSERT_TRUE(own);
    EXPECT_FALSE(own.child("tp"));
    EXPECT_FALSE(attributeOf(own, "t").isEmpty());
}

} // namespace
} // namespace standin::testing
