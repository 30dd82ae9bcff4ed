/*
 * Checks the printable XML documents that print requests carry in one base64 form field, and the
 * look-up requests that come before them. A test stores the answers a document is built from,
 * builds the request, then decodes and parses the field named after the document kind. Invoices
 * read the answer of the look-up named by previousDataControl, while orders, transfers and offers
 * join a header from their stored answer with sums and lines from orderDataForPrint. Some elements
 * are base64 once more inside the document and others are plain, so a check has to use decoded()
 * or text() to match.
 */
#include "server/requests/print_requests.h"
#include "server/requests/request_fixture.h"

#include <gtest/gtest.h>

namespace {

using L = QStringList;

// Builds an invoice answer with one invoice in it. The multi-argument arg() fills all places in a
// single pass, so a percent sign inside the items cannot be taken for a place marker. There is no
// notes element, which lets a test cover a field the answer lacks.
QString invoiceAnswer(
    const QString& items, const char* taxBase, const char* total, const char* vatPercent, const char* original = "true")
{
    return QStringLiteral(R"(<data><invoices><invoice><type>Фактура</type><original>%1</original><id>INV1</id>
      <number>0000000042</number><date>2026-06-01</date><payment_type>В брой</payment_type>
      <sales_person>Иван &amp; сие</sales_person><tax_base>%2</tax_base><vat_amount>0</vat_amount><total>%3</total>
      <vat_percent>%4</vat_percent><supplier_name>Ада</supplier_name><items>%5</items></invoice></invoices></data>)")
        .arg(QString::fromLatin1(original), QString::fromLatin1(taxBase), QString::fromLatin1(total),
            QString::fromLatin1(vatPercent), items);
}

// The amount is given on its own and not worked out from quantity and price, since a difference
// between them is what the printed discount comes from.
QString item(const char* quantity, const char* price, const char* amount)
{
    return QStringLiteral("<item><code>K1</code><description>Кафе</description><quantity>%1</quantity>"
                          "<measure>бр.</measure><price>%2</price><amount>%3</amount></item>")
        .arg(QString::fromLatin1(quantity), QString::fromLatin1(price), QString::fromLatin1(amount));
}

// The printable document of a print request: its field decoded and parsed.
pugi::xml_node printed(pugi::xml_document& document, const FormFields& fields, const char* kind)
{
    // A document that fails to parse prints its decoded XML in the failure message. The test then
    // goes on with an empty node, so later checks fail too but do not crash.
    const QString xml = RequestFixture::decodeBase64(fields.value(QString::fromLatin1(kind)));
    EXPECT_TRUE(document.load_string(xml.toUtf8().constData())) << xml.toStdString();
    // The node is only a handle into the caller's document, which therefore has to outlive it and
    // must not be loaded again while the node is in use.
    return document.child("data");
}

// For elements that are plain inside the document. A missing element gives an empty text, the same
// as an empty one, so this cannot tell the two apart.
QString text(const pugi::xml_node& data, const char* name)
{
    return QString::fromUtf8(data.child(name).text().get());
}

// For elements that are base64 inside the already decoded document, mostly names and other free
// text.
QString decoded(const pugi::xml_node& data, const char* name)
{
    return RequestFixture::decodeBase64(text(data, name));
}

// Both steps are needed: the answer is stored under its own operation, and previousDataControl
// tells the print request which look-up's answer to take.
void lookUp(RequestFixture& f, Operation lookup, const QString& answer)
{
    f.setAnswer(lookup, answer.toUtf8().constData());
    f.core().link.previousDataControl = lookup;
}

TEST(PrintRequests, InvoiceDocumentFormatsAndTotals)
{
    RequestFixture f;
    f.core().device.udid = QStringLiteral("UDID1");
    f.core().user.printer = 1;
    // The lines add up to 18 + 1000 = 1018, equal to the tax base, so the extra amount is zero
    // with no direction. The first line costs 2 x 10.00 = 20.00 before discount and 18.00 after
    // it, hence the 10.00 percent discount.
    lookUp(f, Operation::GetInvoiceByOrder,
        invoiceAnswer(item("2", "10.00", "18.00") + item("1", "1000", "1000"), "1018", "1221.6", "0.2"));
    const FormFields fields = f.rawFields(Operation::CreateInvoiceForPrint);
    // This request opens with the device and printer fields, with no credential block in front of
    // them.
    EXPECT_EQ(asLines(fields).mid(0, 2), L({"udid=UDID1", "printer=1"}));
    pugi::xml_document document;
    const pugi::xml_node data = printed(document, fields, "invoice");
    EXPECT_EQ(text(data, "type"), QStringLiteral("ФАКТУРА"));
    EXPECT_EQ(text(data, "original"), QStringLiteral("true"));
    EXPECT_EQ(decoded(data, "payment_type"), QStringLiteral("В брой"));
    EXPECT_EQ(decoded(data, "sales_person"), QStringLiteral("Иван & сие"));
    // Amounts are grouped by a no-break space and padded to two decimals: 1221.6 becomes 1 221.60.
    // A plain space in the expected text would not match.
    EXPECT_EQ(text(data, "total"), QStringLiteral("1\u00A0221.60"));
    // The answer gives the rate as a fraction, 0.2, and the document shows it as a whole
    // percentage.
    EXPECT_EQ(text(data, "vat_percent"), QStringLiteral("20"));
    EXPECT_EQ(text(data, "lines_sub_total"), QStringLiteral("1\u00A0018.00"));
    EXPECT_EQ(text(data, "extra_amount"), QStringLiteral("0.00"));
    EXPECT_EQ(text(data, "extra_amount_direction"), QString());
    EXPECT_EQ(text(data, "extra_amount_percent"), QStringLiteral("0"));
    EXPECT_EQ(decoded(data, "notes"), QString()); // missing in the answer
    const pugi::xml_node line = data.child("lines").child("line");
    EXPECT_EQ(text(line, "item_quantity"), QStringLiteral("2"));
    EXPECT_EQ(decoded(line, "item_measure"), QStringLiteral("бр."));
    EXPECT_EQ(text(line, "item_price"), QStringLiteral("10.00"));
    EXPECT_EQ(text(line, "item_discount_percent"), QStringLiteral("10.00"));
    EXPECT_EQ(text(line, "item_amount"), QStringLiteral("18.00"));
    // The header order ends with the customer's contact, then the lines.
    EXPECT_STREQ(data.last_child().name(), "lines");
    EXPECT_STREQ(data.last_child().previous_sibling().name(), "customer_contact_name");
    EXPECT_STREQ(data.first_child().name(), "type");
}

// One invoice with a single line. linesAmount, taxBase, total and vatPercent go into the answer;
// extra, direction, percent and shownVat are the texts expected in the document.
struct ExtraCase {
    const char* name;
    const char* linesAmount;
    const char* taxBase;
    const char* total;
    const char* vatPercent;
    const char* extra;
    const char* direction;
    const char* percent;
    const char* shownVat;
};

// The extra amount is the gap between the sum of the lines and the tax base. Lines of 100.00 on a
// base of 95.00 give 5.00 with "-", and on a base of 102.50 give 2.50 with "+", whose 2.5 percent
// is shown rounded as 3. The 9% case guards against working the base out of the total at a fixed
// 20%: 109.00 / 1.2 is about 90.83 and would print a discount that does not exist.
TEST(PrintRequests, InvoiceExtraAmountComparesTheLinesWithTheInvoicesOwnTaxBase)
{
    const ExtraCase cases[] = {
        {"9% VAT, no discount", "100.00", "100.00", "109.00", "0.09", "0.00", "", "0", "9"},
        {"discount", "100.00", "95.00", "114.00", "0.2", "5.00", "-", "5", "20"},
        {"surcharge", "100.00", "102.50", "123.00", "0.2", "2.50", "+", "3", "20"},
    };
    for (const ExtraCase& c : cases) {
        SCOPED_TRACE(c.name);
        RequestFixture f;
        lookUp(f, Operation::GetInvoiceByOrder,
            invoiceAnswer(item("1", c.linesAmount, c.linesAmount), c.taxBase, c.total, c.vatPercent));
        pugi::xml_document document;
        const pugi::xml_node data = printed(document, f.rawFields(Operation::CreateInvoiceForPrint), "invoice");
        EXPECT_EQ(text(data, "extra_amount"), QString::fromUtf8(c.extra));
        EXPECT_EQ(text(data, "extra_amount_direction"), QString::fromUtf8(c.direction));
        EXPECT_EQ(text(data, "extra_amount_percent"), QString::fromUtf8(c.percent));
        EXPECT_EQ(text(data, "vat_percent"), QString::fromUtf8(c.shownVat));
    }
}

TEST(PrintRequests, AnItemWorthNothingHasNoDiscount)
{
    RequestFixture f;
    // One line has no quantity and the other no price, so quantity times price is 0 in both. A
    // discount percent taken from that would divide by zero, and the expected result is a plain
    // 0.00.
    lookUp(f, Operation::GetInvoiceByOrder, invoiceAnswer(item("0", "5", "0") + item("3", "0", "0"), "0", "0", "0.2"));
    pugi::xml_document document;
    const pugi::xml_node data = printed(document, f.rawFields(Operation::CreateInvoiceForPrint), "invoice");
    for (pugi::xml_node line : data.child("lines").children("line"))
        EXPECT_STREQ(line.child("item_discount_percent").text().get(), "0.00");
}

// option is the choice in the closed orders menu, invoiceOriginal is the flag inside the invoice's
// answer, and expected is the flag that ends up in the document.
struct OriginalCase {
    const char* name;
    Operation lookup;
    const char* option; // nullptr: none chosen
    const char* invoiceOriginal;
    const char* expected;
};

// For an invoice found by order, "original" and "duplicate" override the invoice's own flag, while
// "default" or no choice keeps it. For one found by document number the option is ignored, so a
// choice left over from an earlier print has no effect on a debt's invoice.
TEST(PrintRequests, OriginalFlagFollowsTheClosedOrdersMenuAndDebtsPrintTheInvoiceAsItIs)
{
    const OriginalCase cases[] = {
        {"default", Operation::GetInvoiceByOrder, "default", "true", "true"},
        {"no choice yet", Operation::GetInvoiceByOrder, nullptr, "false", "false"},
        {"original", Operation::GetInvoiceByOrder, "original", "false", "true"},
        {"duplicate", Operation::GetInvoiceByOrder, "duplicate", "true", "false"},
        {"debt after a duplicate print", Operation::GetInvoiceByDocumentNumber, "duplicate", "true", "true"},
        {"debt after an original print", Operation::GetInvoiceByDocumentNumber, "original", "false", "false"},
    };
    for (const OriginalCase& c : cases) {
        SCOPED_TRACE(c.name);
        RequestFixture f;
        // Skipping the assignment leaves the option as a fresh Core has it, which is a case apart
        // from the explicit "default".
        if (c.option)
            f.core().records.invoicePrintDetailsOptionOriginal = QString::fromLatin1(c.option);
        lookUp(f, c.lookup, invoiceAnswer(item("1", "1", "1"), "1", "1.2", "0.2", c.invoiceOriginal));
        pugi::xml_document document;
        const pugi::xml_node data = printed(document, f.rawFields(Operation::CreateInvoiceForPrint), "invoice");
        EXPECT_EQ(text(data, "original"), QString::fromLatin1(c.expected));
    }
}

TEST(PrintRequests, TheOriginalMarkNamesTheInvoiceThatWasPrinted)
{
    RequestFixture f;
    lookUp(f, Operation::GetInvoiceByDocumentNumber, invoiceAnswer(item("1", "1", "1"), "1", "1.2", "0.2"));
    // Built for its side effect, so the result is dropped: building the print request is what
    // records INV1 as the printed invoice for the later mark.
    f.rawFields(Operation::CreateInvoiceForPrint);
    // Another look-up's answer stored since does not change which invoice is marked.
    f.setAnswer(Operation::GetInvoiceByOrder, R"(<data><invoices><invoice><id>OTHER</id></invoice></invoices></data>)");
    // By now the previous operation is the print itself, so the look-up can no longer be found
    // through it and the id has to come from what the print build kept.
    f.core().link.previousDataControl = Operation::CreateInvoiceForPrint;
    EXPECT_EQ(f.fields(Operation::OriginalInvoiceIsPrinted), f.credentials() + L({"i=INV1", "o=true"}));
}

TEST(PrintRequests, InvoiceLookUps)
{
    RequestFixture f;
    f.core().records.order = QStringLiteral("O1");
    // The document number look-up takes its type and number from this record, while the company
    // comes from the signed-in user and is sent as c, not co.
    f.core().records.unpaidInvoiceGetInvoice = InvoiceLookup{QStringLiteral("IDT"), QStringLiteral("000123")};
    EXPECT_EQ(f.fields(Operation::GetInvoiceByOrder), f.credentials() + L({"or=O1"}));
    EXPECT_EQ(f.fields(Operation::GetInvoiceByDocumentNumber), f.credentials() + L({"c=C1", "dt=IDT", "dn=000123"}));
    // Switch 13 adds the sd field to the look-up by order, after the order id.
    f.setSwitchesOn({13});
    EXPECT_EQ(f.fields(Operation::GetInvoiceByOrder),
        f.credentials() + L({"or=O1", "sd=0f39bcc8-5c3c-e111-8394-00247ed627b4"}));
}

// Shared by the order, transfer and offer tests. The sums agree with each other: 1234.5 + 246.90 =
// 1481.40, with 246.90 being 20% of 1234.5. The space in "1 234.5" and its single decimal are
// deliberate input, since these texts must reach the document unchanged.
PrintData printData()
{
    PrintData data;
    data.linesSubTotal = QStringLiteral("1 234.5");
    data.total = QStringLiteral("1481.40");
    data.vat = QStringLiteral("246.90");
    PrintLine line;
    line.code = QStringLiteral("K1");
    line.label = QStringLiteral("Кафе <500 г>");
    line.quantity = QStringLiteral("2");
    line.lot = QStringLiteral("L-7");
    line.discountPercent = QStringLiteral("10");
    data.lines << line;
    return data;
}

TEST(PrintRequests, OrderAndTransferDocumentsAreBase64Throughout)
{
    RequestFixture f;
    // The user's company C1 stands second, so taking the first company in the list would print the
    // wrong supplier.
    f.setAnswer(Operation::Login, R"(<data><cos><c i="C0">Друга</c><c i="C1">Ада &amp; Сие</c></cos></data>)");
    f.setAnswer(Operation::GetOrderById,
        R"(<data><o i="O1" n="42" d="2026-06-01" dd="2026-06-03" pd="2026-06-10"><dt>Поръчка</dt><pt>Банка</pt>
           <bn>Банка ДСК</bn><cl>Клиент</cl><o>Обект</o></o></data>)");
    // The dates in and out differ, so swapping them in the document would be noticed.
    f.setAnswer(Operation::GetTransferById,
        R"(<data><o i="T1" n="7" d="2026-06-01" din="2026-06-05" dout="2026-06-04"><dt>Трансфер</dt><fs>Склад 1</fs>
           <ts>Склад 2</ts></o></data>)");
    f.core().records.orderDataForPrint = printData();

    // Each document gets its own pugi::xml_document, because loading the second one into the first
    // would invalidate the nodes still held from it.
    pugi::xml_document orderDocument;
    const pugi::xml_node order = printed(orderDocument, f.rawFields(Operation::CreateOrderForPrint), "order");
    EXPECT_EQ(decoded(order, "id"), QStringLiteral("O1"));
    EXPECT_EQ(decoded(order, "document_type"), QStringLiteral("Поръчка"));
    EXPECT_EQ(decoded(order, "vat_percent"), QStringLiteral("20%"));
    EXPECT_EQ(decoded(order, "currency_name"), QStringLiteral("BGN"));
    EXPECT_EQ(decoded(order, "supplier_name"), QStringLiteral("Ада & Сие"));
    EXPECT_EQ(decoded(order, "customer_object"), QStringLiteral("Обект"));
    EXPECT_EQ(decoded(order, "lines_sub_total"), QStringLiteral("1 234.5"));
    EXPECT_EQ(decoded(order, "vat_amount"), QStringLiteral("246.90"));
    const pugi::xml_node orderLine = order.child("lines").child("line");
    // Angle brackets in a label survive because the text is base64 inside the document and cannot
    // be read as markup.
    EXPECT_EQ(decoded(orderLine, "item_description"), QStringLiteral("Кафе <500 г>"));
    EXPECT_EQ(decoded(orderLine, "item_discount_percent"), QStringLiteral("10"));
    EXPECT_STREQ(orderLine.last_child().name(), "item_total");

    pugi::xml_document transferDocument;
    const pugi::xml_node transfer
        = printed(transferDocument, f.rawFields(Operation::CreateTransferForPrint), "transfer");
    // Collecting every child name pins the whole header and its order, so an added, missing or
    // moved element fails the comparison.
    L names;
    for (pugi::xml_node child : transfer.children())
        names << QString::fromLatin1(child.name());
    EXPECT_EQ(names,
        L({"id", "number", "document_type", "date", "date_in", "date_out", "from_store", "to_store", "supplier_name",
            "lines"}));
    EXPECT_EQ(decoded(transfer, "date_out"), QStringLiteral("2026-06-04"));
    // A transfer line ends with the lot and has no sums after it, unlike an order line, which ends
    // with item_total.
    EXPECT_STREQ(transfer.child("lines").child("line").last_child().name(), "lot");
}

TEST(PrintRequests, OfferDocumentNamesTheSalespersonAndTheChosenLayout)
{
    RequestFixture f;
    f.setAnswer(Operation::Login, R"(<data><s spi="SPI1">Иван Петров</s></data>)");
    f.setAnswer(Operation::GetOfferById, R"(<data><o i="OF1" d="2026-06-02"><cl>Клиент</cl><o>Обект</o></o></data>)");
    f.core().records.orderDataForPrint = printData();
    f.core().records.offerPrintDetailsOption = QStringLiteral("2");
    pugi::xml_document document;
    const pugi::xml_node offer = printed(document, f.rawFields(Operation::CreateOfferForPrint), "offer");
    EXPECT_EQ(text(offer, "ui"), QStringLiteral("SPI1"));
    // In an offer the supplier name is the salesperson's name from the Login answer, not a
    // company's name as in an order.
    EXPECT_EQ(decoded(offer, "supplier_name"), QStringLiteral("Иван Петров"));
    EXPECT_EQ(decoded(offer, "date"), QStringLiteral("2026-06-02"));
    EXPECT_EQ(text(offer, "print_details_option"), QStringLiteral("2"));
    EXPECT_EQ(decoded(offer.child("lines").child("line"), "item_code"), QStringLiteral("K1"));
}

// The client and its object have payer ids (pi) that differ from their own ids (i), so a look-up
// by the wrong attribute finds nobody.
const char* transactionLogin = R"(<data><cos><c i="C1">Ада</c></cos><cls>
  <c i="CL1" pi="PCL"><n>Клиент едно</n><os><o i="OB1" pi="POB"><n>Обект едно</n></o></os></c></cls></data>)";

TEST(PrintRequests, TransactionDocumentNamesThePayerOnceAndTheDirectionInTheLanguage)
{
    struct Case {
        const char* party;
        const char* direction;
        int language;
        const char* customer;
        const char* directionText;
    };
    // The payer may be a client or one of its objects, and an unknown one is left out. Language 0
    // prints the direction in English and 1 in Bulgarian.
    const Case cases[] = {
        {"PCL", "R", 1, "Клиент едно", "Приход"},
        {"POB", "I", 0, "Обект едно", "Expense"},
        {"NOBODY", "I", 1, nullptr, "Разход"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.party);
        RequestFixture f;
        f.core().user.language = c.language;
        f.setAnswer(Operation::Login, transactionLogin);
        f.core().records.transaction = std::make_unique<pugi::xml_document>();
        const QString xml = QStringLiteral(R"(<tr i="TR1" n="15" d="2026-06-09" di="%1" ta="1500" pi="%2">
            <dt>Приходен ордер</dt><ls><l a="1000.5"><d n="0042" d="2026-06-01"/></l></ls></tr>)")
                                .arg(QString::fromLatin1(c.direction), QString::fromLatin1(c.party));
        f.core().records.transaction->load_string(xml.toUtf8().constData());
        pugi::xml_document document;
        const pugi::xml_node data = printed(document, f.rawFields(Operation::CreateTransactionForPrint), "transaction");
        EXPECT_EQ(decoded(data, "direction"), QString::fromUtf8(c.directionText));
        EXPECT_EQ(text(data, "paid"), QStringLiteral("1\u00A0500.00"));
        // All customer_name elements are collected, not just the first, so a payer printed twice
        // would fail as well.
        L customers;
        for (pugi::xml_node name : data.children("customer_name"))
            customers << RequestFixture::decodeBase64(QString::fromUtf8(name.text().get()));
        EXPECT_EQ(customers, c.customer ? L{QString::fromUtf8(c.customer)} : L{});
        const pugi::xml_node line = data.child("lines").child("line");
        // The document number is copied as text and keeps its leading zeros, while the amount
        // beside it is formatted.
        EXPECT_EQ(text(line, "document_number"), QStringLiteral("0042"));
        EXPECT_EQ(text(line, "document_paid"), QStringLiteral("1\u00A0000.50"));
    }
}

} // namespace
