// What the sign-in form accepts: its three texts, which of them may be sent, and what the Demo button puts in.
#pragma once

#include <QString>

struct DemoCredentials;

struct LoginFields {
    QString username;
    QString password;
    QString accountCode;
};

// The placeholders are only drawn behind an empty input, so a typed "Name" or "Password" is a real value; only an
// input with no text at all is missing.
bool loginFieldsComplete(const LoginFields& fields);

// The form takes no blanks in any of its fields: what a keyboard or a paste brings is kept without them.
QString loginFieldText(const QString& typed);

// The fields after the Demo button: the deployment's demo user and password; the account code is the one typed.
LoginFields demoLoginFields(const DemoCredentials& demo, const LoginFields& typed);
