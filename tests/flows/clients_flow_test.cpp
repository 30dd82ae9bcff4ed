// Client administration and visits against the stand-in: a client from the VAT registry who is then ordered for, the
// takeover of a client the server knows, an object added with its position from its address and one edited with its
// address from the position, a visit stamped by the device position and found in the history, and the ways a
// position can fail to come.
#include "core/core.h"
#include "flows/flow_fixture.h"
#include "platform/permissions.h"
#include "platform/position.h"

#include <algorithm>

namespace {

// A device whose system knows the position permission in a given state and answers a request with `answer`.
class TestPermissions final : public Permissions {
public:
    bool facility = true;
    PermissionState current = PermissionState::Granted;
    PermissionState answer = PermissionState::Granted;
    bool facilityAvailable(PermissionFacility) const override { return facility; }
    PermissionState state(const QString&) const override { return current; }
    void request(const QString&, std::function<void(PermissionState)> reply) override { reply(answer); }
    void openSettings() override { }
};

const QString zora = QStringLiteral("Магазин \"Зора\" ЕООД");

class ClientsFlow : public FlowTest {
protected:
    void yes() { step(QStringLiteral("tap ") + bg(Label::Yes)); }

    QString sent(const QJsonObject& fields, const char* name) const
    {
        return fields.value(QString::fromLatin1(name)).toString();
    }

    void openVisitWithZora()
    {
        step(QStringLiteral("tap ") + bg(Label::Visit));
        ASSERT_EQ(screen(), QStringLiteral("open_visit"));
        chooseClient(zora);
    }

    // The device stands at `position` at `at`; the stamp row and the position question are confirmed, and the
    // position settles.
    void stamp(Label row, const char* at, const char* position)
    {
        step(QStringLiteral("now ") + QString::fromLatin1(at));
        step(QStringLiteral("position ") + QString::fromLatin1(position));
        step(QStringLiteral("tap ") + bg(row));
        yes();
        yes();
        // The fix settles for three seconds: a look in between still finds the loading screen waiting for it.
        EXPECT_TRUE(showsText(bg(Label::Cancel))) << shown();
        step(QStringLiteral("wait 3200"));
        EXPECT_FALSE(showsText(bg(Label::Cancel))) << shown();
    }

    QString decoded(const QJsonObject& fields, const char* name) const
    {
        return QString::fromUtf8(QByteArray::fromBase64(sent(fields, name).toLatin1()));
    }

    // A field row of a form: the form is scrolled up first when the row lies below the screen.
    void typeInto(const char* row, const QString& text, bool below = false)
    {
        if (below) {
            step(QStringLiteral("drag 270 850 270 100"));
            step(QStringLiteral("wait 1500"));
        }
        step(QStringLiteral("tap @") + QString::fromLatin1(row));
        ASSERT_EQ(screen(), QStringLiteral("note"));
        step(QStringLiteral("type ") + text);
        step(QStringLiteral("tap @set"));
    }

    // The registry search for a Bulgarian number, which fills the new-client form.
    void registrySearch(const QString& number)
    {
        step(QStringLiteral("tap ") + bg(Label::ClientAndObject));
        step(QStringLiteral("tap @by_vat"));
        ASSERT_EQ(screen(), QStringLiteral("vat_search"));
        step(QStringLiteral("tap @country"));
        step(QStringLiteral("tap BG - България"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("tap @number"));
        step(QStringLiteral("type ") + number);
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("tap @search"));
        step(QStringLiteral("wait 1000"));
        ASSERT_EQ(screen(), QStringLiteral("add_client"));
        const QJsonObject search = lastFields(QStringLiteral("vat_search"));
        EXPECT_EQ(sent(search, "c"), QStringLiteral("BG"));
        EXPECT_EQ(sent(search, "n"), number);
    }

    // What the registry leaves to the agent, then "add" and its confirmation.
    void completeAndAddClient()
    {
        typeInto("company_city", QStringLiteral("Бургас"));
        typeInto("location_telephone", QStringLiteral("0888123456"), true);
        step(QStringLiteral("tap @add"));
        yes();
        step(QStringLiteral("wait 2000"));
    }

    TestPermissions m_permissions;
};

TEST_F(ClientsFlow, AVisitStampedByThePositionIsSentAndFoundInTheHistory)
{
    start();
    step(QStringLiteral("now 2026-12-28T08:00:00"));
    signIn();
    chooseProfile();
    openVisitWithZora();

    // The device has no position yet: the loading screen waits for the first fix, and nothing but `wait` moves the
    // clock on behind it. Fixes come at 09:00:00, 09:00:02 and 09:00:04; the source is closed three seconds after
    // the first, so the stamp is the one of 09:00:02.
    step(QStringLiteral("tap ") + bg(Label::Beginning));
    yes();
    yes();
    ASSERT_TRUE(showsText(bg(Label::Cancel))) << shown();
    const QDateTime first(QDate(2026, 12, 28), QTime(9, 0));
    step(QStringLiteral("now 2026-12-28T09:00:00"));
    EXPECT_EQ(now(), first);
    step(QStringLiteral("position 42.7 23.33"));
    step(QStringLiteral("dump"));
    EXPECT_EQ(now(), first);
    step(QStringLiteral("wait 2000"));
    EXPECT_EQ(now(), first.addSecs(2));
    step(QStringLiteral("position 42.71 23.34"));
    EXPECT_EQ(now(), first.addSecs(2));
    EXPECT_TRUE(showsText(bg(Label::Cancel))) << "still settling: " << shown();
    step(QStringLiteral("wait 2000"));
    EXPECT_FALSE(m_app->manualPosition()->watching());
    step(QStringLiteral("position 42.72 23.35"));
    ASSERT_EQ(screen(), QStringLiteral("open_visit"));
    EXPECT_TRUE(showsText(QStringLiteral("2026-12-28 09:00:02"))) << shown();
    // The end, stamped at a moment before the start: nothing compares the two.
    stamp(Label::End, "2026-12-28T08:40:00", "42.6977 23.3219");
    ASSERT_EQ(screen(), QStringLiteral("open_visit"));
    EXPECT_TRUE(showsText(QStringLiteral("2026-12-28 08:40:00"))) << shown();
    // A stamp is set once.
    step(QStringLiteral("tap ") + bg(Label::Beginning));
    EXPECT_TRUE(showsText(bg(Label::ParameterSetOnce)));
    step(QStringLiteral("wait 3000"));

    step(QStringLiteral("tap @result"));
    ASSERT_EQ(screen(), QStringLiteral("result"));
    step(QStringLiteral("tap Плащане на фактура"));
    step(QStringLiteral("tap Поръчка"));
    step(QStringLiteral("tap @set"));
    ASSERT_EQ(screen(), QStringLiteral("open_visit"));
    step(QStringLiteral("tap @set"));
    yes();
    step(QStringLiteral("wait 1000"));
    EXPECT_TRUE(showsText(bgInfo(Message::VisitSent))) << shown();

    const QJsonObject visit = lastFields(QStringLiteral("create_visit"));
    EXPECT_EQ(sent(visit, "cln"), zora);
    EXPECT_FALSE(sent(visit, "cl").isEmpty());
    EXPECT_FALSE(sent(visit, "ob").isEmpty());
    EXPECT_EQ(sent(visit, "sdt"), QStringLiteral("2026-12-28 09:00:02"));
    EXPECT_EQ(sent(visit, "sgc"), QStringLiteral("42.71,23.34"));
    EXPECT_EQ(sent(visit, "edt"), QStringLiteral("2026-12-28 08:40:00"));
    EXPECT_EQ(sent(visit, "egc"), QStringLiteral("42.6977,23.3219"));
    EXPECT_EQ(sent(visit, "ots"), QStringLiteral("true"));
    // Results travel in table order, whatever order they were ticked in.
    EXPECT_EQ(sent(visit, "r"), QStringLiteral("6,8"));
    const QString objectName = sent(visit, "obn");
    ASSERT_FALSE(objectName.isEmpty());

    // The visit screen starts empty again.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    EXPECT_TRUE(showsPart(bg(Label::NotSelectedMasculine).toLower()));

    step(QStringLiteral("key back"));
    step(QStringLiteral("tap ") + bg(Label::Reports));
    step(QStringLiteral("tap ") + bg(Label::Visits));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("visits"));
    EXPECT_EQ(sent(lastFields(QStringLiteral("get_visits_by_period")), "df"), QStringLiteral("2026-12-28"));
    const QString row = zora.toLower() + QStringLiteral(", ") + objectName.toLower() + u'\n'
        + bg(Label::OnSiteAtCustomer).toLower() + QStringLiteral(": ") + bg(Label::Yes).toLower();
    ASSERT_TRUE(showsText(row)) << shown();

    step(QStringLiteral("tap ") + row);
    ASSERT_EQ(screen(), QStringLiteral("closed_visit"));
    const QString card = texts().join(u'\n');
    EXPECT_TRUE(card.contains(bg(Label::Beginning) + QStringLiteral(": 2026-12-28 09:00:02"))) << card.toStdString();
    EXPECT_TRUE(card.contains(bg(Label::End) + QStringLiteral(": 2026-12-28 08:40:00"))) << card.toStdString();
    EXPECT_TRUE(card.contains(QStringLiteral("- Поръчка\n- Плащане на фактура"))) << card.toStdString();
    step(QStringLiteral("key back"));
    EXPECT_EQ(screen(), QStringLiteral("visits"));
}

TEST_F(ClientsFlow, APositionThatDoesNotComeEndsInItsMessageWithTheVisitKept)
{
    start();
    signIn();
    chooseProfile();
    openVisitWithZora();
    typeInto("note", QStringLiteral("Затворено до обед"));
    ASSERT_EQ(screen(), QStringLiteral("open_visit"));
    Core& core = m_app->core();
    Permissions* desktop = core.platform.permissions;
    core.platform.permissions = &m_permissions;

    struct Case {
        const char* name;
        bool facility;
        PermissionState state;
        bool sourceOn;
        Message shown;
    };
    for (const Case& c :
        {Case{"no position on the device", false, PermissionState::Granted, true, Message::DeviceNotSupported},
            Case{"permission refused", true, PermissionState::Refused, true, Message::TurnOnGps},
            Case{"position switched off", true, PermissionState::Granted, false, Message::TurnOnGps}}) {
        SCOPED_TRACE(c.name);
        m_permissions.facility = c.facility;
        m_permissions.current = c.state;
        m_permissions.answer = c.state;
        m_app->manualPosition()->setAvailable(c.sourceOn);
        step(QStringLiteral("tap ") + bg(Label::Beginning));
        yes();
        if (c.facility)
            yes();
        EXPECT_TRUE(showsText(bgInfo(c.shown))) << shown();
        step(QStringLiteral("tap ") + bg(Label::Ok));
        EXPECT_EQ(screen(), QStringLiteral("open_visit"));
        EXPECT_TRUE(showsText(zora.toLower()));
        EXPECT_TRUE(showsText(QStringLiteral("затворено до обед")));
        EXPECT_FALSE(m_app->manualPosition()->watching());
    }

    // No fix: the loading screen waits with its Cancel, which leaves the stamp unset and closes the source.
    m_permissions.facility = true;
    m_permissions.current = PermissionState::Granted;
    m_app->manualPosition()->setAvailable(true);
    step(QStringLiteral("tap ") + bg(Label::Beginning));
    yes();
    yes();
    step(QStringLiteral("wait 10000"));
    EXPECT_TRUE(m_app->manualPosition()->watching());
    step(QStringLiteral("tap @cancel"));
    EXPECT_FALSE(m_app->manualPosition()->watching());
    step(QStringLiteral("position 42.1 23.1"));
    step(QStringLiteral("wait 3200"));
    EXPECT_EQ(screen(), QStringLiteral("open_visit"));
    EXPECT_TRUE(showsText(zora.toLower()));
    EXPECT_TRUE(showsText(QStringLiteral("затворено до обед")));
    EXPECT_FALSE(core.documents.openVisit.startTime.has_value());
    EXPECT_TRUE(receivedOperation(QStringLiteral("create_visit")).isEmpty());
    core.platform.permissions = desktop;
}

TEST_F(ClientsFlow, AnObjectAndAClientEditedFromThePickersSendTheirNotices)
{
    // The pickers show their edit icons. The objects to be visited that day come first in the object picker, so the
    // flow names its Tuesday.
    start({.extra = {QStringLiteral("--switches"), QStringLiteral("56=1,58=1")},
        .startsAt = QDateTime(QDate(2026, 12, 29), QTime(10, 0))});
    signIn();
    chooseProfile();
    step(QStringLiteral("tap ") + bg(Label::ClientAndObject));
    ASSERT_EQ(screen(), QStringLiteral("add_client_and_object_types"));
    step(QStringLiteral("tap ") + bg(Label::Object));
    ASSERT_EQ(screen(), QStringLiteral("clients_objects"));
    const QString burgas = QStringLiteral("Бургас - централен");
    const QString before = QStringLiteral("гр. бургас, ул. \"шипка\" 37");
    step(QStringLiteral("tap @edit in ") + burgas);
    ASSERT_EQ(screen(), QStringLiteral("edit_object"));
    EXPECT_TRUE(showsText(before)) << shown();

    // Address from position: the fix settles, its address comes back into the form.
    step(QStringLiteral("position 42.6977 23.3219"));
    step(QStringLiteral("tap @gps_location"));
    yes();
    step(QStringLiteral("wait 3500"));
    const QJsonObject lookUp = lastFields(QStringLiteral("get_address_by_gps_coordinates"));
    EXPECT_EQ(sent(lookUp, "lat"), QStringLiteral("42.6977"));
    EXPECT_EQ(sent(lookUp, "lng"), QStringLiteral("23.3219"));
    EXPECT_EQ(sent(lookUp, "lang"), QStringLiteral("bg"));
    ASSERT_EQ(screen(), QStringLiteral("edit_object"));
    const QStringList listed = texts();
    const auto address = std::find_if(
        listed.begin(), listed.end(), [](const QString& each) { return each.startsWith(QStringLiteral("гр. софия")); });
    ASSERT_NE(address, listed.end()) << listed.join(u'|').toStdString();

    step(QStringLiteral("tap @set"));
    yes();
    step(QStringLiteral("wait 2000"));
    EXPECT_EQ(screen(), QStringLiteral("clients_objects"));
    EXPECT_TRUE(showsText(bgInfo(Message::ObjectEdited))) << shown();
    // The reloaded login answer already shows the new address under the object.
    EXPECT_TRUE(showsText(*address)) << shown();

    const QJsonObject edit = lastFields(QStringLiteral("edit_client_object"));
    EXPECT_FALSE(sent(edit, "o").isEmpty());
    EXPECT_EQ(sent(edit, "edit_location_name"), burgas);
    EXPECT_EQ(sent(edit, "edit_location_address").toLower(), *address);
    EXPECT_EQ(sent(edit, "edit_location_gps_latitude"), QStringLiteral("42.6977"));
    EXPECT_EQ(sent(edit, "edit_location_gps_longitude"), QStringLiteral("23.3219"));
    EXPECT_EQ(sent(edit, "document_token").size(), 50);

    const QJsonObject notice = lastFields(QStringLiteral("edited_object_notice"));
    EXPECT_EQ(decoded(notice, "object_id"), sent(edit, "o"));
    EXPECT_EQ(decoded(notice, "object_name"), burgas);
    EXPECT_EQ(decoded(notice, "object_from_address").toLower(), before);
    EXPECT_EQ(decoded(notice, "object_to_address"), sent(edit, "edit_location_address"));
    EXPECT_EQ(decoded(notice, "object_to_gps_latitude"), QStringLiteral("42.6977"));
    EXPECT_EQ(receivedOperation(QStringLiteral("edited_object_notice")).size(), 1);

    // The client picker's edit icon: the edit-client screen sends the client alone and its notice follows.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("key back"));
    ASSERT_EQ(screen(), QStringLiteral("add_client_and_object_types"));
    step(QStringLiteral("tap ") + bg(Label::Client));
    ASSERT_EQ(screen(), QStringLiteral("clients"));
    step(QStringLiteral("tap @button_2"));
    step(QStringLiteral("tap @edit in ") + zora);
    ASSERT_EQ(screen(), QStringLiteral("edit_client"));
    step(QStringLiteral("tap @set"));
    yes();
    step(QStringLiteral("wait 2000"));
    EXPECT_EQ(screen(), QStringLiteral("clients"));
    EXPECT_TRUE(showsText(bgInfo(Message::ClientEdited))) << shown();
    const QJsonObject clientEdit = lastFields(QStringLiteral("edit_client"));
    EXPECT_EQ(sent(clientEdit, "edit_type"), QStringLiteral("editClient"));
    EXPECT_FALSE(clientEdit.contains(QStringLiteral("company_name")));
    const QJsonObject clientNotice = lastFields(QStringLiteral("edited_client_notice"));
    EXPECT_EQ(decoded(clientNotice, "client_id"), sent(clientEdit, "customer_id"));
    EXPECT_EQ(decoded(clientNotice, "client_name"), zora);
}

TEST_F(ClientsFlow, AClientFromTheRegistryIsCreatedAndCanBeOrderedFor)
{
    start();
    signIn();
    chooseProfile();
    registrySearch(QStringLiteral("123456789"));
    // The registry's name is split at its last " - " into the name and its registration type.
    EXPECT_TRUE(showsText(QStringLiteral("бистро <при гошо> 6789"))) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("bg123456789")));
    completeAndAddClient();
    EXPECT_TRUE(showsText(bgInfo(Message::ClientCreated))) << shown();

    const QJsonObject created = lastFields(QStringLiteral("create_client"));
    EXPECT_EQ(sent(created, "company_name"), QStringLiteral("Бистро <При Гошо> 6789"));
    EXPECT_EQ(sent(created, "company_type"), QStringLiteral("ООД"));
    EXPECT_EQ(sent(created, "company_number"), QStringLiteral("123456789"));
    EXPECT_EQ(sent(created, "company_vat_number"), QStringLiteral("BG123456789"));
    EXPECT_EQ(sent(created, "company_city"), QStringLiteral("Бургас"));
    EXPECT_FALSE(sent(created, "company_country").isEmpty());
    EXPECT_EQ(sent(created, "location_name"), QStringLiteral("Бистро <При Гошо> 6789"));
    EXPECT_EQ(sent(created, "location_telephone"), QStringLiteral("0888123456"));
    EXPECT_EQ(sent(created, "license"), QStringLiteral("DEMO"));
    // The talmuth account's rows and the edit rows stay at home.
    EXPECT_FALSE(created.contains(QStringLiteral("company_origin")));
    EXPECT_FALSE(created.contains(QStringLiteral("edit_location_address")));
    // The form starts empty again.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    EXPECT_FALSE(showsText(QStringLiteral("0888123456")));

    // The reloaded login data hold the client, with its first object, for an order.
    for (int i = 0; i < 3; ++i)
        step(QStringLiteral("key back"));
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap ") + bg(Label::Order));
    chooseClient(QStringLiteral("Бистро <При Гошо> 6789"));
    EXPECT_TRUE(showsText(QStringLiteral("бистро <при гошо> 6789"))) << shown();
}

// A new client sent with its answer lost: the form changed asks first, as the first may have been created (No sends
// nothing); cleared and the same client typed again, it goes with the token of the first send, so the server holds
// one client.
TEST_F(ClientsFlow, ANewClientWhoseAnswerWasLostAsksWhenChangedAndIsCreatedOnceWhenTypedAgainAfterAClear)
{
    start({.extra = {QStringLiteral("--fail"), QStringLiteral("create_client=lost-answer:1")}});
    signIn();
    chooseProfile();
    registrySearch(QStringLiteral("123456789"));
    completeAndAddClient();
    ASSERT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    typeInto("location_telephone", QStringLiteral("9"), true);
    step(QStringLiteral("tap @add"));
    yes();
    ASSERT_TRUE(showsText(bgInfo(Message::EarlierNewClientMayBeBooked))) << shown();
    step(QStringLiteral("tap ") + bg(Label::No));
    step(QStringLiteral("wait 2000"));
    EXPECT_EQ(receivedOperation(QStringLiteral("create_client")).size(), 1) << "No sends nothing";
    step(QStringLiteral("tap @delete"));
    yes();
    EXPECT_FALSE(showsText(QStringLiteral("0888123456"))) << shown();
    for (int i = 0; i < 3 && screen() != QLatin1String("menu"); ++i)
        step(QStringLiteral("key back"));
    ASSERT_EQ(screen(), QStringLiteral("menu")) << shown();

    registrySearch(QStringLiteral("123456789"));
    completeAndAddClient();
    EXPECT_TRUE(showsText(bgInfo(Message::ClientCreated))) << shown();
    const QList<QJsonObject> sends = receivedOperation(QStringLiteral("create_client"));
    ASSERT_EQ(sends.size(), 2);
    const auto token = [&sends](int i) {
        return sends[i].value(QStringLiteral("fields")).toObject().value(QStringLiteral("document_token"));
    };
    EXPECT_EQ(token(1), token(0));
    EXPECT_EQ(sends[1].value(QStringLiteral("outcome")).toString(), QStringLiteral("replayed"));
}

TEST_F(ClientsFlow, AClientTheServerKnowsIsTakenOverWithTheWholeForm)
{
    start();
    signIn();
    chooseProfile();
    // The registration number of a client of the other company.
    registrySearch(QStringLiteral("200015838"));
    completeAndAddClient();
    ASSERT_TRUE(showsText(bgInfo(Message::TransferClientWithSameUic))) << shown();
    const QJsonObject refused = lastFields(QStringLiteral("create_client"));
    yes();
    step(QStringLiteral("wait 2000"));
    EXPECT_TRUE(showsText(bgInfo(Message::ClientCreated))) << shown();

    const QJsonObject takeover = lastFields(QStringLiteral("edit_client"));
    EXPECT_FALSE(sent(takeover, "customer_id").isEmpty());
    EXPECT_FALSE(takeover.contains(QStringLiteral("edit_type")));
    EXPECT_EQ(sent(takeover, "company_city"), QStringLiteral("Бургас"));
    EXPECT_EQ(sent(takeover, "company_vat_number"), sent(refused, "company_vat_number"));
    // Every row of the field table travels, the other account's and the edit rows included.
    for (const char* row :
        {"company_name", "company_origin", "company_payment_period", "location_branch_code", "location_contact_person",
            "edit_location_name", "edit_location_address", "edit_location_branch_code", "edit_location_contact_person"})
        EXPECT_TRUE(takeover.contains(QString::fromLatin1(row))) << row;
}

TEST_F(ClientsFlow, AnObjectAddedTakesItsPositionFromItsTypedAddress)
{
    start();
    signIn();
    chooseProfile();
    step(QStringLiteral("tap ") + bg(Label::ClientAndObject));
    step(QStringLiteral("tap @add_object"));
    ASSERT_EQ(screen(), QStringLiteral("add_object"));
    chooseClient(zora);
    EXPECT_TRUE(showsText(zora.toLower()));
    typeInto("location_name", QStringLiteral("Зора 2"));

    // An address in no known town: the look-up says so and the typed address stays.
    typeInto("location_address", QStringLiteral("Никъде 1"));
    EXPECT_EQ(screen(), QStringLiteral("add_object"));
    EXPECT_TRUE(showsText(bg(Label::GpsAddressNotFound))) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("никъде 1")));
    step(QStringLiteral("wait 3000"));

    // The delete icon empties the address before the right one is typed.
    step(QStringLiteral("tap @delete in никъде 1"));
    yes();
    typeInto("location_address", QStringLiteral("гр. Пловдив, ул. Тракия 5"));
    EXPECT_EQ(screen(), QStringLiteral("add_object"));
    const QJsonObject lookUp = lastFields(QStringLiteral("get_gps_coordinates_by_address"));
    EXPECT_EQ(sent(lookUp, "adr"), QStringLiteral("гр. Пловдив, ул. Тракия 5"));
    typeInto("location_telephone", QStringLiteral("032 123"));
    step(QStringLiteral("tap @add"));
    yes();
    step(QStringLiteral("wait 2000"));
    EXPECT_TRUE(showsText(bgInfo(Message::ObjectCreated))) << shown();

    const QJsonObject created = lastFields(QStringLiteral("create_object"));
    EXPECT_FALSE(sent(created, "cl").isEmpty());
    EXPECT_EQ(sent(created, "location_name"), QStringLiteral("Зора 2"));
    EXPECT_EQ(sent(created, "location_address"), QStringLiteral("гр. Пловдив, ул. Тракия 5"));
    EXPECT_TRUE(sent(created, "location_gps_latitude").startsWith(QStringLiteral("42.")))
        << sent(created, "location_gps_latitude").toStdString();
    EXPECT_FALSE(sent(created, "location_gps_longitude").isEmpty());
    EXPECT_EQ(sent(created, "location_telephone"), QStringLiteral("032 123"));
    EXPECT_FALSE(created.contains(QStringLiteral("license")));
}

} // namespace
