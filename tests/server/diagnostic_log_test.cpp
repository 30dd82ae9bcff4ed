// The diagnostic log's bound and setting, what an error report carries and leaves out, and the notices sent
// beside the operations table.
#include "server/diagnostic_log.h"
#include "server/edit_notices.h"
#include "server/error_reports.h"
#include "server/request_builder.h"
#include "server/scrambling.h"
#include "server_fixture.h"

#include <QTimeZone>
#include <algorithm>

namespace {

// Drives the log, the error reports and the edit notices through a Core and the scripted servers
// of the ServerTest base. The tests that count or read received requests call settle() first,
// because a report or notice leaves asynchronously; both kinds arrive at the server recorded under
// "config".
class DiagnosticLog : public ServerTest { };

TEST_F(DiagnosticLog, KeepsTheNewest199LinesAlsoForTextsWithLineFeeds)
{
    for (int i = 0; i < 250; ++i)
        errorReportingAddToConsole(*m_core, QStringLiteral("Line %1").arg(i));
    // A reference to the live list, not a copy, so the size checks further down see the lines
    // added after this point.
    const QStringList& log = m_core->errorReporting.errorReportingConsole;
    ASSERT_EQ(log.size(), 199);
    EXPECT_TRUE(log.front().endsWith(QStringLiteral(": Line 51")));
    EXPECT_TRUE(log.back().endsWith(QStringLiteral(": Line 249")));
    // A text is split at its line feeds and each piece counts against the bound: these calls would
    // add 300 entries. The last entry is exactly "three", so a continuation piece carries no
    // timestamp prefix.
    for (int i = 0; i < 100; ++i)
        errorReportingAddToConsole(*m_core, QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(log.size(), 199) << "multi-line texts do not grow it";
    EXPECT_EQ(log.back(), QStringLiteral("three"));
    EXPECT_TRUE(errorReportingConsoleText(*m_core).endsWith(QStringLiteral("three\n")));
}

TEST_F(DiagnosticLog, TheSettingEmptiesItEitherWayAndOffKeepsItEmpty)
{
    errorReportingAddToConsole(*m_core, QStringLiteral("Main"));
    // One line is logged before the switch so that turning it off has something to empty. The line
    // logged after it shows that nothing is collected while it is off.
    errorReportingSetEnabled(*m_core, false);
    errorReportingAddToConsole(*m_core, QStringLiteral("Data control: loading"));
    EXPECT_TRUE(m_core->errorReporting.errorReportingConsole.isEmpty());
    // Off silences the reports as well as the log. settle() gives a report time to arrive, so the
    // count of 0 means that none was posted.
    errorReportingSendError(*m_core, QStringLiteral("boom"));
    settle();
    EXPECT_EQ(m_servers->count("config"), 0);
    errorReportingSetEnabled(*m_core, true);
    EXPECT_TRUE(m_core->errorReporting.errorReportingConsole.isEmpty());
}

TEST_F(DiagnosticLog, TimestampsReadLikeTheServersExpect)
{
    // The zone is a fixed offset of -25200 seconds, printed as GMT-0700, so the result does not
    // depend on the machine's own time zone. The year comes last, after the zone.
    const QDateTime when(QDate(2006, 4, 12), QTime(15, 30, 17), QTimeZone(-7 * 3600));
    EXPECT_EQ(consoleTimestamp(when), QStringLiteral("Wed Apr 12 15:30:17 GMT-0700 2006"));
}

TEST_F(DiagnosticLog, AReportLeavesOutEverySecretAndOneAtATimeIsSent)
{
    m_core->login.username = QStringLiteral("ivan");
    m_core->login.password = QStringLiteral("kavir47");
    m_core->login.accountCode = QStringLiteral("DEMO");
    m_core->session.aspDataControlSession = QStringLiteral("S-SECRET-3");
    // This request holds the password one level down: encrypted and then base64-encoded inside r.
    // Leaving out only a field named p would still send it, so the report has to drop r as a
    // whole.
    m_core->dataControls[Operation::RequestProfitCalculation].requestCase = [](Core& core, OperationRequest& r) {
        r.fields.add(QStringLiteral("u"), core.login.username);
        r.fields.add(
            QStringLiteral("r"), requestBase64(QStringLiteral("p=") + dataControlEncrypt(core, core.login.password)));
    };
    dataControlSetRequest(*m_core, Operation::RequestProfitCalculation);
    // The Cyrillic text proves that e is base64 over UTF-8 bytes. The report's own field r is the
    // failed request written as an address with its fields, not that request's field r.
    const FormFields report = errorReportFields(*m_core, QStringLiteral("Грешка"));
    const QString r = report.value(QStringLiteral("r"));
    EXPECT_TRUE(r.contains(QStringLiteral("/1003026/request.php?")));
    EXPECT_TRUE(r.contains(QStringLiteral("u=ivan")));
    EXPECT_FALSE(r.contains(QStringLiteral("r=")));
    EXPECT_FALSE(r.contains(QStringLiteral("sid=")));
    EXPECT_TRUE(report.value(QStringLiteral("ss")).endsWith(QStringLiteral(", null")));
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(report.value(QStringLiteral("e")).toLatin1())),
        QStringLiteral("Грешка"));

    // The second shape of request: the credentials stand directly among the fields, so here it is
    // p itself that must be missing from the report.
    m_core->dataControls[Operation::GetProductDetails].requestCase
        = [](Core& core, OperationRequest& r) { requestAddCredentials(core, r.fields); };
    dataControlSetRequest(*m_core, Operation::GetProductDetails);
    errorReportingSendError(*m_core, QStringLiteral("first"));
    // No settle() comes between the two calls, so the first report is still on its way. The second
    // is dropped rather than queued, which is why the count stays at 1 even after settling.
    errorReportingSendError(*m_core, QStringLiteral("second, dropped"));
    settle();
    ASSERT_EQ(m_servers->count("config"), 1);
    const FormFields sent = m_servers->received.front().fields;
    EXPECT_FALSE(sent.value(QStringLiteral("r")).contains(QStringLiteral("p=")));
    // Searching the whole body finds a secret in whatever field it might stand. The password is
    // looked for both as typed and as scrambled and percent-encoded, the form in which a request
    // would carry it.
    const QString everything = QString::fromUtf8(m_servers->received.front().body);
    EXPECT_FALSE(everything.contains(QStringLiteral("kavir47")));
    EXPECT_FALSE(everything.contains(
        QString::fromLatin1(percentEncodeFormValue(scrambleText(QStringLiteral("kavir47"), m_settings->encryptKey)))));
    EXPECT_FALSE(everything.contains(QStringLiteral("S-SECRET-3")));
    // The report's log already ends with the line about the sending itself, so that line has to be
    // added before the log is put into the report.
    const QString log = QString::fromUtf8(QByteArray::fromBase64(sent.value(QStringLiteral("c")).toLatin1()));
    EXPECT_TRUE(log.endsWith(QStringLiteral("Error reporting: send error\n")));
    errorReportingSendError(*m_core, QStringLiteral("third"));
    settle();
    EXPECT_EQ(m_servers->count("config"), 2) << "once the first has ended, reports go again";
}

TEST_F(DiagnosticLog, AnUnreadableFigureIsReportedOnceARun)
{
    // Met while another report is on its way, the figure is not counted as reported: it goes at the next meeting.
    errorReportingSendError(*m_core, QStringLiteral("another"));
    errorReportingUnreadableFigures(*m_core, Operation::GetProductsPrice, {QStringLiteral("d")});
    settle();
    // Forgets the unrelated report, so that the counts below begin with the first one about the
    // figure.
    m_servers->received.clear();
    errorReportingUnreadableFigures(*m_core, Operation::GetProductsPrice, {QStringLiteral("d")});
    settle();
    ASSERT_EQ(m_servers->count("config"), 1);
    const QString text = QString::fromUtf8(
        QByteArray::fromBase64(m_servers->received.front().fields.value(QStringLiteral("e")).toLatin1()));
    EXPECT_EQ(text, QStringLiteral("Not a number in the answer: get_products_price: d"));

    // The same figure again, and nothing unreadable, send nothing; another figure is news.
    errorReportingUnreadableFigures(*m_core, Operation::GetProductsPrice, {QStringLiteral("d")});
    errorReportingUnreadableFigures(*m_core, Operation::GetProductsPrice, {});
    settle();
    EXPECT_EQ(m_servers->count("config"), 1);
    // "d" has already been reported and "p" has not. One new figure in the list is enough for a
    // second report.
    errorReportingUnreadableFigures(*m_core, Operation::GetProductsPrice, {QStringLiteral("d"), QStringLiteral("p")});
    settle();
    EXPECT_EQ(m_servers->count("config"), 2);
}

TEST_F(DiagnosticLog, ASecondEditNoticeLetsTheFirstGoOn)
{
    // Both notices leave in the same turn: the one slot takes the second without cancelling the first.
    m_core->clientAdmin.editedObjectData.clientId = QStringLiteral("C1");
    editedClientDataSend(*m_core);
    m_core->clientAdmin.editedObjectData.objectId = QStringLiteral("O1");
    editedClientObjectDataSend(*m_core);
    settle();
    ASSERT_EQ(m_servers->count("config"), 2);
    // "TzE=" is the base64 of "O1". Of the two notices only the object's has that value, so a
    // count of 1 out of 2 shows that neither replaced the other.
    const auto objectNotices = std::ranges::count_if(m_servers->received,
        [](const ReceivedRequest& r) { return r.fields.value(QStringLiteral("object_id")) == QStringLiteral("TzE="); });
    EXPECT_EQ(objectNotices, 1) << "one client notice and one object notice";
}

TEST_F(DiagnosticLog, DebugOutputMasksSecrets)
{
    OperationRequest request;
    request.fields.add(QStringLiteral("u"), QStringLiteral("ivan"));
    request.fields.add(QStringLiteral("p"), QStringLiteral("SCRAMBLED"));
    request.fields.add(QStringLiteral("sid"), QStringLiteral("S-1"));
    request.fields.add(QStringLiteral("r"), QStringLiteral("NESTED"));
    // Whether r is masked depends on the operation. In a profit calculation it wraps a nested
    // request with credentials, so it is hidden; for the product details below, the same field is
    // shown, while p and sid are checked only here.
    const QString shown = requestForDebug(Operation::RequestProfitCalculation, request);
    EXPECT_TRUE(shown.contains(QStringLiteral("u=ivan")));
    EXPECT_FALSE(shown.contains(QStringLiteral("SCRAMBLED")));
    EXPECT_FALSE(shown.contains(QStringLiteral("S-1")));
    EXPECT_FALSE(shown.contains(QStringLiteral("NESTED")));
    EXPECT_TRUE(requestForDebug(Operation::GetProductDetails, request).contains(QStringLiteral("r=NESTED")));
}

} // namespace
