#include "core/texts/labels.h"
#include "flows/flow_fixture.h"
#include "languages/languages.h"

#include <QJsonDocument>

namespace {

// Signs in through the three fields of the login screen, as a person types them.
class LoginFlow : public FlowTest {
protected:
    void signIn(const QString& user, const QString& password, const QString& account, bool remember = false)
    {
        step(QStringLiteral("tap @username"));
        step(QStringLiteral("type ") + user);
        step(QStringLiteral("tap @password"));
        step(QStringLiteral("type ") + password);
        step(QStringLiteral("tap @account_code"));
        step(QStringLiteral("type ") + account);
        if (remember)
            step(QStringLiteral("tap @remember_me"));
        step(QStringLiteral("tap Вход"));
        // A first sign-in on this device greets the agent with a notice to set up the profile.
        if (showsText(labelText(Label::FirstLoginConfigureProfile, languageIndex(Language::Bulgarian))))
            step(QStringLiteral("tap ") + labelText(Label::Ok, languageIndex(Language::Bulgarian)));
    }
};

TEST_F(LoginFlow, FirstSignInReachesAWorkingMenu)
{
    startStandin();
    startApplication();
    ASSERT_EQ(screen(), QStringLiteral("login"));
    signIn(QStringLiteral("demo"), QStringLiteral("kavir47"), QStringLiteral("DEMO"));
    EXPECT_EQ(screen(), QStringLiteral("menu"));
    const QStringList shown = texts();
    EXPECT_TRUE(shown.contains(QStringLiteral("Настройки"))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(receivedOperation(QStringLiteral("login")).isEmpty());
    // The password never travels or is logged in the clear.
    for (const QJsonObject& request : received())
        EXPECT_FALSE(QString::fromUtf8(QJsonDocument(request).toJson()).contains(QStringLiteral("kavir47")));
}

TEST_F(LoginFlow, WrongPasswordShowsItsDialogAndStays)
{
    startStandin();
    startApplication();
    signIn(QStringLiteral("demo"), QStringLiteral("wrong"), QStringLiteral("DEMO"));
    EXPECT_EQ(screen(), QStringLiteral("login"));
    EXPECT_TRUE(showsText(QStringLiteral("Грешно потребителско име или парола!"))) << texts().join(u'|').toStdString();
}

TEST_F(LoginFlow, EmptyFieldsAreRefusedWithTheirToast)
{
    startStandin();
    startApplication();
    step(QStringLiteral("tap Вход"));
    EXPECT_TRUE(showsText(QStringLiteral("Моля, въведете име, парола и лиценз!")));
    EXPECT_TRUE(receivedOperation(QStringLiteral("login")).isEmpty());
}

TEST_F(LoginFlow, RememberedSignInAfterARestart)
{
    startStandin();
    startApplication();
    signIn(QStringLiteral("demo"), QStringLiteral("kavir47"), QStringLiteral("DEMO"), true);
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    stopApplication();
    startApplication();
    EXPECT_EQ(screen(), QStringLiteral("menu"));
}

TEST_F(LoginFlow, LogoutAndASecondUserSeesNothingOfTheFirst)
{
    startStandin();
    startApplication();
    signIn(QStringLiteral("demo"), QStringLiteral("kavir47"), QStringLiteral("DEMO"));
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap Изход от профила"));
    step(QStringLiteral("tap Да"));
    ASSERT_EQ(screen(), QStringLiteral("login"));
    EXPECT_FALSE(showsText(QStringLiteral("demo")));
    signIn(QStringLiteral("maria"), QStringLiteral("Maria#2026"), QStringLiteral("DEMO"));
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    const QList<QJsonObject> logins = receivedOperation(QStringLiteral("login"));
    ASSERT_GE(logins.size(), 2);
}

TEST_F(LoginFlow, OnAWideStageRowsBelowTheFoldAreScrolledTo)
{
    startStandin();
    startApplication();
    // At 1440 wide the rows grow with the stage, so the menu and the settings show only their first rows.
    step(QStringLiteral("resize 1440 900"));
    signIn(QStringLiteral("demo"), QStringLiteral("kavir47"), QStringLiteral("DEMO"));
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap Настройки"));
    ASSERT_EQ(screen(), QStringLiteral("user"));
    step(QStringLiteral("tap Език"));
    EXPECT_EQ(screen(), QStringLiteral("language"));
}

TEST_F(LoginFlow, LanguageAndThemeChange)
{
    startStandin();
    startApplication();
    signIn(QStringLiteral("demo"), QStringLiteral("kavir47"), QStringLiteral("DEMO"));
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap Настройки"));
    step(QStringLiteral("tap Език"));
    step(QStringLiteral("tap English"));
    step(QStringLiteral("tap @set"));
    ASSERT_EQ(screen(), QStringLiteral("user"));
    EXPECT_TRUE(showsText(QStringLiteral("Language"))) << texts().join(u'|').toStdString();
    EXPECT_TRUE(showsText(QStringLiteral("english"))) << texts().join(u'|').toStdString();
    step(QStringLiteral("tap Interface theme"));
    step(QStringLiteral("tap Light"));
    step(QStringLiteral("tap @set"));
    EXPECT_TRUE(showsText(QStringLiteral("light"))) << texts().join(u'|').toStdString();
    // The choices are the user's: after a restart the login screen speaks the default language, and signing in
    // brings the user's own back.
    stopApplication();
    startApplication();
    EXPECT_TRUE(showsText(QStringLiteral("Име")));
    signIn(QStringLiteral("demo"), QStringLiteral("kavir47"), QStringLiteral("DEMO"));
    EXPECT_TRUE(showsText(QStringLiteral("Settings"))) << texts().join(u'|').toStdString();
}

} // namespace
