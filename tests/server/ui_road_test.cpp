// The server link wired to the real screen framework as the application wires it: the loading screen starts the
// operation, and its end is the handler's screen change or the dialog of the failure.
#include "app/wiring.h"
#include "server/operation_loader.h"
#include "server/result_cache.h"
#include "server/server_link.h"
#include "server_fixture.h"
#include "ui/loading_screen.h"
#include "ui/ui_fixture.h"

#include <QTemporaryDir>

namespace {

struct UiRoad : uitest::UiFixture {
    QTemporaryDir dir;
    HttpClient http;
    MemoryKeychain keychain;
    ScriptedServers servers;
    int handled = 0;

    void SetUp() override
    {
        UiFixture::SetUp();
        auto settings = std::make_shared<DeploymentSettings>(
            loadDeploymentSettingsFile(QString::fromLatin1(bundledSettingsPath)));
        settings->configurationServerUrl = servers.base("config");
        core->settings = settings;
        platform.http = &http;
        platform.keychain = &keychain;
        platform.dataDir = dir.path();
        servers.config = [this](const ReceivedRequest&) {
            return ScriptedReply::xml(QStringLiteral("<data><c><asps u=\"%1\"/><es du=\"SRV\" d=\"DEMO\"/></c></data>")
                                          .arg(servers.base("business"))
                                          .toUtf8());
        };
        wireApplication(*core);
        serverLinkStart(*core);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !cacheBusy(*core); }, 5000));
        core->dataControls[Operation::GetProductDetails].successFunction = [this](Core&) { ++handled; };
        walk({Screen::Menu});
    }
    // The loading screen's appearing runs on the clock; the answers arrive as network events.
    void run(Operation operation)
    {
        dataControlSend(*core, operation);
        advance(400);
        EXPECT_TRUE(QTest::qWaitFor([this] { return http.inFlight() == 0 && !cacheBusy(*core); }, 5000));
        QCoreApplication::processEvents();
        settle();
    }
};

TEST_F(UiRoad, AGoodAnswerReachesItsHandlerUnderTheLoadingScreen)
{
    servers.business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><p i=\"30001\"/></data>"); };
    run(Operation::GetProductDetails);
    EXPECT_EQ(handled, 1);
    const QString configCode = core->settings->actionCode(Operation::AccountConfig);
    EXPECT_EQ(std::count_if(servers.received.begin(), servers.received.end(),
                  [&](const ReceivedRequest& r) { return r.fields.value(QStringLiteral("a")) == configCode; }),
        1);
    EXPECT_EQ(servers.count("business"), 1);
    EXPECT_FALSE(core->dialogs.errorScreen);
}

TEST_F(UiRoad, ABrokenAnswerEndsInItsDialogWithTheLoadingScreenGone)
{
    servers.business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><p i=\"1\">Сок & <"); };
    run(Operation::GetProductDetails);
    EXPECT_EQ(handled, 0);
    ASSERT_TRUE(core->dialogs.errorScreen);
    EXPECT_FALSE(core->dialogs.loadingScreen);
    EXPECT_FALSE(core->link.dataControlLoader.active());
}

TEST_F(UiRoad, CancelDuringTheConfigurationEndsTheRoad)
{
    servers.business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data/>"); };
    dataControlSend(*core, Operation::GetProductDetails);
    advance(400);
    ASSERT_TRUE(core->dialogs.loadingScreen);
    loadingScreenCancel(*core);
    EXPECT_TRUE(QTest::qWaitFor([this] { return http.inFlight() == 0 && !cacheBusy(*core); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(servers.count("business"), 0);
    EXPECT_EQ(handled, 0);
}

} // namespace
