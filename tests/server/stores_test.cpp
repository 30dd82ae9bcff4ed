// The settings store and the result cache: what is written, what survives a restart, where secrets go, and what a
// failing store or cache does to the operation.
#include "core/texts/messages.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/result_cache.h"
#include "server/scrambling.h"
#include "server/settings_store.h"
#include "server/xml_text.h"
#include "server_fixture.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QString password = QStringLiteral("kavir47");

class Stores : public ServerTest {
protected:
    void signIn(bool rememberMe = true)
    {
        m_core->login.username = QStringLiteral("ivan");
        m_core->login.password = password;
        m_core->login.accountCode = QStringLiteral("DEMO");
        m_core->login.rememberMe = rememberMe;
    }
    KeyValueStore& store() { return *m_core->stores.sharedObject; }
    // Runs a statement on a file from outside the application, as another process would.
    void outside(const QString& file, const QString& statement)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outside"));
            db.setDatabaseName(QDir(m_platform.dataDir).filePath(file));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement)) << qPrintable(statement);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("outside"));
    }
    int errorReports() const
    {
        const QString code = m_settings->serviceActionCodes.errorReport;
        return static_cast<int>(std::count_if(m_servers->received.begin(), m_servers->received.end(),
            [&](const ReceivedRequest& r) { return r.fields.value(QStringLiteral("a")) == code; }));
    }
    bool anyFileHolds(const QString& secret) const
    {
        for (const QString& name : QDir(m_platform.dataDir).entryList(QDir::Files)) {
            const QString text = fileText(name);
            if (text.contains(secret) || text.contains(scrambleText(secret, m_settings->encryptKey)))
                return true;
        }
        return false;
    }
};

TEST_F(Stores, OpenDocumentsSurviveARestartAndOnlyChangedKeysAreWritten)
{
    signIn();
    m_core->user.company = QStringLiteral("7");
    m_core->documents.basket.client = QStringLiteral("Мегамаркет \"Слънце\" & син");
    xmlParseInto(
        m_core->documents.basket.items, QStringLiteral("<data><ps><p i=\"30001\" q=\"2\"/></ps><bps/><pps/></data>"));
    m_core->documents.openVisit.startTime = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    m_core->customProperties.rows.at(3).valueId = QStringLiteral("DM-3");
    m_core->customProperties.rows.at(3).dataControlResult.load_string(
        "<data><cp d_value_id='DM-2' d_value='Палет'/><cp d_value_id='DM-3' d_value='Спедитор &amp; син' d_desc='S'/>"
        "</data>");
    sharedObjectSet(*m_core);
    EXPECT_GT(store().lastWriteCount(), 80);
    sharedObjectSet(*m_core);
    EXPECT_EQ(store().lastWriteCount(), 0);
    m_core->documents.basket.note = QStringLiteral("до обяд");
    sharedObjectSet(*m_core);
    EXPECT_EQ(store().lastWriteCount(), 1);

    restart(); // as a killed process: nothing more is written on the way out
    EXPECT_EQ(m_core->login.username, QStringLiteral("ivan")) << "remembered";
    EXPECT_EQ(m_core->login.password, password);
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->user.company.value_or(QString()), QStringLiteral("7"));
    EXPECT_EQ(m_core->documents.basket.client, QStringLiteral("Мегамаркет \"Слънце\" & син"));
    EXPECT_EQ(m_core->documents.basket.note, QStringLiteral("до обяд"));
    EXPECT_STREQ(m_core->documents.basket.items.child("data").child("ps").child("p").attribute("i").value(), "30001");
    EXPECT_EQ(m_core->documents.openVisit.startTime, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    EXPECT_EQ(m_core->customProperties.rows.at(3).valueId, QStringLiteral("DM-3")) << "the delivery method";
    // ... with the name it is shown by, though the account's values are not loaded yet.
    const pugi::xml_node method = m_core->customProperties.rows.at(3).dataControlResult.child("data").child("cp");
    EXPECT_STREQ(method.attribute("d_value_id").value(), "DM-3");
    EXPECT_STREQ(method.attribute("d_value").value(), "Спедитор & син");
    EXPECT_STREQ(method.attribute("d_desc").value(), "S");
    EXPECT_FALSE(m_core->user.store.has_value()) << "a field never chosen stays without a value";
}

TEST_F(Stores, ThePasswordIsKeptOnlyWithRememberMeAndNeverInAFile)
{
    signIn(true);
    m_core->session.aspDataControlSession = QStringLiteral("S-SECRET-1");
    send(Operation::GetProductDetails);
    sharedObjectSet(*m_core);
    sharedObjectSetSession(*m_core);
    EXPECT_EQ(m_keychain.entries().value(QStringLiteral("password")), password);
    EXPECT_FALSE(anyFileHolds(password));
    EXPECT_FALSE(anyFileHolds(QStringLiteral("S-SECRET-1")));

    m_core->login.rememberMe = false;
    sharedObjectSet(*m_core);
    EXPECT_FALSE(m_keychain.entries().contains(QStringLiteral("password")));
    restart();
    EXPECT_TRUE(m_core->login.password.isEmpty());
}

TEST_F(Stores, APasswordLeftInTheFileByAnEarlierVersionMovesToTheKeychain)
{
    store().setValue(QStringLiteral("remember_me"), true);
    store().setValue(QStringLiteral("license"), QStringLiteral("DEMO"));
    store().setValue(QStringLiteral("username"), QStringLiteral("ivan"));
    store().setValue(QStringLiteral("password"), scrambleText(password, m_settings->encryptKey));
    ASSERT_TRUE(store().flush());
    restart();
    EXPECT_EQ(m_core->login.password, password);
    sharedObjectSet(*m_core);
    EXPECT_FALSE(store().value(QStringLiteral("password")).has_value());
    EXPECT_EQ(m_keychain.entries().value(QStringLiteral("password")), password);
}

TEST_F(Stores, WithNobodySignedInOnlyTheGlobalKeysAreWritten)
{
    m_core->user.company = QStringLiteral("7");
    sharedObjectSet(*m_core);
    EXPECT_TRUE(store().value(QStringLiteral("udid")).has_value());
    EXPECT_FALSE(store().value(QStringLiteral("company_")).has_value());
    EXPECT_FALSE(store().value(QStringLiteral("basket_items_")).has_value());
}

TEST_F(Stores, AFailedWriteIsReportedAndTheLastGoodWriteStays)
{
    signIn();
    m_core->documents.basket.note = QStringLiteral("първа");
    sharedObjectSet(*m_core);
    outside(QStringLiteral("corvane.settings"), QStringLiteral("DROP TABLE entries"));
    m_core->documents.basket.note = QStringLiteral("втора");
    sharedObjectSet(*m_core);
    settle();
    EXPECT_EQ(errorReports(), 1);
    EXPECT_TRUE(m_core->errorReporting.errorReportingConsole.join(u'\n').contains(QStringLiteral("write error")));
}

TEST_F(Stores, AStoredDocumentThatDoesNotParseBecomesEmptyAndIsReported)
{
    signIn();
    store().setValue(QStringLiteral("basket_items_ivan"), QStringLiteral("<data><ps><p"));
    ASSERT_TRUE(store().flush());
    sharedObjectGetData(*m_core);
    settle();
    EXPECT_TRUE(DocumentItemsView(m_core->documents.basket.items).productLines());
    EXPECT_EQ(errorReports(), 1);

    // The stored account configuration is a document too.
    xmlParseInto(m_core->dataControls[Operation::AccountConfig].result, QStringLiteral("<data><c/></data>"));
    store().setValue(QStringLiteral("basket_items_ivan"), xmlText(m_core->documents.basket.items));
    store().setValue(QStringLiteral("dataControlsList_9_result_ivan"), QStringLiteral("<data><c><ss>"));
    ASSERT_TRUE(store().flush());
    sharedObjectGetData(*m_core);
    settle();
    EXPECT_FALSE(m_core->dataControls[Operation::AccountConfig].result.first_child());
    EXPECT_EQ(errorReports(), 2);
}

TEST_F(Stores, AFailedCacheWriteStillHandsTheAnswerOn)
{
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><o i=\"ORD-1\"/></data>"); };
    outside(QStringLiteral("corvane.db"), QStringLiteral("DROP TABLE controls"));
    send(Operation::CreateOrderWithEdit);
    EXPECT_EQ(m_handled, 1) << "a booked order must not look failed";
    EXPECT_TRUE(m_shown.errors.empty());
    EXPECT_EQ(errorReports(), 1);
}

TEST_F(Stores, AFailedLookUpIsAMissThatTheServerAnswers)
{
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><ps/></data>"); };
    outside(QStringLiteral("corvane.db"), QStringLiteral("DROP TABLE controls"));
    send(Operation::GetAllProducts);
    EXPECT_EQ(m_handled, 1);
    EXPECT_EQ(m_servers->count("business"), 1);
    EXPECT_TRUE(m_shown.errors.empty());
}

TEST_F(Stores, WithoutACacheTheLoginScreenStillComesAndOperationsGoToTheServer)
{
    m_core.reset();
    QDir(m_platform.dataDir).remove(QStringLiteral("corvane.db"));
    QDir(m_platform.dataDir).mkpath(QStringLiteral("corvane.db")); // a folder where the file should be
    m_shown = Shown{};
    restart();
    ASSERT_FALSE(m_shown.errors.empty());
    EXPECT_TRUE(m_shown.errors.front() == static_cast<int>(Message::LocalDatabaseConnectError)
        || m_shown.errors.front() == static_cast<int>(Message::LocalDatabaseCreateTableError));
    EXPECT_EQ(m_shown.loginScreens, 1);
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data/>"); };
    send(Operation::GetAllProducts);
    send(Operation::GetAllProducts);
    EXPECT_EQ(m_handled, 2);
    EXPECT_EQ(m_servers->count("business"), 2);
}

TEST_F(Stores, CacheKeysHoldDigestsOfEverySecret)
{
    signIn();
    m_core->session.aspDataControlSession = QStringLiteral("S-SECRET-2");
    m_core->dataControls[Operation::RequestProfitCalculation].requestCase = [](Core& core, OperationRequest& r) {
        r.fields.add(QStringLiteral("u"), core.login.username);
        r.fields.add(QStringLiteral("r"),
            requestBase64(QStringLiteral("u=ivan&p=") + dataControlEncrypt(core, core.login.password)));
    };
    send(Operation::RequestProfitCalculation);
    EXPECT_EQ(m_handled, 1);
    const QString key = cacheRequestText(*m_core, Operation::RequestProfitCalculation);
    EXPECT_TRUE(key.contains(secretDigest(QStringLiteral("S-SECRET-2"))));
    EXPECT_FALSE(anyFileHolds(QStringLiteral("S-SECRET-2")));
    EXPECT_FALSE(fileText(QStringLiteral("corvane.db"))
                     .contains(m_core->dataControls[Operation::RequestProfitCalculation].request.fields.value(
                         QStringLiteral("r"))));
}

TEST_F(Stores, AnOlderVersionsCacheIsEmptiedAtStart)
{
    signIn();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data/>"); };
    send(Operation::GetProductDetails); // stores the configuration, so the next two requests are alike
    send(Operation::GetAllProducts);
    send(Operation::GetAllProducts);
    ASSERT_EQ(m_servers->count("business"), 2) << "the repeat came from the cache";
    sharedObjectSet(*m_core);
    outside(QStringLiteral("corvane.settings"),
        QStringLiteral("UPDATE entries SET value = NULL WHERE key = 'app_version'"));
    restart();
    EXPECT_EQ(m_core->app.sharedObjectAppVersionNumber, 0);
    signIn();
    send(Operation::GetAllProducts);
    EXPECT_EQ(m_servers->count("business"), 3) << "the older version's rows are gone";
}

} // namespace

namespace {

class SettingsChecks : public Stores { };

TEST_F(SettingsChecks, AFirstLoginIsToldOnceAndLostRightsAreReset)
{
    signIn();
    EXPECT_TRUE(sharedObjectNewUser(*m_core));
    EXPECT_EQ(m_shown.alerts.size(), 1u);
    EXPECT_EQ(m_core->user.company.value_or(QStringLiteral("none")), QString());
    restart();
    sharedObjectGetData(*m_core);
    EXPECT_FALSE(sharedObjectNewUser(*m_core)) << "the empty choices were stored";

    xmlParseInto(m_core->dataControls[Operation::Login].result,
        QStringLiteral("<data><cos><c i=\"1\">Вантор Трейд &amp; Ко</c></cos><ss><s i=\"201\" ci=\"1\"/></ss>"
                       "<afs><af i=\"301\" ci=\"\"/></afs></data>"));
    m_core->user.company = QStringLiteral("1");
    m_core->user.store = QStringLiteral("202");
    m_core->user.affiliate = QStringLiteral("301");
    m_core->session.checkPermissions = true;
    m_shown = Shown{};
    EXPECT_TRUE(sharedObjectPermissionsChanged(*m_core));
    EXPECT_EQ(m_core->user.store.value_or(QStringLiteral("none")), QString());
    EXPECT_EQ(m_core->user.company.value_or(QString()), QStringLiteral("1"));
    EXPECT_EQ(m_core->user.affiliate.value_or(QString()), QStringLiteral("301"));
    EXPECT_FALSE(m_core->session.checkPermissions);
    EXPECT_EQ(m_shown.alerts.size(), 1u);
    EXPECT_FALSE(sharedObjectPermissionsChanged(*m_core));
}

} // namespace
