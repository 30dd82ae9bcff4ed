// The notifications poll on the virtual clock: its pace, the warning, the mark and logout.
#include "core/tables/screens.h"
#include "server/notifications_poll.h"
#include "server/server_link.h"
#include "server/xml_text.h"
#include "server_fixture.h"

namespace {

// Plays the notifications poll against a scripted config server on a virtual clock. The server
// sorts requests by their "a" field into marks, error reports and checks, and counts each kind. A
// test picks the next answer through counts, checkStatus and markReply, enters a first screen,
// moves the clock and compares the counters with the warnings shown. The answer has to be set
// before the step that sends the request.
class NotificationsPoll : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        m_core->login.username = QStringLiteral("ivan");
        m_core->login.accountCode = QStringLiteral("DEMO");
        // The check takes its ids from this stored login answer: si="11" goes out as us and
        // spi="22" as ui.
        xmlParseInto(m_core->dataControls[Operation::Login].result,
            QStringLiteral("<data><s si=\"11\" spi=\"22\">Иван Петров</s></data>"));
        m_servers->config = [this](const ReceivedRequest& request) {
            const QString a = request.fields.value(QStringLiteral("a"));
            if (a == m_settings->serviceActionCodes.notificationsSetReceived) {
                ++marks;
                return markReply;
            }
            if (a == m_settings->serviceActionCodes.errorReport) {
                ++reports;
                return ScriptedReply::xml("<data/>");
            }
            // Whatever is neither a mark nor a report counts as a check, so any further kind of
            // config request needs a branch of its own above.
            ++checks;
            return checkStatus == 200 ? ScriptedReply::xml(counts) : ScriptedReply::xml(counts, checkStatus);
        };
    }
    void firstScreen()
    {
        m_core->navigation.currentScreen = Screen::Menu;
        serverLinkScreenChanged(*m_core);
        settle();
    }
    void minutes(int n)
    {
        // The clock counts milliseconds: minutes(3) moves it by 180000, one poll period. The
        // settling comes after, so that replies are in before a test reads the counters.
        m_clock->advance(n * 60000);
        settle();
    }
    void markGoesWrong(bool cancelled);
    int checks = 0;
    int marks = 0;
    int reports = 0;
    int checkStatus = 200;
    QByteArray counts = "<data><ns rt=\"0\" ro=\"0\" p=\"0\"/></data>";
    ScriptedReply markReply = ScriptedReply::xml("<data/>");
};

TEST_F(NotificationsPoll, ChecksAtOnceThenEveryThreeMinutesUntilItFindsSome)
{
    firstScreen();
    EXPECT_EQ(checks, 1);
    // Read before the clock moves on, because a later request may make the list reallocate.
    const FormFields& sent = m_servers->received.back().fields;
    EXPECT_EQ(sent.value(QStringLiteral("us")), QStringLiteral("11"));
    EXPECT_EQ(sent.value(QStringLiteral("ui")), QStringLiteral("22"));
    minutes(2);
    EXPECT_EQ(checks, 1);
    minutes(1);
    EXPECT_EQ(checks, 2);
    counts = "<data><ns rt=\"0\" ro=\"0\" p=\"3\"/></data>";
    minutes(3);
    EXPECT_EQ(checks, 3);
    ASSERT_EQ(m_shown.warnings.size(), 1u);
    minutes(9);
    EXPECT_EQ(checks, 3) << "no checks while the warning waits for an answer";
    // Emptied before the warning is answered: the check that follows the mark at once would
    // otherwise find p="3" and warn again.
    counts = "<data><ns/></data>";
    m_shown.warningCancel(); // "OK"
    settle();
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(checks, 4) << "a check goes out as soon as the mark is answered";
    minutes(3);
    EXPECT_EQ(checks, 5);
}

// A mark that fails or is cancelled leaves the poll running at its usual pace.
void NotificationsPoll::markGoesWrong(bool cancelled)
{
    counts = "<data><ns ro=\"1\"/></data>";
    firstScreen();
    ASSERT_EQ(m_shown.warnings.size(), 1u);
    counts = "<data><ns/></data>";
    markReply = ScriptedReply::xml("<html>bad gateway</html>", 502);
    m_shown.warningCancel();
    // Has to come before settle(), which would let the 502 reply arrive and turn the cancelled
    // case into the failed one.
    if (cancelled)
        checkingNotificationsLoadingCancel(*m_core); // going to the background closes the mark in flight
    settle();
    // Counted from here, so the test fixes only the pace afterwards: one more check in three
    // minutes.
    const int before = checks;
    minutes(3);
    EXPECT_EQ(checks, before + 1);
}

TEST_F(NotificationsPoll, AFailedMarkDoesNotEndThePoll)
{
    markGoesWrong(false);
}

TEST_F(NotificationsPoll, ACancelledMarkDoesNotEndThePoll)
{
    markGoesWrong(true);
}

// An error status with a page that is no envelope is a failed transfer: reported, and the next tick tries again.
TEST_F(NotificationsPoll, AnErrorPageIsReportedAndPollingGoesOn)
{
    counts = "<html><body>Service Unavailable</body></html>";
    checkStatus = 503;
    firstScreen();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(m_shown.warnings.empty());
    counts = "<data><ns p=\"1\"/></data>";
    checkStatus = 200;
    minutes(3);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(m_shown.warnings.size(), 1u);
}

TEST_F(NotificationsPoll, ACountThatIsNoPlainDecimalFindsNothing)
{
    firstScreen();
    // A looser number parser could read most of these as above zero, for instance "0x1A" as 26 or
    // "1e2" as 100. Each text gets a poll of its own.
    for (const char* count : {"0x1A", "+3", " 2 ", "1e2", "inf", "2,5", ""}) {
        counts = "<data><ns rt=\"" + QByteArray(count) + "\" ro=\"" + QByteArray(count) + "\"/></data>";
        minutes(3);
        EXPECT_TRUE(m_shown.warnings.empty()) << count;
    }
    // A fraction counts as found, so the value must not be cut to a whole number, which would make
    // 0.5 zero.
    counts = "<data><ns rt=\"0.5\"/></data>";
    minutes(3);
    EXPECT_EQ(m_shown.warnings.size(), 1u);
}

TEST_F(NotificationsPoll, AWarningWaitsWhileADialogIsUpAndComesOnceTheOverlayHasFaded)
{
    bool overlay = true;
    m_core->hooks.overlayVisible = [&overlay] { return overlay; };
    counts = "<data><ns rt=\"2\"/></data>";
    firstScreen();
    EXPECT_TRUE(m_shown.warnings.empty());
    // The finding is held in this flag while the overlay is up; showing the warning clears it.
    EXPECT_TRUE(m_core->notifications.newNotifications);
    overlay = false;
    m_core->uiHooks.showPendingNotifications();
    EXPECT_EQ(m_shown.warnings.size(), 1u);
    EXPECT_FALSE(m_core->notifications.newNotifications);
}

TEST_F(NotificationsPoll, LogoutStopsItAndTheNextLoginStartsIt)
{
    counts = "<data><ns rt=\"2\"/></data>";
    bool overlay = true;
    m_core->hooks.overlayVisible = [&overlay] { return overlay; };
    firstScreen();
    ASSERT_TRUE(m_core->notifications.newNotifications);
    m_core->uiHooks.logoutClearDocuments();
    EXPECT_FALSE(m_core->notifications.newNotifications);
    EXPECT_FALSE(m_core->notifications.checkingNotificationsXML);
    overlay = false;
    m_core->uiHooks.showPendingNotifications();
    EXPECT_TRUE(m_shown.warnings.empty()) << "nothing is offered over the login screen";
    // Ten minutes span three poll periods, yet the count stays at the one check made before
    // logout.
    minutes(10);
    EXPECT_EQ(checks, 1);

    m_core->login.username = QStringLiteral("maria");
    counts = "<data><ns/></data>";
    firstScreen();
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(m_servers->received.back().fields.value(QStringLiteral("u")), QStringLiteral("maria"));
}

} // namespace
