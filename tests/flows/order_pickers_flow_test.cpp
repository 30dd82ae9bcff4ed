// The open order's pickers worked against the stand-in: client and object from the server's visit plan, a typed
// note and a delivery date, all kept across a restart.
#include "core/texts/labels.h"
#include "flows/flow_fixture.h"
#include "languages/languages.h"

namespace {

class OrderPickersFlow : public FlowTest {
protected:
    QString bg(Label label) { return labelText(label, languageIndex(Language::Bulgarian)); }
    QString shown() { return texts().join(u'|'); }
    void signIn()
    {
        // A Tuesday of an odd week: the stand-in's plan for it names one object of each of two clients.
        step(QStringLiteral("now 2026-12-29T09:30:00"));
        step(QStringLiteral("tap @username"));
        step(QStringLiteral("type demo"));
        step(QStringLiteral("tap @password"));
        step(QStringLiteral("type kavir47"));
        step(QStringLiteral("tap @account_code"));
        step(QStringLiteral("type DEMO"));
        step(QStringLiteral("tap Вход"));
        if (showsText(bg(Label::FirstLoginConfigureProfile)))
            step(QStringLiteral("tap ") + bg(Label::Ok));
    }
    void chooseProfile()
    {
        step(QStringLiteral("tap Настройки"));
        step(QStringLiteral("tap ") + bg(Label::OwnCompany));
        step(QStringLiteral("tap Вантор Трейд & Ко ООД"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("tap ") + bg(Label::Warehouse) + QStringLiteral(" | ") + bg(Label::StorageLocation));
        step(QStringLiteral("tap Склад София - Илиянци"));
        step(QStringLiteral("tap @set"));
        if (screen() == QStringLiteral("storage_locations")) {
            step(QStringLiteral("tap ") + bg(Label::WithoutStorageLocation));
            step(QStringLiteral("tap @set"));
        }
        if (screen() == QStringLiteral("store"))
            step(QStringLiteral("key back"));
        step(QStringLiteral("tap ") + bg(Label::Affiliate));
        step(QStringLiteral("tap Клон София"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("key back"));
    }
    // The lower rows of the open order lie below the first screenful.
    void scrollDown() { step(QStringLiteral("drag 270 850 270 350")); }
};

TEST_F(OrderPickersFlow, ClientAndObjectFromTheServersPlanThenNoteAndDeliveryDateSurviveARestart)
{
    startStandin({.extra = {QStringLiteral("--switches"), QStringLiteral("63=1,56=1")}});
    startApplication();
    signIn();
    chooseProfile();
    ASSERT_EQ(screen(), QStringLiteral("menu")) << shown().toStdString();
    step(QStringLiteral("tap ") + bg(Label::Order));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown().toStdString();

    step(QStringLiteral("tap @client"));
    ASSERT_EQ(screen(), QStringLiteral("clients")) << shown().toStdString();
    QList<QJsonObject> plans = receivedOperation(QStringLiteral("get_objects_to_visit_by_date"));
    ASSERT_EQ(plans.size(), 1);
    const QJsonObject fields = plans.first().value(QStringLiteral("fields")).toObject();
    EXPECT_EQ(fields.value(QStringLiteral("u")).toString(), QStringLiteral("demo"));
    EXPECT_EQ(fields.value(QStringLiteral("li")).toString(), QStringLiteral("DEMO"));
    EXPECT_EQ(fields.value(QStringLiteral("dt")).toString(), QStringLiteral("2026-12-29"));
    // The visit-today tab is the plan's: a client with no planned object is not in it.
    EXPECT_TRUE(showsText(QStringLiteral("Смарт & Фреш ООД"))) << shown().toStdString();
    step(QStringLiteral("tap Смарт & Фреш ООД"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_TRUE(showsText(QStringLiteral("смарт & фреш оод"))) << shown().toStdString();

    // The object picker asks for the plan again and lists the chosen client's planned object only.
    step(QStringLiteral("tap @object"));
    ASSERT_EQ(screen(), QStringLiteral("clients_objects")) << shown().toStdString();
    EXPECT_EQ(receivedOperation(QStringLiteral("get_objects_to_visit_by_date")).size(), 2);
    EXPECT_TRUE(showsText(QStringLiteral("Обект 2 - Варна"))) << shown().toStdString();
    EXPECT_FALSE(showsText(QStringLiteral("Пловдив - централен"))) << shown().toStdString();
    step(QStringLiteral("tap @button_2"));
    EXPECT_TRUE(showsText(QStringLiteral("Пловдив - централен"))) << shown().toStdString();
    EXPECT_TRUE(showsText(bg(Label::AllObjects).toUpper())) << shown().toStdString();
    step(QStringLiteral("tap Обект 2 - Варна"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_TRUE(showsText(QStringLiteral("обект 2 - варна"))) << shown().toStdString();
    // The object's two days: delivery the day after tomorrow, payment in thirty days.
    EXPECT_TRUE(showsText(QStringLiteral("31 дек 2026"))) << shown().toStdString();

    scrollDown();
    step(QStringLiteral("tap @note"));
    ASSERT_EQ(screen(), QStringLiteral("note"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("type Звъни преди доставка"));
    step(QStringLiteral("tap @set"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_TRUE(showsText(QStringLiteral("звъни преди доставка"))) << shown().toStdString();

    // Back from the note editor keeps what was set.
    scrollDown();
    step(QStringLiteral("tap @note"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("type , втори вход"));
    step(QStringLiteral("key back"));
    EXPECT_TRUE(showsText(QStringLiteral("звъни преди доставка"))) << shown().toStdString();
    EXPECT_FALSE(showsText(QStringLiteral("звъни преди доставка, втори вход"))) << shown().toStdString();

    stopApplication();
    startApplication();
    signIn();
    step(QStringLiteral("tap ") + bg(Label::Order));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown().toStdString();
    EXPECT_TRUE(showsText(QStringLiteral("обект 2 - варна"))) << shown().toStdString();
    EXPECT_TRUE(showsText(QStringLiteral("31 дек 2026"))) << shown().toStdString();
    scrollDown();
    EXPECT_TRUE(showsText(QStringLiteral("звъни преди доставка"))) << shown().toStdString();
}

} // namespace
