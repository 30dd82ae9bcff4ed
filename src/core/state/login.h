// The sign-in fields and how the last login started; logout keeps them while the user exits.
#pragma once

#include <QString>

struct LoginState {
    QString accountCode;
    QString username;
    QString password;
    bool rememberMe = false;
    QString loginMode;
    bool exit = false;
};
