/*
 * Checks the rules of the sign-in fields as plain functions, with no screen: which fields count as
 * missing, what typed text is kept and what the demo login fills in.
 */
#include "core/settings/deployment_settings.h"
#include "screens/login/login_form.h"

#include <gtest/gtest.h>

namespace {

TEST(LoginForm, OnlyAnEmptyFieldIsMissing)
{
    struct Case {
        LoginFields fields;
        bool complete;
    };
    // The placeholder captions in both languages are ordinary values once typed.
    const Case cases[] = {
        {{"Name", "Password", "License"}, true},
        {{"Име", "Парола", "Лиценз"}, true},
        {{"ivan", "secret", "ACME"}, true},
        {{"", "secret", "ACME"}, false},
        {{"ivan", "", "ACME"}, false},
        {{"ivan", "secret", ""}, false},
        {{"", "", ""}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loginFieldsComplete(c.fields), c.complete)
            << c.fields.username.toStdString() << "/" << c.fields.password.toStdString();
}

TEST(LoginForm, BlanksNeverEnterAField)
{
    // Blanks inside the text go as well as those at the ends. Text made of blanks alone becomes
    // empty, which the completeness check then counts as missing.
    EXPECT_EQ(loginFieldText(QStringLiteral(" iv an\t")), QStringLiteral("ivan"));
    EXPECT_EQ(loginFieldText(QStringLiteral("   ")), QString());
    EXPECT_EQ(loginFieldText(QStringLiteral("p@ss&<w>")), QStringLiteral("p@ss&<w>"));
}

TEST(LoginForm, DemoTakesTheDeploymentCredentialsAndKeepsTheTypedAccount)
{
    // The name and password typed before give way to the demo ones. The account code is not
    // supplied by the deployment, so leaving it empty keeps even a demo login incomplete.
    const DemoCredentials demo{"tester", "from-settings"};
    const LoginFields fields = demoLoginFields(demo, {"ivan", "typed", "ACME"});
    EXPECT_EQ(fields.username, QStringLiteral("tester"));
    EXPECT_EQ(fields.password, QStringLiteral("from-settings"));
    EXPECT_EQ(fields.accountCode, QStringLiteral("ACME"));
    EXPECT_FALSE(loginFieldsComplete(demoLoginFields(demo, {"ivan", "typed", ""})));
}

} // namespace
