// The application going to the background and coming back.
#include "app/activation.h"
#include "core/state/constants.h"
#include "core/tables/screens.h"
#include "server/server_fixture.h"
#include "server/server_link.h"
#include "server/xml_text.h"

namespace {

class Activation : public ServerTest { };

TEST_F(Activation, TheBackgroundLowersTheFrameRateAndDropsTheNotificationsCheckInFlight)
{
    m_core->login.username = QStringLiteral("ivan");
    m_core->login.accountCode = QStringLiteral("DEMO");
    xmlParseInto(m_core->dataControls[Operation::Login].result,
        QStringLiteral("<data><s si=\"11\" spi=\"22\">Иван Петров</s></data>"));
    int checks = 0;
    m_servers->config = [&checks](const ReceivedRequest&) {
        ++checks;
        ScriptedReply silent;
        silent.kind = ScriptedReply::Kind::Drop;
        return silent;
    };
    // The screen is set before serverLinkScreenChanged is called, because the call gets just the
    // core and the test expects it to start the check for the menu.
    m_core->navigation.currentScreen = Screen::Menu;
    serverLinkScreenChanged(*m_core);
    const HttpLoader& loader = m_core->notifications.checkingNotificationsLoader;
    // Both signs are awaited: a request has arrived and the loader is still busy. Without them the
    // idle loader expected after appDeactivate would prove nothing, as it might never have
    // started.
    ASSERT_TRUE(waitUntil([&] { return checks > 0 && loader.active(); }));

    appDeactivate(*m_core);
    EXPECT_EQ(m_clock->frameRate(), AppConstants::appInactiveFrameRate);
    EXPECT_FALSE(loader.active());

    appActivate(*m_core);
    EXPECT_EQ(m_clock->frameRate(), AppConstants::appActiveFrameRate);
}

} // namespace
