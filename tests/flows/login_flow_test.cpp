#include "flows/flow_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

// The login screen worked as a person types into its fields.
using LoginFlow = FlowTest;

TEST_F(LoginFlow, FirstSignInReachesAWorkingMenu)
{
    start();
    ASSERT_EQ(screen(), QStringLiteral("login"));
    signIn();
    EXPECT_EQ(screen(), QStringLiteral("menu"));
    const QStringList shown = texts();
    EXPECT_TRUE(shown.contains(QStringLiteral("Настройки"))) << shown.join(u'|').toStdString();
    // At least one request must have come in, or the loop below would pass without checking
    // anything.
    EXPECT_FALSE(receivedOperation(QStringLiteral("login")).isEmpty());
    // The password never travels or is logged in the clear.
    for (const QJsonObject& request : received())
        EXPECT_FALSE(QString::fromUtf8(QJsonDocument(request).toJson()).contains(QStringLiteral("kavir47")));
}

TEST_F(LoginFlow, WrongPasswordShowsItsDialogAndStays)
{
    start();
    // Only the password differs: the fields not named keep Agent's defaults, so user demo and
    // account DEMO are still typed.
    signIn({.password = QStringLiteral("wrong")});
    EXPECT_EQ(screen(), QStringLiteral("login"));
    EXPECT_TRUE(showsText(QStringLiteral("Грешно потребителско име или парола!"))) << shown();
    // The typed password stays in its field; emptied and typed again, it signs in.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("tap @password"));
    step(QStringLiteral("clear"));
    step(QStringLiteral("type kavir47"));
    step(QStringLiteral("tap Вход"));
    EXPECT_EQ(screen(), QStringLiteral("menu")) << shown();
}

TEST_F(LoginFlow, AServerMessageIsReportedAsItIsDrawnAngleBracketsAndAll)
{
    QDir answers(m_dir.filePath(QStringLiteral("answers")));
    ASSERT_TRUE(answers.mkpath(QStringLiteral(".")));
    QFile answer(answers.filePath(QStringLiteral("login.xml")));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    // The message is escaped once for XML, so &lt;b&gt; parses to a literal <b>. The screen must
    // show those characters and not take them for bold markup.
    answer.write(R"(<data><error type="asp" code="990" arg0="" arg1="">)"
                 R"(<info>Потребителят &lt;b&gt;demo&lt;/b&gt; е спрян &lt;до 31.12&gt;</info></error></data>)");
    // Closing flushes QFile's buffer; until then another process could read a file that is empty
    // or cut short.
    answer.close();
    start({.extra = {QStringLiteral("--answers"), answers.path()}});
    signIn();
    EXPECT_TRUE(texts().contains(QStringLiteral("Потребителят <b>demo</b> е спрян <до 31.12>"))) << shown();
}

TEST_F(LoginFlow, EmptyFieldsAreRefusedWithTheirToast)
{
    start();
    step(QStringLiteral("tap Вход"));
    EXPECT_TRUE(showsText(QStringLiteral("Моля, въведете име, парола и лиценз!")));
    // No login request means the application itself turned the empty fields down.
    EXPECT_TRUE(receivedOperation(QStringLiteral("login")).isEmpty());
}

TEST_F(LoginFlow, RememberedSignInAfterARestart)
{
    start();
    signIn({.remember = true});
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    stopApplication();
    startApplication();
    // No signIn() follows the restart: the remembered sign-in alone has to lead to the menu.
    EXPECT_EQ(screen(), QStringLiteral("menu"));
}

TEST_F(LoginFlow, RememberedWithoutAKeychainAsksOnlyForThePassword)
{
    // Set before start(), so the first run already keeps its secrets to itself and the second
    // finds no password.
    m_lendKeychain = false;
    start();
    signIn({.remember = true});
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    const qsizetype logins = receivedOperation(QStringLiteral("login")).size();
    stopApplication();
    startApplication();
    ASSERT_EQ(screen(), QStringLiteral("login"));
    EXPECT_FALSE(showsText(bg(Label::PleaseEnterNamePasswordLicense)));
    EXPECT_EQ(receivedOperation(QStringLiteral("login")).size(), logins) << "no sign-in started";
    const QStringList fields = texts();
    EXPECT_TRUE(fields.contains(QStringLiteral("demo"))) << shown();
    EXPECT_TRUE(fields.contains(QStringLiteral("DEMO"))) << shown();
    // The focus waits in the password field: typing there and Enter sign in.
    step(QStringLiteral("type kavir47"));
    step(QStringLiteral("tap Вход"));
    EXPECT_EQ(screen(), QStringLiteral("menu")) << shown();
}

TEST_F(LoginFlow, LogoutAndASecondUserSeesNothingOfTheFirst)
{
    start();
    signIn();
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap Изход от профила"));
    step(QStringLiteral("tap Да"));
    ASSERT_EQ(screen(), QStringLiteral("login"));
    EXPECT_FALSE(showsText(QStringLiteral("demo")));
    // The account stays DEMO, so the second sign-in differs in user and password alone.
    signIn({.user = QStringLiteral("maria"), .password = QStringLiteral("Maria#2026")});
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    const QList<QJsonObject> logins = receivedOperation(QStringLiteral("login"));
    ASSERT_GE(logins.size(), 2);
}

TEST_F(LoginFlow, OnAWideStageRowsBelowTheFoldAreScrolledTo)
{
    start();
    // At 1440 wide the rows grow with the stage, so the menu and the settings show only their first rows.
    step(QStringLiteral("resize 1440 900"));
    signIn();
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap Настройки"));
    ASSERT_EQ(screen(), QStringLiteral("user"));
    // No drag comes before this: the tap itself has to bring the row into view.
    step(QStringLiteral("tap Език"));
    EXPECT_EQ(screen(), QStringLiteral("language"));
}

TEST_F(LoginFlow, LanguageAndThemeChange)
{
    start();
    signIn();
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap Настройки"));
    step(QStringLiteral("tap Език"));
    step(QStringLiteral("tap English"));
    step(QStringLiteral("tap @set"));
    ASSERT_EQ(screen(), QStringLiteral("user"));
    EXPECT_TRUE(showsText(QStringLiteral("Language"))) << shown();
    // The row shows the choice in lower case, though the picker lists it as English.
    EXPECT_TRUE(showsText(QStringLiteral("english"))) << shown();
    // From here on rows are found by their English texts, since the new language is already in
    // force.
    step(QStringLiteral("tap Interface theme"));
    step(QStringLiteral("tap Light"));
    step(QStringLiteral("tap @set"));
    EXPECT_TRUE(showsText(QStringLiteral("light"))) << shown();
    // The choices are the user's: after a restart the login screen speaks the default language, and signing in
    // brings the user's own back.
    stopApplication();
    startApplication();
    EXPECT_TRUE(showsText(QStringLiteral("Име")));
    signIn();
    EXPECT_TRUE(showsText(QStringLiteral("Settings"))) << shown();
}

} // namespace
