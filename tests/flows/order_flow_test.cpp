// Order entry worked end to end against the stand-in: the client chosen from the picker, and a send refused
// before anything reaches the server.
#include "core/texts/labels.h"
#include "flows/flow_fixture.h"
#include "languages/languages.h"

namespace {

class OrderFlow : public FlowTest {
protected:
    QString bg(Label label) { return labelText(label, languageIndex(Language::Bulgarian)); }
    void signIn()
    {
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
    // The menu opens documents only once the profile names the company, store and affiliate.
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
};

TEST_F(OrderFlow, ClientFromThePickerAndAnEmptyOrderRefused)
{
    startStandin();
    startApplication();
    signIn();
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    chooseProfile();
    ASSERT_EQ(screen(), QStringLiteral("menu")) << texts().join(u'|').toStdString();
    step(QStringLiteral("tap ") + bg(Label::Order));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << texts().join(u'|').toStdString();
    step(QStringLiteral("tap @client"));
    ASSERT_EQ(screen(), QStringLiteral("clients"));
    step(QStringLiteral("tap @button_2"));
    step(QStringLiteral("tap Магазин \"Зора\" ЕООД"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    // The client's only object came with it.
    EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << texts().join(u'|').toStdString();
    EXPECT_TRUE(showsText(QStringLiteral("софия - централен"))) << texts().join(u'|').toStdString();
    step(QStringLiteral("tap @order"));
    EXPECT_TRUE(showsText(bg(Label::PleaseAddItems))) << texts().join(u'|').toStdString();
    EXPECT_TRUE(receivedOperation(QStringLiteral("create_order_with_edit")).isEmpty());

    // The offer beside it starts without the order's client, and the order keeps it.
    step(QStringLiteral("key back"));
    step(QStringLiteral("tap ") + bg(Label::Offer));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_FALSE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << texts().join(u'|').toStdString();
    step(QStringLiteral("key back"));
    step(QStringLiteral("tap ") + bg(Label::Order));
    EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << texts().join(u'|').toStdString();

    // A restart keeps the open order as it was.
    stopApplication();
    startApplication();
    signIn();
    step(QStringLiteral("tap ") + bg(Label::Order));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << texts().join(u'|').toStdString();
    EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << texts().join(u'|').toStdString();
    EXPECT_TRUE(showsText(QStringLiteral("софия - централен"))) << texts().join(u'|').toStdString();
}

} // namespace
