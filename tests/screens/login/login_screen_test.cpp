/*
 * Drives the sign-in form with real clicks and keys on a virtual clock and checks when a login is
 * sent and with which values. Each test makes a Core with start(), sets the remembered state or
 * language if it needs to, and then shows the form, since those are read as the form is built. The
 * counter loadingShown stands for started operations, and toasts tell why a login was refused.
 */
#include "core/texts/labels.h"
#include "screens/login/login_area_fixture.h"
#include "ui/touch_controls.h"

namespace {

using LoginScreen = LoginAreaFixture;

// A tap gives the field the focus and the typed keys then go there. An empty text leaves the field
// as it was. The screen must be shown first, as the fields are looked up in its container.
void fill(LoginAreaFixture& t, const QString& username, const QString& password, const QString& accountCode)
{
    const std::pair<const char*, QString> fields[]
        = {{"username", username}, {"password", password}, {"account_code", accountCode}};
    for (const auto& [name, text] : fields) {
        t.tap(t.named(QString::fromLatin1(name)));
        t.type(text);
    }
}

TEST_F(LoginScreen, PlaceholderWordsAreValuesAndOnlyEmptyFieldsAreRefused)
{
    start(false);
    core->user.language = 0;
    go(Screen::Login, ChangeType::None);
    // The placeholders only show behind the inputs.
    EXPECT_EQ(field("username"), QString());
    EXPECT_EQ(named("password")->property("placeholder").toString(), QStringLiteral("Password"));

    fill(*this, QStringLiteral("Name"), QString(), QStringLiteral("License"));
    tap(named("enter"));
    EXPECT_EQ(toastText(), QStringLiteral("Please enter name, password and license!"));
    EXPECT_EQ(loadingShown, 0);

    // The refused attempt left the other two fields filled, so the password alone completes the
    // form.
    tap(named("password"));
    type(QStringLiteral("Password"));
    tap(named("enter"));
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(core->login.username, QStringLiteral("Name"));
    EXPECT_EQ(core->login.password, QStringLiteral("Password"));
    EXPECT_EQ(core->login.accountCode, QStringLiteral("License"));
    EXPECT_EQ(sentOperation(), Operation::Login);
    // The screen to open is set on sending, before any answer has come.
    EXPECT_EQ(core->navigation.nextScreen, Screen::Menu);
    EXPECT_EQ(core->navigation.changeScreenType, ChangeType::Forward);
}

TEST_F(LoginScreen, EnterMovesThroughTheFieldsWithoutSigningInAndBlanksAreRefused)
{
    start(false);
    go(Screen::Login, ChangeType::None);
    tap(named("username"));
    type(QStringLiteral("iv an"));
    EXPECT_EQ(field("username"), QStringLiteral("ivan"));
    // The Return key moves the focus to the next field, and key() lets the clock run on before the
    // next text is typed.
    key(Qt::Key_Return);
    type(QStringLiteral("secret"));
    key(Qt::Key_Return);
    type(QStringLiteral("ACME"));
    key(Qt::Key_Return);
    EXPECT_EQ(field("password"), QStringLiteral("secret"));
    EXPECT_EQ(field("account_code"), QStringLiteral("ACME"));
    EXPECT_FALSE(named("account_code/label")->hasActiveFocus());
    // Return on the last field drops the focus and sends nothing.
    EXPECT_EQ(loadingShown, 0);
    // The password shows masked, its placeholder in clear.
    EXPECT_EQ(named("password/label")->property("displayText").toString(), QString(6, QChar(0x2022)));
}

TEST_F(LoginScreen, DemoSignsInWithTheDeploymentsCredentialsAndIsNeverRemembered)
{
    start(false);
    // Set after start(), which replaces Core, and before go(), which builds the form from these
    // values.
    core->login.rememberMe = true;
    core->login.exit = true; // shown after an exit: no automatic login
    go(Screen::Login, ChangeType::None);
    EXPECT_EQ(loadingShown, 0);
    EXPECT_TRUE(stateBoxSelected(named("remember_me/box")));

    // With no account code typed the demo user is filled in, but nothing is sent.
    tap(named("demo"));
    EXPECT_EQ(toastText(), labelOf(*core, Label::PleaseEnterNamePasswordLicense));
    EXPECT_EQ(loadingShown, 0);
    EXPECT_EQ(field("username"), QStringLiteral("tester"));
    EXPECT_FALSE(stateBoxSelected(named("remember_me/box")));

    // The first tap left the demo name in place, so the account code is the one thing still needed
    // for the second tap to send.
    tap(named("account_code"));
    type(QStringLiteral("ACME"));
    tap(named("demo"));
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(core->login.loginMode, QStringLiteral("demo"));
    EXPECT_EQ(core->login.username, QStringLiteral("tester"));
    EXPECT_EQ(core->login.password, QStringLiteral("from-settings"));
    EXPECT_EQ(core->login.accountCode, QStringLiteral("ACME")) << "the account is the one typed";
    EXPECT_FALSE(core->login.rememberMe);
    EXPECT_FALSE(stateBoxSelected(named("remember_me/box")));

    // A failed demo login leaves the form empty again.
    core->uiHooks.demoLoginFailed();
    EXPECT_EQ(field("username"), QString());
    EXPECT_EQ(field("password"), QString());
}

TEST_F(LoginScreen, RememberedLoginStartsByItselfAndTheCaptionTicksTheBox)
{
    start(false);
    // All three values and the remembered flag are there, which together start a login without a
    // tap.
    core->login = {QStringLiteral("ACME"), QStringLiteral("ivan"), QStringLiteral("secret"), true, {}, false};
    // As at start-up, once the local stores are ready.
    core->hooks.loginScreenBuild();
    // The form was built through the hook and not by go(), so the clock has to be advanced here.
    settle();
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(core->login.username, QStringLiteral("ivan"));
    EXPECT_TRUE(core->login.rememberMe);

    // A remembered flag without the values signs nobody in.
    start(false);
    // The counter belongs to the fixture and survives start(), so the login counted above must be
    // cleared.
    loadingShown = 0;
    core->login.rememberMe = true;
    go(Screen::Login, ChangeType::None);
    EXPECT_EQ(loadingShown, 0);
    EXPECT_EQ(toastText(), labelText(Label::PleaseEnterNamePasswordLicense, core->user.language));

    // The refused automatic login left the box ticked. The caption therefore unticks it and the
    // box ticks it again.
    tap(named("remember_me/label"));
    EXPECT_FALSE(stateBoxSelected(named("remember_me/box")));
    tap(named("remember_me/box"));
    EXPECT_TRUE(stateBoxSelected(named("remember_me/box")));
}

} // namespace

namespace {

TEST_F(LoginScreen, ResizeRefitsTheFormAndKeepsWhatWasTyped)
{
    start(false);
    stage->setSize(QSizeF(0, 0));
    // Built before the window has its size, as at a cold start.
    core->hooks.loginScreenBuild();
    // Kept to show at the end that resizing works on this same item.
    QQuickItem* clip = core->navigation.currentScreenSubContainer;
    ASSERT_NE(clip, nullptr);
    // The first real size sets the scale: 960 / 1920 = 0.5.
    stage->setSize(QSizeF(540, 960));
    EXPECT_NEAR(clip->scale(), 0.5, 0.002);
    tap(named("username"));
    type(QStringLiteral("ivan"));
    window.resize(1440, 900);
    stage->setSize(QSizeF(1440, 900));
    stageResized(*core);
    // The whole form fits the wide stage and stays centred.
    EXPECT_NEAR(clip->scale(), 900.0 / 1920.0, 0.002);
    // The height limits the scale on the wide stage, at 900 / 1920, or about 0.47. The centre must
    // then lie at half the stage, 720 and 450.
    const QRectF drawn = clip->mapRectToScene(QRectF(0, 0, clip->width(), clip->height()));
    EXPECT_NEAR(drawn.center().x(), 720, 1);
    EXPECT_NEAR(drawn.center().y(), 450, 1);
    EXPECT_EQ(field("username"), QStringLiteral("ivan"));
    // The same item is still in place: the form was scaled and not built again, so the typed name
    // stays.
    EXPECT_EQ(core->navigation.currentScreenSubContainer, clip);
}

} // namespace
