// The log of every request as one JSON line, with every password held back in any form it may travel in.
#pragma once

#include "standin/demo_company.h"

#include <QDateTime>
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace standin {

// Finds the users' passwords in a value: plain, scrambled, percent-encoded, or inside Base64.
class PasswordGuard {
public:
    PasswordGuard(const std::vector<User>& users, const QString& encryptKey);
    bool reveals(const QString& value) const;

private:
    QStringList needles;
};

struct LoggedRequest {
    QString server;
    QString path;
    QString label;
    QList<QPair<QString, QString>> fields;
    QByteArray body; // logged as its text when there are no form fields, a JSON body also decoded as "json"
    QString outcome;
    QDateTime time; // by the servers' clock
};

class RequestLog {
public:
    explicit RequestLog(PasswordGuard guard)
        : guard(std::move(guard))
    {
    }
    // An empty path keeps the log in memory only (the entries are still made and guarded).
    bool open(const QString& path);
    // Writes one line and returns it; names the fields that gave a password away in `leaks`.
    QJsonObject write(const LoggedRequest& request, QStringList* leaks);

private:
    PasswordGuard guard;
    QFile file;
};

} // namespace standin
