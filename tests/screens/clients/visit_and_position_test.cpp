/*
 * Checks how a device position is obtained and what is done with it: the start and end stamps of a
 * visit, and the address lookup of an object. A request passes the permission check, starts
 * watching the source, and keeps the last fix received when the settling time ends. The test
 * permissions and the manual source replace the platform services, and the test clock moves the
 * settling along, so fix() both reports a position and lets time pass. The visit tests also cover
 * the checks before sending and the reset after a successful send.
 */
#include "clients_fixture.h"
#include "platform/permissions.h"
#include "platform/position.h"
#include "screens/clients/client_object_form.h"
#include "screens/clients/device_position.h"
#include "screens/clients/open_visit.h"
#include "ui/loading_screen.h"

namespace {

// A system that knows the position permission in a given state and answers a request with `answer`.
class TestPermissions final : public Permissions {
public:
    // state() reports this one and request() replies with the other, so a test can set what is
    // known before asking apart from what the user answers.
    PermissionState current = PermissionState::Granted;
    PermissionState answer = PermissionState::Granted;
    bool facilityAvailable(PermissionFacility) const override { return true; }
    PermissionState state(const QString&) const override { return current; }
    // Replies within the same call, so no clock step is needed between the question and the
    // answer. The stored state is left as it was.
    void request(const QString&, std::function<void(PermissionState)> reply) override { reply(answer); }
    void openSettings() override { }
};

struct VisitAndPosition : ClientsFixture {
    TestPermissions permissions;
    ManualPositionSource source;

    void SetUp() override
    {
        ClientsFixture::SetUp();
        // The platform takes plain pointers to members of this fixture, which keeps ownership
        // here.
        platform.permissions = &permissions;
        platform.position = &source;
        // A fixed start makes the stamped times repeatable.
        clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
    }
    void TearDown() override
    {
        // The members end with this struct, before its base parts do, so the platform must stop
        // pointing at them first.
        platform.permissions = nullptr;
        platform.position = nullptr;
    }
    // Taps a stamp row and says Yes to both questions.
    void stamp(const char* rowName)
    {
        // answerYes() asserts that a question is open, so this helper suits just the rows that
        // really ask twice.
        tapRow(rowNamed(QString::fromLatin1(rowName)));
        answerYes();
        answerYes();
    }
    // The position is reported at the current clock time and the clock moves afterwards, so thenMs
    // is the wait that follows the fix and not a delay before it.
    void fix(double latitude, double longitude, qint64 thenMs)
    {
        source.setPosition(QGeoCoordinate(latitude, longitude));
        clock.advance(thenMs);
    }
    VisitDocument& visit() { return core->documents.openVisit; }
};

// Three ways to fail, each with its message, and then a cancel by the user. In all of them the
// source must not be left watching and the start must stay unset.
TEST_F(VisitAndPosition, EveryWayOfNotGettingAFixEndsInItsMessageWithTheVisitKept)
{
    struct Case {
        const char* name;
        bool noPermissions;
        PermissionState state;
        bool sourceAvailable;
        Message expected;
    };
    for (const Case& c :
        {Case{"no position on the device", true, PermissionState::Granted, true, Message::DeviceNotSupported},
            Case{"refused", false, PermissionState::Refused, true, Message::TurnOnGps},
            Case{"source off", false, PermissionState::Granted, false, Message::TurnOnGps}}) {
        SCOPED_TRACE(c.name);
        // A null service plays a device without position support, which gives a different message
        // from a refusal or a source that is off.
        platform.permissions = c.noPermissions ? nullptr : &permissions;
        permissions.current = c.state;
        permissions.answer = c.state;
        source.setAvailable(c.sourceAvailable);
        visit().note = QStringLiteral("typed");
        go(Screen::OpenVisit, ChangeType::None);
        tapRow(rowNamed(QStringLiteral("start")));
        answerYes();
        // The failure may show its message right after the first answer, so the second question is
        // answered just when it is open. stamp() would assert here.
        if (core->dialogs.warningScreen)
            answerYes();
        EXPECT_EQ(dialogText(), messageInfo(c.expected));
        EXPECT_FALSE(source.watching());
        EXPECT_FALSE(visit().startTime.has_value());
        EXPECT_EQ(visit().note, QStringLiteral("typed"));
        // Closes the message so that the next case starts without a dialog on top.
        errorScreenRemove(*core);
        settle();
    }

    // Cancel before the first fix closes the source and writes nothing.
    platform.permissions = &permissions;
    permissions.current = PermissionState::Granted;
    // The last case left the source off, and the cancel part needs it to deliver.
    source.setAvailable(true);
    go(Screen::OpenVisit, ChangeType::None);
    stamp("start");
    EXPECT_TRUE(source.watching());
    loadingScreenCancel(*core);
    EXPECT_FALSE(source.watching());
    // A late fix with a longer wait than the 3100 ms that completes a stamp elsewhere: after the
    // cancel it must not be written.
    fix(42.0, 23.0, 4000);
    EXPECT_FALSE(visit().startTime.has_value());
}

TEST_F(VisitAndPosition, TheLastFixOfTheSettleIsKeptWithItsOwnTimeAndTheEndMayComeFirst)
{
    go(Screen::OpenVisit);
    stamp("end");
    fix(42.1, 23.1, 1000);
    fix(42.2, 23.2, 1000);
    // Taken before the third fix, because fix() reports first and then moves the clock. This is
    // the time the stamp must hold, not the later moment when settling ends.
    const QDateTime lastFixTime = clock.now();
    fix(42.69758, 23.32181, 500);
    // From the first fix on, 1000 + 1000 + 500 + 600 = 3100 ms have passed, the same span the
    // single fixes below wait for. Later fixes replace the earlier position.
    clock.advance(600);
    settle();
    EXPECT_FALSE(source.watching());
    EXPECT_EQ(visit().endGpsCoordinates, QStringLiteral("42.69758,23.32181"));
    EXPECT_EQ(visit().endTime, lastFixTime);
    EXPECT_EQ(subLabel("end"), lastFixTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

    // Once set, the stamp only says so.
    tapRow(rowNamed(QStringLiteral("end")));
    EXPECT_EQ(toastText(), text(Label::ParameterSetOnce));

    clock.advance(60000);
    stamp("start");
    fix(42.5, 23.5, 3100);
    settle();
    EXPECT_EQ(visit().startGpsCoordinates, QStringLiteral("42.5,23.5"));
    // The end was stamped over a minute earlier, and the form accepts a start that lies after it.
    EXPECT_GT(*visit().startTime, *visit().endTime);
}

TEST_F(VisitAndPosition, AnObjectsFixLooksUpItsAddressWhichLandsInTheForm)
{
    editObjectScreenLoad(*core, QStringLiteral("o1"));
    go(Screen::EditObject);
    // The icon at index 2 asks for the position, where index 1 clears the address. One question
    // follows here, not two as with a stamp.
    tapRowIcon("edit_location_address", 2);
    answerYes();
    fix(42.25, 23.75, 3100);
    EXPECT_EQ(sentOperation(), Operation::GetAddressByGpsCoordinates);
    EXPECT_EQ(sent(Operation::GetAddressByGpsCoordinates, "lat"), QStringLiteral("42.25"));
    EXPECT_EQ(sent(Operation::GetAddressByGpsCoordinates, "lng"), QStringLiteral("23.75"));
    core->dataControls[Operation::GetAddressByGpsCoordinates].result.load_string("<data><a>бул. Витоша 2</a></data>");
    core->dataControls[Operation::GetAddressByGpsCoordinates].successFunction(*core);
    settle();
    EXPECT_EQ(value(VatField::EditLocationAddress), VatParameterValue(QStringLiteral("бул. Витоша 2")));
    // Both object forms share one table of rows, so this makes sure that the address went to the
    // edit row and did not spill into the row for a new object.
    EXPECT_EQ(value(VatField::LocationAddress), VatParameterValue(QString()));
    EXPECT_EQ(subLabel("edit_location_address"), QStringLiteral("бул. витоша 2"));
}

TEST_F(VisitAndPosition, TheSetIconNamesTheFirstMissingItemThenSendsTheVisit)
{
    struct Case {
        const char* client;
        const char* object;
        const char* note;
        bool stamps;
        const char* result;
        Label toast;
    };
    const QDateTime at(QDate(2026, 3, 2), QTime(10, 0, 0));
    // Each case lacks a single item. A note can stand in for the object, which is why the second
    // case gets past that check and is stopped by the missing times.
    for (const Case& c : {Case{"c1", "", "", true, "6", Label::PleaseSelectObjectOrNote},
             Case{"c1", "", "note", false, "6", Label::PleaseSelectStartAndEnd},
             Case{"c1", "o1", "", true, "", Label::PleaseSelectResult}}) {
        // Starts from a blank document, so nothing set by the case before can fill a gap.
        visit() = VisitDocument{};
        visit().client = QString::fromLatin1(c.client);
        visit().clientObject = QString::fromLatin1(c.object);
        visit().note = QString::fromUtf8(c.note);
        visit().result = QString::fromLatin1(c.result);
        if (c.stamps) {
            visit().startTime = at;
            visit().endTime = at;
        }
        go(Screen::OpenVisit, ChangeType::None);
        tapBarIcon("set");
        EXPECT_EQ(toastText(), text(c.toast)) << c.client << c.object << c.note;
        settle();
    }

    // Results are stored in table order whatever order they were ticked in.
    go(Screen::Result);
    tapControl(row(8));
    tapControl(row(1));
    tapBarIcon("set");
    settle();
    // Row 8 was ticked before row 1, yet the ids come out as 2,9. For these two rows the id is the
    // position plus one.
    EXPECT_EQ(visit().result, QStringLiteral("2,9"));
    EXPECT_EQ(subLabel("result"), QStringLiteral("no need, study of competitive items and prices"));

    // A visit with only a note travels without client or object.
    visit().client.clear();
    visit().clientObject.clear();
    visit().note = QStringLiteral("closed");
    // Differs from the value a fresh document has, so it shows both that the choice is sent and
    // that the reset below brings it back.
    visit().onTheSpot = false;
    go(Screen::OpenVisit, ChangeType::None);
    tapBarIcon("set");
    EXPECT_EQ(dialogText(), messageInfo(Message::ConfirmSendVisit));
    answerYes();
    EXPECT_EQ(sentOperation(), Operation::CreateVisit);
    EXPECT_EQ(sent(Operation::CreateVisit, "obgc"), QStringLiteral(","));
    EXPECT_EQ(sent(Operation::CreateVisit, "ots"), QStringLiteral("false"));
    EXPECT_EQ(sent(Operation::CreateVisit, "r"), QStringLiteral("2,9"));
    // The times are still those of the last case in the loop, 10:00:00 on the same day.
    EXPECT_EQ(sent(Operation::CreateVisit, "sdt"), QStringLiteral("2026-03-02 10:00:00"));

    core->dataControls[Operation::CreateVisit].successFunction(*core);
    settle();
    // A successful send replaces the form with a fresh visit, so the same one is not left there to
    // be sent again.
    EXPECT_TRUE(visit().note.isEmpty());
    EXPECT_TRUE(visit().onTheSpot);
    EXPECT_FALSE(visit().startTime.has_value());
    EXPECT_EQ(dialogText(), messageInfo(Message::VisitSent));
}

} // namespace
