// The server link wired to the real screen framework as the application wires it: the loading screen starts the
// operation, and its end is the handler's screen change or the dialog of the failure.
#include "app/wiring.h"
#include "server/notifications_poll.h"
#include "server/operation_loader.h"
#include "server/result_cache.h"
#include "server/server_link.h"
#include "server_fixture.h"
#include "ui/dialogs.h"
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

// The new-messages warning found while a dialog is up waits: the close's retry comes while the overlay still
// fades, and a dialog being put up keeps it too (the loading screen it clears away retries it), so that it is never
// shown only to be replaced at once. The first retry with nothing in the way shows it.
TEST_F(UiRoad, TheNewMessagesWarningWaitsOutTheFadeAndEveryDialogBeingPutUp)
{
    const QString check = core->settings->serviceActionCodes.notificationsCheck;
    servers.config = [check](const ReceivedRequest& request) {
        return ScriptedReply::xml(
            request.fields.value(QStringLiteral("a")) == check ? "<data><ns p=\"3\"/></data>" : "<data/>");
    };
    const auto shownWarning = [this] {
        return core->dialogs.warningScreen ? shownPlain(child(core->dialogs.warningScreen, u"label")) : QString();
    };
    const QString newMessages = messageOf(*core, Message::NewMessages).name;
    const bool& waiting = core->notifications.newNotifications;

    errorScreenBuild(*core, Message::OnlineDatabaseLoadError);
    settle();
    checkingNotificationsCheck(*core);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting; }, 5000));
    EXPECT_TRUE(shownWarning().isEmpty());

    errorScreenRemove(*core);
    advance(200);
    EXPECT_TRUE(uiOverlayVisible(*core)) << "still fading";
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(shownWarning().isEmpty());
    advance(200);
    EXPECT_FALSE(uiOverlayVisible(*core));
    EXPECT_TRUE(waiting) << "the fade's end is no retry";

    warningScreenBuild(*core, Message::ConfirmExitClientEdit, {});
    EXPECT_EQ(shownWarning(), messageOf(*core, Message::ConfirmExitClientEdit).name);
    EXPECT_TRUE(waiting);
    warningScreenRemove(*core, WarningButton::Cancel);
    EXPECT_TRUE(waiting);
    settle();

    walk({Screen::User});
    EXPECT_EQ(shownWarning(), newMessages);
    EXPECT_FALSE(waiting);
}

} // namespace
