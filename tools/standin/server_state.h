// Everything the stand-in's servers hold in memory while they run, and the request an operation handler is given.
#pragma once

#include "standin/answer.h"
#include "standin/books.h"
#include "standin/demo_company.h"
#include "standin/fiscal_printer.h"
#include "standin/form_fields.h"
#include "standin/ledger.h"
#include "standin/settings_file.h"

#include <QString>
#include <map>

namespace standin {

// Business-server sessions: a login opens a new one, every other answer repeats the user's current one.
class Sessions {
public:
    QString renew(const User& user);
    QString current(const User& user);

private:
    std::map<QString, QString> byUser; // "account/user" -> session id
};

struct ServerState {
    // The demo documents are dated around the day of `clock`, which every time the servers give comes from.
    ServerState(SettingsFile settingsFile, const DemoSize& size, std::function<QDateTime()> clock);

    SettingsFile settings;
    DemoCompany company;
    Ledger ledger;
    Books books; // the documents the business operations create, list, open, edit and delete
    Sessions sessions;
    FiscalService fiscal;
    std::map<int, QString> switches; // settings switch number -> "1" or "0", as the account configuration lists them
    QString businessServerUrl; // without "/request.ashx"; known once the server listens
    // The first answer given to each document token, which any later request with that token gets again.
    std::map<QString, Answer> answeredTokens;
    // Fields in which the application sent a password it should not have (error reports above all).
    QStringList passwordLeaks;
};

struct Call {
    QString label;
    ServerKind server = ServerKind::Configuration;
    FormFields fields;
    QByteArray body; // the raw body; the fiscal service's JSON
    QByteArray contentType;
    QString path;
    const User* user = nullptr; // set when the operation carries the credential block and it was right
};

} // namespace standin
