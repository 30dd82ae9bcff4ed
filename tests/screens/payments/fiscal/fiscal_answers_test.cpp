// The fiscal service's answers read one by one, without a service: the clock rule's bounds and the warnings text.
#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "screens/payments/fiscal/fiscal_job.h"
#include "screens/payments/fiscal/fiscal_job_wiring.h"
#include "screens/payments/fiscal/fiscal_printer_choice.h"
#include "server/requests/fiscal_service_requests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Each test drives one Core by hand. The job's outgoing requests and dialogs land in `sent` and
// `dialogs`, and the test passes in the answers itself through calls such as requestFiscalLoaded,
// in the order in which the job asks for them.
class FiscalAnswers : public ::testing::Test {
protected:
    FiscalAnswers()
    {
        settings->pos = true;
        core.user.language = 0;
        core.documents.fiscalPrinter.id = QStringLiteral("AB12CD");
        core.fiscal.link.send = [this](Operation operation, bool) { sent.push_back(operation); };
        core.fiscal.link.show = [this](const FiscalDialog& dialog) { dialogs.push_back(dialog.text); };
        // The server time stands still at 10:00:00, given as milliseconds and as text for the same
        // moment. The device times in the tests below are measured against it, so changing it
        // moves the limits they check.
        core.fiscal.link.serverTime = [] {
            const QDateTime server(QDate(2026, 3, 5), QTime(10, 0));
            return std::optional(FiscalServerTime{server.toMSecsSinceEpoch(), QStringLiteral("2026-03-05 10:00:00")});
        };
    }

    // An X report up to its status request.
    void untilStatus()
    {
        // The list's key is lower case while the chosen printer's id is AB12CD, so getting as far
        // as the status request also shows that this lookup ignores case.
        fiscalJobFromPrinterScreen(core, FiscalJobKind::XReport);
        requestFiscalPrintersLoaded(core, QJsonObject{{QStringLiteral("ab12cd"), QJsonObject{}}});
    }

    static QJsonObject done(const QJsonArray& messages = {})
    {
        return {{QStringLiteral("Ok"), true}, {QStringLiteral("Messages"), messages}};
    }

    // Core is built from the platform and the settings, so both have to be declared before it. The
    // constructor's body then changes the settings through the shared pointer.
    Platform platform;
    std::shared_ptr<DeploymentSettings> settings = std::make_shared<DeploymentSettings>();
    Core core{platform, settings};
    std::vector<Operation> sent;
    std::vector<QString> dialogs;
};

TEST_F(FiscalAnswers, PrinterClockWithin150SecondsBothWaysIsInOrder)
{
    struct Case {
        const char* deviceTime;
        Operation next;
    };
    // Against 10:00:00, the times 10:02:30 and 09:57:30 are exactly 150 seconds away and still
    // pass. 10:02:31 and 09:57:29 are 151 seconds away and make the job set the clock before the
    // report.
    const Case cases[] = {{"2026-03-05T10:02:30", Operation::FiscalXReport},
        {"2026-03-05T09:57:30", Operation::FiscalXReport}, {"2026-03-05T10:02:31", Operation::FiscalSetPrinterDatetime},
        {"2026-03-05T09:57:29", Operation::FiscalSetPrinterDatetime}};
    for (const Case& c : cases) {
        // The cases share one Core and the check below compares the whole list, so the requests of
        // the case before have to go first.
        sent.clear();
        untilStatus();
        QJsonObject answer = done();
        answer.insert(QStringLiteral("DeviceDateTime"), QString::fromLatin1(c.deviceTime));
        requestFiscalLoaded(core, Operation::FiscalPrinterStatus, answer);
        EXPECT_EQ(sent, (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalPrinterStatus, c.next}))
            << c.deviceTime;
        // After the clock is set the report follows without a second status request.
        if (c.next == Operation::FiscalSetPrinterDatetime) {
            requestFiscalLoaded(core, Operation::FiscalSetPrinterDatetime, done());
            EXPECT_EQ(sent.back(), Operation::FiscalXReport);
        }
        // The report is still unanswered here. Cancelling ends the job, so the next case starts a
        // new one.
        fiscalJobCancelled(core);
    }

    // A status without DeviceDateTime leaves nothing to compare with the server time, so the job
    // ends with an error although the answer says Ok.
    untilStatus();
    requestFiscalLoaded(core, Operation::FiscalPrinterStatus, done());
    EXPECT_EQ(dialogs.back(), QStringLiteral("Printing error!"));
    EXPECT_FALSE(fiscalJobRunning(core));
}

TEST_F(FiscalAnswers, PrinterListThatCannotBeSearchedOffersTheSearch)
{
    std::vector<QString> reports;
    core.fiscal.link.report = [&reports](const QString& text) { reports.push_back(text); };
    fiscalJobFromPrinterScreen(core, FiscalJobKind::XReport);
    // The chosen id is in this answer, but as an array element and not as an object's key, so it
    // does not count as found and no status request follows.
    requestFiscalPrintersLoaded(core, QJsonArray{QStringLiteral("AB12CD")});
    EXPECT_EQ(sent, std::vector<Operation>{Operation::FiscalPrinters});
    EXPECT_EQ(dialogs.back(),
        QStringLiteral("The fiscal printer of your choice is not available! Do you want to start a search?"));
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(fiscalJobRunning(core));
}

TEST_F(FiscalAnswers, LoadingScreenGoingEndsOnlyAJobThatBookedNothing)
{
    // At this point only the printer list and the status have been asked for, so a cancel has
    // nothing to keep and ends the job.
    untilStatus();
    fiscalJobCancelled(core);
    EXPECT_FALSE(fiscalJobRunning(core));

    // A payment up to its receipt: the loading screen going under the failure dialog leaves the job to say that
    // the payment is booked.
    UnpaidInvoice debt;
    // The debt is paid in full: 10 owed, 0 paid so far, 10 paid now. The `ta` of 10 in the payment
    // answer below agrees with it.
    debt.amount = debt.balance = 10;
    debt.paid = 0;
    core.records.unpaidInvoice = debt;
    core.documents.payment.pay = 10;
    core.documents.payment.printDocument = false;
    // The cancelled X report left its two requests in the list, and the check below expects the
    // payment's requests alone.
    sent.clear();
    fiscalJobPayDebt(core);
    requestFiscalPrintersLoaded(core, QJsonObject{{QStringLiteral("AB12CD"), QJsonObject{}}});
    QJsonObject status = done();
    // This equals the server time, so no clock request comes between the status and the order.
    status.insert(QStringLiteral("DeviceDateTime"), QStringLiteral("2026-03-05T10:00:00"));
    requestFiscalLoaded(core, Operation::FiscalPrinterStatus, status);
    pugi::xml_document order;
    // Empty `fsn` and `ls` elements are enough to carry the job on to the payment. A pugixml node
    // is only a handle into its document, so the document has to outlive the call that reads the
    // node.
    order.load_string("<data><o><fsn/><ls/></o></data>");
    fiscalJobBusinessAnswer(core, Operation::GetOrderByDocumentTypeAndNumber, order.child("data"));
    pugi::xml_document payment;
    payment.load_string("<data><t i=\"T1\" ta=\"10\"><ls><l><d cr=\"false\"/></l></ls></t></data>");
    fiscalJobBusinessAnswer(core, Operation::CreatePayment, payment.child("data"));
    EXPECT_EQ(sent,
        (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalPrinterStatus,
            Operation::GetOrderByDocumentTypeAndNumber, Operation::CreatePayment, Operation::FiscalReceipt}));
    // The job expects the request it is waiting for and no longer the one already answered.
    EXPECT_TRUE(fiscalJobExpects(core, Operation::FiscalReceipt));
    EXPECT_FALSE(fiscalJobExpects(core, Operation::CreatePayment));

    // The payment is booked by now, so the same cancel that ended the X report leaves this job
    // running. The failed receipt ends it, and the dialog tells of both the recorded payment and
    // the unknown receipt.
    fiscalJobCancelled(core);
    EXPECT_TRUE(fiscalJobRunning(core));
    fiscalJobFailed(core, Operation::FiscalReceipt);
    EXPECT_FALSE(fiscalJobRunning(core));
    EXPECT_EQ(dialogs.back(),
        QStringLiteral("No connection to the fiscal device!\n\nThe payment is recorded, but whether its fiscal "
                       "receipt was printed is not known. Check the printer before printing it again."));
}

TEST_F(FiscalAnswers, TheLoadingScreenCancelledEndsTheWiredJob)
{
    // The wiring hangs the job's end on the loading screen's own cancel; the test's link stands in again after it.
    fiscalJobWire(core);
    core.fiscal.link.send = [this](Operation operation, bool) { sent.push_back(operation); };
    untilStatus();
    ASSERT_TRUE(fiscalJobRunning(core));
    // Calling an empty std::function throws, so the test stops here if the wiring left the hook
    // unset.
    ASSERT_TRUE(core.uiHooks.cancelPendingOperation);
    core.uiHooks.cancelPendingOperation();
    EXPECT_FALSE(fiscalJobRunning(core));
}

TEST_F(FiscalAnswers, WarningsFollowTheMessageUnderTheirHeading)
{
    const auto entry = [](const char* type, const char* text) {
        return QJsonObject{
            {QStringLiteral("Type"), QString::fromLatin1(type)}, {QStringLiteral("Text"), QString::fromLatin1(text)}};
    };
    struct Case {
        QJsonArray messages;
        QString text;
    };
    // With a warning and an error, both lines stand under the heading in the order they came. With
    // an info and a warning, the info is dropped and the one line left has no heading. Without
    // messages the text ends after its first sentence, with no blank lines.
    const Case cases[] = {
        {{entry("warning", "Paper low"), entry("error", "Cover open")},
            QStringLiteral("Printing successful!\n\nMessages:\n- Paper low\n- Cover open")},
        {{entry("info", "Ready"), entry("warning", "Paper low")},
            QStringLiteral("Printing successful!\n\n- Paper low")},
        {{}, QStringLiteral("Printing successful!")},
    };
    for (const Case& c : cases) {
        untilStatus();
        QJsonObject status = done();
        // A device time equal to the server's keeps the clock step out, so the next answer the job
        // takes is the report's.
        status.insert(QStringLiteral("DeviceDateTime"), QStringLiteral("2026-03-05T10:00:00"));
        requestFiscalLoaded(core, Operation::FiscalPrinterStatus, status);
        requestFiscalLoaded(core, Operation::FiscalXReport, done(c.messages));
        EXPECT_EQ(dialogs.back(), c.text);
    }
}

TEST(FiscalRequests, PrinterIdIsOnePathSegmentAndTheClockBodyIsEscapedJson)
{
    EXPECT_EQ(fiscalServicePath(Operation::FiscalPrinterStatus, QStringLiteral("AB12CD")),
        QStringLiteral("printers/ab12cd/status"));
    // The id is put in lower case and its separators are encoded: a slash becomes %2F, a question
    // mark %3F, a hash %23 and a space %20. Dots stay as they are.
    const QString hostile = fiscalServicePath(Operation::FiscalReceipt, QStringLiteral("../X/y?z#1 2"));
    EXPECT_EQ(hostile, QStringLiteral("printers/..%2Fx%2Fy%3Fz%231%202/receipt"));
    // The loader's address keeps the encoded id in one segment.
    EXPECT_EQ(QUrl(QStringLiteral("http://127.0.0.1:9696/") + hostile).path(QUrl::FullyEncoded),
        QStringLiteral("/printers/..%2Fx%2Fy%3Fz%231%202/receipt"));
    // The list request belongs to no single printer, so the id is left out of its path.
    EXPECT_EQ(fiscalServicePath(Operation::FiscalPrinters, QStringLiteral("AB12CD")), QStringLiteral("printers"));
    // Encoding would leave an id of two dots unchanged, and a URL reads that segment as the parent
    // folder. The segment is left empty instead.
    EXPECT_EQ(fiscalServicePath(Operation::FiscalReset, QStringLiteral("..")), QStringLiteral("printers//reset"));

    EXPECT_EQ(fiscalDateTimeBody(QStringLiteral("2026-03-05 10:11:12")),
        QByteArray(R"({"deviceDateTime": "2026-03-05T10:11:12"})"));
    // Each space becomes a T, so two spaces give TT, and the absent seconds are not filled in: the
    // text is rewritten, not parsed as a date.
    EXPECT_EQ(fiscalDateTimeBody(QStringLiteral("2026-03-05  10:11")),
        QByteArray(R"({"deviceDateTime": "2026-03-05TT10:11"})"));
    // Quotes and a backslash in the text must not close the JSON string early. Read back, the body
    // still has one key, and the would-be "Ok" is part of its value, with its spaces turned into T
    // like the others.
    const QByteArray hostileBody = fiscalDateTimeBody(QStringLiteral("x\", \"Ok\": \"y\\"));
    const QJsonObject read = QJsonDocument::fromJson(hostileBody).object();
    EXPECT_EQ(read.keys(), QStringList{QStringLiteral("deviceDateTime")});
    EXPECT_EQ(read.value("deviceDateTime").toString(), QStringLiteral("x\",T\"Ok\":T\"y\\"));
}

TEST(FiscalPrinterChoice, EntriesRowsAndTheNarrowModel)
{
    const QJsonObject answer{
        {QStringLiteral("AB12CD"),
            QJsonObject{{QStringLiteral("Manufacturer"), QStringLiteral("Acme")},
                {QStringLiteral("Model"), QStringLiteral("FMP-10BG")},
                {QStringLiteral("SerialNumber"), QStringLiteral("AB12CD")}, {QStringLiteral("ItemTextMaxLength"), 40},
                {QStringLiteral("CommentTextMaxLength"), 48}}},
        {QStringLiteral("ZX9"),
            QJsonObject{{QStringLiteral("Manufacturer"), QStringLiteral("Acme")},
                {QStringLiteral("Model"), QStringLiteral("FMP-55")},
                {QStringLiteral("SerialNumber"), QStringLiteral("ZX9")}, {QStringLiteral("ItemTextMaxLength"), 40},
                {QStringLiteral("CommentTextMaxLength"), 48}}}};
    // QJsonObject keeps its keys sorted, so AB12CD is entry 0 and ZX9 is entry 1. The indexes
    // below rely on that.
    const QList<FiscalPrinterEntry> entries = fiscalPrinterEntries(answer);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(fiscalPrinterEntryLabel(entries[0]), QStringLiteral("Acme - FMP-10BG"));
    EXPECT_EQ(fiscalPrinterEntrySubLabel(entries[0]), QStringLiteral("ab12cd"));
    // Both printers report 40 and 48 characters, but the FMP-10BG gets 25 and 38 whatever its
    // answer says, while the FMP-55 keeps its 40. The lengths come as numbers and are stored as
    // text.
    const FiscalPrinter narrow = fiscalPrinterFromEntry(entries[0]);
    EXPECT_EQ(narrow.id, QStringLiteral("AB12CD"));
    EXPECT_EQ(narrow.itemTextMaxLength, QStringLiteral("25"));
    EXPECT_EQ(narrow.commentTextMaxLength, QStringLiteral("38"));
    EXPECT_EQ(fiscalPrinterFromEntry(entries[1]).itemTextMaxLength, QStringLiteral("40"));
    EXPECT_EQ(fiscalPrinterPreselected(entries, QStringLiteral("ZX9")), 1);
    // Unlike the job's lookup in the printer list, this comparison is case-sensitive: the
    // lower-case id finds nothing. -1 stands for no preselection, as it does for an empty id.
    EXPECT_EQ(fiscalPrinterPreselected(entries, QStringLiteral("ab12cd")), -1);
    EXPECT_EQ(fiscalPrinterPreselected(entries, QString()), -1);
    EXPECT_TRUE(fiscalPrinterEntries(QJsonObject{}).isEmpty());
}

} // namespace
