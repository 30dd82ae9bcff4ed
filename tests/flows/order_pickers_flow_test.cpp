// The open order's pickers worked against the stand-in: client and object from the server's visit plan, a typed
// note and a delivery date, all kept across a restart.
#include "flows/flow_fixture.h"

namespace {

// A Tuesday of an odd week: the stand-in's plan for it names one object of each of two clients.
const QString tuesday = QStringLiteral("now 2026-12-29T09:30:00");

class OrderPickersFlow : public FlowTest {
protected:
    // The lower rows of the open order lie below the first screenful.
    void scrollDown() { step(QStringLiteral("drag 270 850 270 350")); }
};

TEST_F(OrderPickersFlow, ClientAndObjectFromTheServersPlanThenNoteAndDeliveryDateSurviveARestart)
{
    start({.extra = {QStringLiteral("--switches"), QStringLiteral("63=1,56=1")}});
    step(tuesday);
    signIn();
    chooseProfile({.store = sofiaStore});
    step(QStringLiteral("tap ") + bg(Label::Order));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();

    step(QStringLiteral("tap @client"));
    ASSERT_EQ(screen(), QStringLiteral("clients")) << shown();
    QList<QJsonObject> plans = receivedOperation(QStringLiteral("get_objects_to_visit_by_date"));
    ASSERT_EQ(plans.size(), 1);
    const QJsonObject fields = plans.first().value(QStringLiteral("fields")).toObject();
    EXPECT_EQ(fields.value(QStringLiteral("u")).toString(), QStringLiteral("demo"));
    EXPECT_EQ(fields.value(QStringLiteral("li")).toString(), QStringLiteral("DEMO"));
    EXPECT_EQ(fields.value(QStringLiteral("dt")).toString(), QStringLiteral("2026-12-29"));
    // The visit-today tab is the plan's: a client with no planned object is not in it.
    EXPECT_TRUE(showsText(QStringLiteral("Смарт & Фреш ООД"))) << shown();
    step(QStringLiteral("tap Смарт & Фреш ООД"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_TRUE(showsText(QStringLiteral("смарт & фреш оод"))) << shown();

    // The object picker asks for the plan again and lists the chosen client's planned object only.
    step(QStringLiteral("tap @object"));
    ASSERT_EQ(screen(), QStringLiteral("clients_objects")) << shown();
    EXPECT_EQ(receivedOperation(QStringLiteral("get_objects_to_visit_by_date")).size(), 2);
    EXPECT_TRUE(showsText(QStringLiteral("Обект 2 - Варна"))) << shown();
    EXPECT_FALSE(showsText(QStringLiteral("Пловдив - централен"))) << shown();
    step(QStringLiteral("tap @button_2"));
    EXPECT_TRUE(showsText(QStringLiteral("Пловдив - централен"))) << shown();
    EXPECT_TRUE(showsText(bg(Label::AllObjects).toUpper())) << shown();
    step(QStringLiteral("tap Обект 2 - Варна"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_TRUE(showsText(QStringLiteral("обект 2 - варна"))) << shown();
    // The object's two days: delivery the day after tomorrow, payment in thirty days.
    EXPECT_TRUE(showsText(QStringLiteral("31 дек 2026"))) << shown();

    scrollDown();
    step(QStringLiteral("tap @note"));
    ASSERT_EQ(screen(), QStringLiteral("note"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("type Звъни преди доставка"));
    step(QStringLiteral("tap @set"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_TRUE(showsText(QStringLiteral("звъни преди доставка"))) << shown();

    // Back from the note editor keeps what was set.
    scrollDown();
    step(QStringLiteral("tap @note"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("type , втори вход"));
    step(QStringLiteral("key back"));
    EXPECT_TRUE(showsText(QStringLiteral("звъни преди доставка"))) << shown();
    EXPECT_FALSE(showsText(QStringLiteral("звъни преди доставка, втори вход"))) << shown();

    stopApplication();
    startApplication();
    step(tuesday);
    signIn();
    step(QStringLiteral("tap ") + bg(Label::Order));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("обект 2 - варна"))) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("31 дек 2026"))) << shown();
    scrollDown();
    EXPECT_TRUE(showsText(QStringLiteral("звъни преди доставка"))) << shown();
}

} // namespace
