// The road of one operation over real HTTP: account configuration first, then the cache or the server, the checks
// of the answer, the cache write and the handler; and every kind of failure on the way.
#include "core/tables/screens.h"
#include "core/texts/messages.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/xml_text.h"
#include "server_fixture.h"

#include <QJsonObject>
#include <QTcpServer>

namespace {

// Sends single operations through the loader to local HTTP servers and looks at what came back,
// what was shown and what was stored. A test scripts the config, business or fiscal server, signs
// in and sends; the config answer carries the address of the business server, so it comes first.
// Results land in the operation's data control and m_handled counts the handler runs. Failures
// show up as dialogs, toasts and error reports instead.
const QByteArray productsAnswer = "<data><ps><p i=\"30001\" n=\"Сок &amp; вода\"/></ps></data>";

class OperationLoader : public ServerTest {
protected:
    void signIn()
    {
        m_core->login.username = QStringLiteral("ivan");
        m_core->login.password = QStringLiteral("kavir47");
        m_core->login.accountCode = QStringLiteral("DEMO");
    }
    // Counts over the requests of all servers since the list was last cleared, telling reports by
    // their action code.
    int errorReports() const
    {
        const QString code = m_settings->serviceActionCodes.errorReport;
        return static_cast<int>(std::count_if(m_servers->received.begin(), m_servers->received.end(),
            [&](const ReceivedRequest& r) { return r.fields.value(QStringLiteral("a")) == code; }));
    }
    // Listening on port 0 lets the system pick a free port; once the probe is closed nothing
    // listens there, so a connection is refused at once.
    static quint16 closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }
};

TEST_F(OperationLoader, ConfigurationFirstThenServerThenCacheForARepeat)
{
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml(productsAnswer); };
    // A request built before any configuration is stored carries its flags as "false", so a repeat differs.
    send(Operation::GetAllProducts);
    EXPECT_EQ(m_servers->count("config"), 1);
    EXPECT_EQ(m_servers->count("business"), 1);
    EXPECT_EQ(m_handled, 1);
    EXPECT_TRUE(m_core->dataControls[Operation::GetAllProducts].result.child("data").child("ps").child("p"));
    EXPECT_EQ(m_core->session.database, QStringLiteral("SRV/DEMO"));
    EXPECT_EQ(m_servers->received.back().fields.value(QStringLiteral("sa")), QStringLiteral("false"));

    // The stored configuration turns sa to "true", so this request differs from the first and
    // still goes to the server. Its answer is the one the third send finds in the cache.
    send(Operation::GetAllProducts);
    EXPECT_EQ(m_servers->received.back().fields.value(QStringLiteral("sa")), QStringLiteral("true"));
    // Emptied so that the product found further down can only have come from the cached answer.
    m_core->dataControls[Operation::GetAllProducts].result.reset();
    send(Operation::GetAllProducts);
    EXPECT_EQ(m_servers->count("config"), 3) << "the configuration goes first even for a cached answer";
    EXPECT_EQ(m_servers->count("business"), 2) << "a repeat is answered from the cache";
    EXPECT_EQ(m_handled, 3);
    EXPECT_TRUE(m_core->dataControls[Operation::GetAllProducts].result.child("data").child("ps").child("p"));

    // A refresh goes past the cache; with the cache setting off every answer comes from the server.
    dataControlRefresh(*m_core, Operation::GetAllProducts);
    settle();
    EXPECT_EQ(m_servers->count("business"), 3);
    // The refresh holds for one request; left set, it would take later ones past the cache too.
    EXPECT_FALSE(m_core->link.refresh);
    m_core->session.cache = false;
    send(Operation::GetAllProducts);
    EXPECT_EQ(m_servers->count("business"), 4);
    // Three sends, the refresh and the send with the cache off make five: the handler runs for
    // cached and fetched answers alike.
    EXPECT_EQ(m_handled, 5);
}

TEST_F(OperationLoader, RowsThatChangeTheServerAreNeverAnsweredFromTheCache)
{
    signIn();
    int answered = 0;
    m_servers->business = [&](const ReceivedRequest&) {
        // Counts arrivals at the server, so an answer out of the cache would leave it behind
        // m_handled.
        ++answered;
        return ScriptedReply::xml("<data/>");
    };
    send(Operation::OriginalInvoiceIsPrinted);
    send(Operation::OriginalInvoiceIsPrinted);
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(m_handled, 2);
}

TEST_F(OperationLoader, SessionHeaderIsKeptInTheKeychainAndSentNextTime)
{
    signIn();
    m_servers->business = [](const ReceivedRequest&) {
        ScriptedReply reply
            = ScriptedReply::xml("<data><error type=\"asp\" code=\"77\"><info>Не</info></error></data>");
        // The session id travels in a header, so it can be kept even though the body is an error
        // envelope.
        reply.headers.append(qMakePair(QByteArray("Vantor-SessionId"), QByteArray("S-42")));
        return reply;
    };
    send(Operation::GetProductDetails);
    EXPECT_EQ(m_core->session.aspDataControlSession, QStringLiteral("S-42")) << "also on an error answer";
    // The key ends in the user name, which keeps the sessions of different users apart.
    EXPECT_EQ(m_keychain.entries().value(QStringLiteral("asp_data_control_session_ivan")), QStringLiteral("S-42"));
    send(Operation::GetProductDetails);
    // Searched from the end because the list mixes all servers, and the newest request need not be
    // a business one.
    const auto business = std::find_if(m_servers->received.rbegin(), m_servers->received.rend(),
        [](const ReceivedRequest& r) { return r.path.startsWith(QStringLiteral("/business/")); });
    EXPECT_EQ(business->fields.value(QStringLiteral("sid")), QStringLiteral("S-42"));
    EXPECT_FALSE(fileText(QStringLiteral("corvane.settings")).contains(QStringLiteral("S-42")));
    EXPECT_FALSE(fileText(QStringLiteral("corvane.db")).contains(QStringLiteral("S-42")));
}

// One way for the business server to fail, with the dialog it must lead to.
struct FailureCase {
    const char* name;
    std::function<ScriptedReply()> business; // empty: the business server refuses connections
    int message; // the dialog's row; -1: the generic dialog with the server's text
};

TEST_F(OperationLoader, EveryFailureGivesItsDialogAndLosesNothing)
{
    // A broken connection, or an error status without an envelope, gives the load error; a
    // complete answer that is no data envelope gives the wrong format. An error envelope wins over
    // its status, so the last case shows the server's own text.
    const std::vector<FailureCase> cases = {
        {"refused", {}, static_cast<int>(Message::OnlineDatabaseLoadError)},
        {"dropped", [] { return ScriptedReply{ScriptedReply::Kind::Drop}; },
            static_cast<int>(Message::OnlineDatabaseLoadError)},
        {"cut", [] { return ScriptedReply{ScriptedReply::Kind::Cut}; },
            static_cast<int>(Message::OnlineDatabaseLoadError)},
        {"html page",
            [] {
                ScriptedReply r = ScriptedReply::xml("<!DOCTYPE html><html><body>Proxy</body></html>");
                r.contentType = "text/html";
                return r;
            },
            static_cast<int>(Message::OnlineDatabaseWrongFormat)},
        {"broken xml", [] { return ScriptedReply::xml("<data><ps><p i=\"1\">Сок & <"); },
            static_cast<int>(Message::OnlineDatabaseWrongFormat)},
        {"other root", [] { return ScriptedReply::xml("<html/>"); },
            static_cast<int>(Message::OnlineDatabaseWrongFormat)},
        {"status 500 page", [] { return ScriptedReply::xml("<html><body>500</body></html>", 500); },
            static_cast<int>(Message::OnlineDatabaseLoadError)},
        {"status 502 empty", [] { return ScriptedReply::xml("", 502); },
            static_cast<int>(Message::OnlineDatabaseLoadError)},
        {"status 500 with an error envelope",
            [] {
                return ScriptedReply::xml(
                    "<data><error type=\"asp\" code=\"900\"><info>Сървърът спря</info></error></data>", 500);
            },
            -1},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        // Each case starts afresh. The received list is cleared as well, since errorReports()
        // reads it and the second case would otherwise count two reports. Signing in follows the
        // restart because the login does not outlive it.
        restart();
        m_shown = Shown{};
        m_handled = 0;
        m_servers->received.clear();
        signIn();
        const quint16 refused = closedPort();
        m_servers->config = [&, refused](const ReceivedRequest&) {
            QByteArray answer = configAnswer();
            // A case without a reply gets the closed port written into the configuration in place
            // of the business address, so the loader meets a real refused connection.
            if (!failure.business)
                answer.replace(m_servers->base("business").toUtf8(),
                    QStringLiteral("http://127.0.0.1:%1/business").arg(refused).toUtf8());
            return ScriptedReply::xml(answer);
        };
        // Not reached when the function is empty, as the address then leads to the closed port;
        // calling an empty std::function would throw.
        m_servers->business = [&](const ReceivedRequest&) { return failure.business(); };
        // Stands for an earlier good answer. A failed load must leave it in place, which the look
        // for "kept" below confirms.
        xmlParseInto(m_core->dataControls[Operation::GetProductDetails].result, QStringLiteral("<data><kept/></data>"));
        send(Operation::GetProductDetails);
        if (failure.message >= 0) {
            ASSERT_EQ(m_shown.errors.size(), 1u);
            EXPECT_EQ(m_shown.errors.front(), failure.message);
        } else {
            ASSERT_EQ(m_shown.errorTexts.size(), 1u);
            EXPECT_EQ(m_shown.errorTexts.front(), QStringLiteral("Сървърът спря"));
        }
        EXPECT_EQ(m_handled, 0);
        EXPECT_TRUE(m_core->dataControls[Operation::GetProductDetails].result.child("data").child("kept"));
        EXPECT_EQ(errorReports(), 1);
        // The loader has to be idle again after a failure, not left holding the broken transfer.
        EXPECT_FALSE(m_core->link.dataControlLoader.active());
    }
}

// On the note screen an unreadable answer to the address look-up means "not found": back with a toast, no dialog.
TEST_F(OperationLoader, OnTheNoteScreenAnUnreadableAnswerGoesBackWithAToast)
{
    signIn();
    const QString lookUp = m_settings->actionCode(Operation::GetGpsCoordinatesByAddress);
    m_servers->config = [&](const ReceivedRequest& request) {
        // The look-up goes to the config server too, so only its action code gets the bad page;
        // the account configuration must still succeed for the look-up to be sent.
        if (request.fields.value(QStringLiteral("a")) == lookUp)
            return ScriptedReply::xml("<html><body>Not found</body></html>");
        return ScriptedReply::xml(configAnswer());
    };
    m_core->navigation.currentScreen = Screen::Note;
    send(Operation::GetGpsCoordinatesByAddress);
    EXPECT_TRUE(m_shown.errors.empty());
    EXPECT_EQ(m_shown.backs, 1);
    EXPECT_EQ(m_shown.toasts.size(), 1u);
    EXPECT_EQ(m_handled, 0);
    EXPECT_EQ(errorReports(), 1);

    // The same bad answer on another screen takes the ordinary way, with a dialog and no step
    // back.
    m_shown = Shown{};
    m_core->navigation.currentScreen = Screen::Menu;
    send(Operation::GetGpsCoordinatesByAddress);
    EXPECT_EQ(m_shown.errors, std::vector<int>{static_cast<int>(Message::OnlineDatabaseWrongFormat)});
    EXPECT_EQ(m_shown.backs, 0);
}

TEST_F(OperationLoader, FiscalAnswersAreJsonAndTheirFailuresNameTheDevice)
{
    signIn();
    m_core->documents.fiscalPrinter.id = QStringLiteral("DT517985");
    m_servers->fiscal = [](const ReceivedRequest&) {
        ScriptedReply r;
        r.body = "{\"ok\": true, \"receiptNumber\": \"0000123\"}";
        r.contentType = "application/json";
        return r;
    };
    // The body set here must reach the device service unchanged, as the comparison with sent.body
    // shows.
    m_core->dataControls[Operation::FiscalReceipt].requestCase
        = [](Core&, OperationRequest& request) { request.json = QStringLiteral("{\"items\":[]}"); };
    send(Operation::FiscalReceipt);
    EXPECT_EQ(m_handled, 1);
    EXPECT_EQ(m_core->dataControls[Operation::FiscalReceipt]
                  .jsonResult.toObject()
                  .value(QStringLiteral("receiptNumber"))
                  .toString(),
        QStringLiteral("0000123"));
    const ReceivedRequest& sent = m_servers->received.back();
    // The printer id goes into the path in lower case: DT517985 becomes dt517985.
    EXPECT_EQ(sent.path, QStringLiteral("/fiscal/printers/dt517985/receipt"));
    EXPECT_TRUE(sent.contentType.startsWith("application/json"));
    EXPECT_EQ(sent.body, QByteArray("{\"items\":[]}"));

    // JSON cut off in the middle of a value. It gives the fiscal device message where a business
    // answer would give the wrong format, and the handler count stays at 1.
    m_servers->fiscal = [](const ReceivedRequest&) { return ScriptedReply::xml("{\"ok\": tru"); };
    send(Operation::FiscalReceipt);
    ASSERT_EQ(m_shown.errors.size(), 1u);
    EXPECT_EQ(m_shown.errors.back(), static_cast<int>(Message::NoFiscalDeviceConnection));
    EXPECT_EQ(m_handled, 1);
}

TEST_F(OperationLoader, CancellingWhileTheConfigurationIsPendingEndsTheRoad)
{
    signIn();
    m_servers->config = [this](const ReceivedRequest&) { return ScriptedReply::xml(configAnswer()); };
    // Started step by step instead of through send(), which returns only after the answers are in
    // and would leave nothing to cancel.
    dataControlSetRequest(*m_core, Operation::GetAllProducts);
    m_core->uiHooks.accountConfigCheck();
    // Hiding the loading screen is the cancel. It comes before settle(), while the configuration
    // answer is still outstanding, so that answer must not start the business request.
    m_core->hooks.hideLoading();
    settle();
    EXPECT_EQ(m_servers->count("business"), 0);
    EXPECT_EQ(m_handled, 0);
}

} // namespace
