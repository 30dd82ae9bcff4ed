/*
 * Holds the sign-in form's text rules as plain functions without screen access.
 */
#include "screens/login/login_form.h"

#include "core/settings/deployment_settings.h"

bool loginFieldsComplete(const LoginFields& fields)
{
    return !fields.username.isEmpty() && !fields.password.isEmpty() && !fields.accountCode.isEmpty();
}

QString loginFieldText(const QString& typed)
{
    // Inner blanks go too: " ab c " becomes "abc", and a text of blanks alone ends up empty, hence
    // missing.
    QString text;
    text.reserve(typed.size());
    for (const QChar character : typed)
        if (!character.isSpace())
            text.append(character);
    return text;
}

LoginFields demoLoginFields(const DemoCredentials& demo, const LoginFields& typed)
{
    LoginFields fields = typed;
    fields.username = demo.username;
    fields.password = demo.password;
    return fields;
}
