// The whole road against the stand-in servers run in-process: sign-in, switches, the session, a failing
// operation and its error report, with the password sent nowhere it should not be.
#include "core/texts/messages.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server_fixture.h"
#include "standin/standin_server.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class StandinRoad : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        standin::Options options;
        options.startsAt = m_clock->now();
        options.switches = {{27, QStringLiteral("1")}, {2, QStringLiteral("0")}};
        options.logFile = m_dir.filePath(QStringLiteral("standin.jsonl"));
        options.answersDir = m_dir.filePath(QStringLiteral("answers"));
        QDir().mkpath(options.answersDir);
        // The lambda asks m_clock each time it is called, so advancing the virtual clock moves the
        // books' time and, through the copy below, the fiscal time as well.
        m_standin = std::make_unique<standin::StandinServer>(standin::SettingsFile::bundled(), options);
        // The servers keep the application's time.
        m_standin->state().books.clock = [this] { return m_clock->now(); };
        m_standin->state().fiscal.clock = m_standin->state().books.clock;
        QString error;
        ASSERT_TRUE(m_standin->start(&error)) << qPrintable(error);
        m_settings->configurationServerUrl = m_standin->configurationServerUrl();
        m_settings->fiscalServiceUrl = m_standin->fiscalServiceUrl();
        restart();
        // Set after restart(), because a new Core would not keep login fields or a request
        // function given to the old one.
        m_core->login.username = m_settings->demo.username;
        m_core->login.password = m_settings->demo.password;
        m_core->login.accountCode = QStringLiteral("DEMO");
        m_core->dataControls[Operation::Login].requestCase
            = [](Core& core, OperationRequest& request) { requestAddCredentials(core, request.fields); };
    }
    void TearDown() override
    {
        // The Core goes before the servers, so anything it still sends at its end meets a live
        // server. This does the base class's whole tear-down too.
        m_core.reset();
        m_standin.reset();
    }
    std::unique_ptr<standin::StandinServer> m_standin;
};

TEST_F(StandinRoad, SignsInWithTheDemoAccountAndKeepsItsSession)
{
    send(Operation::Login);
    ASSERT_TRUE(m_shown.errors.empty() && m_shown.errorTexts.empty())
        << (m_shown.errorTexts.empty() ? "" : qPrintable(m_shown.errorTexts.front()));
    // One handled answer for one send: the configuration request that goes ahead of the sign-in
    // does not count.
    EXPECT_EQ(m_handled, 1);
    const pugi::xml_node data = m_core->dataControls[Operation::Login].result.child("data");
    EXPECT_TRUE(data.child("s"));
    EXPECT_TRUE(data.child("cls").child("c"));
    EXPECT_FALSE(m_core->session.aspDataControlSession.isEmpty());
    EXPECT_TRUE(switchOn(*m_core, Switch::Offers));
    EXPECT_TRUE(switchOn(*m_core, Switch::SpecificDiscountsLocked));
}

TEST_F(StandinRoad, AWrongPasswordIsRefusedInTheEnvelope)
{
    m_core->login.password = QStringLiteral("wrong");
    send(Operation::Login);
    // A refusal must stop before the result handler, or the application would go on as if signed
    // in.
    EXPECT_EQ(m_handled, 0);
    ASSERT_EQ(m_shown.errors.size(), 1u);
    EXPECT_EQ(m_shown.errors.front(), static_cast<int>(Message::WrongPassword));
}

TEST_F(StandinRoad, FailModesGiveTheirDialogsAndReportsCarryNoPassword)
{
    // A good sign-in first, so that there is a stored result the failures below could destroy.
    send(Operation::Login);
    ASSERT_EQ(m_handled, 1);
    // A dropped connection and a status of 500 share one message, since neither brought a usable
    // answer; a body that arrives but cannot be read as the expected format has its own.
    const struct {
        standin::FailMode mode;
        Message message;
    } cases[] = {
        {standin::FailMode::Drop, Message::OnlineDatabaseLoadError},
        {standin::FailMode::Garbage, Message::OnlineDatabaseWrongFormat},
        {standin::FailMode::Http500, Message::OnlineDatabaseLoadError},
    };
    for (const auto& c : cases) {
        // The record is emptied for each mode, so that one error in it means one dialog for this
        // failure and front() cannot be an older one.
        m_shown = Shown{};
        m_standin->setFailure(QStringLiteral("login"), c.mode);
        send(Operation::Login);
        ASSERT_EQ(m_shown.errors.size(), 1u);
        EXPECT_EQ(m_shown.errors.front(), static_cast<int>(c.message));
        EXPECT_TRUE(m_core->dataControls[Operation::Login].result.child("data").child("s")) << "nothing lost";
        settle();
    }
    // Still 1 from the first sign-in: none of the three failed answers reached the handler.
    EXPECT_EQ(m_handled, 1);
    EXPECT_GT(m_standin->state().ledger.errorReports.size(), 0u)
        << qPrintable(m_core->errorReporting.errorReportingConsole.join(u'\n'));
    EXPECT_TRUE(m_standin->state().passwordLeaks.isEmpty()) << qPrintable(m_standin->state().passwordLeaks.join(u','));
}

TEST_F(StandinRoad, LogsEveryRequestWithoutThePasswordAndSendsAnAnswerFileInstead)
{
    // The file is named after the operation's label in the log, get_product_details, and lies in
    // the answers folder given to the server in SetUp.
    QFile answer(m_dir.filePath(QStringLiteral("answers/get_product_details.xml")));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.write("<data><p i=\"99\" n=\"От файла\"/></data>");
    answer.close();
    m_core->dataControls[Operation::GetProductDetails].requestCase
        = [](Core& core, OperationRequest& request) { requestAddCredentials(core, request.fields); };
    send(Operation::Login);
    send(Operation::GetProductDetails);
    EXPECT_STREQ(
        m_core->dataControls[Operation::GetProductDetails].result.child("data").child("p").attribute("i").value(),
        "99");

    QFile log(m_dir.filePath(QStringLiteral("standin.jsonl")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QStringList labels;
    // The log holds one JSON object per line; the text after the last line break is empty and is
    // passed over.
    for (const QByteArray& line : text.split('\n')) {
        if (!line.isEmpty())
            labels << QJsonDocument::fromJson(line).object().value(QStringLiteral("label")).toString();
    }
    // Two sends make four requests, because the account configuration is asked for ahead of both.
    EXPECT_EQ(labels, (QStringList{"account_config", "login", "account_config", "get_product_details"}));
    // Shows that the field names are logged at all; without this the missing password below would
    // prove nothing.
    EXPECT_TRUE(text.contains("\"u\""));
    EXPECT_FALSE(text.contains(m_settings->demo.password.toUtf8()));
}

} // namespace
