/*
 * Turns each request into one compact JSON line and masks the values in which a known user's
 * password can be read. The guard is built once from the users and the scrambling key; write()
 * then asks it about each form field, or about the body when there are no fields. A password found
 * where none is expected is also reported to the caller by label and field name. The line is made
 * and returned whether or not a log file is open.
 */
#include "standin/request_log.h"

#include "standin/scrambling.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace standin {
namespace {

const QString kHidden = QStringLiteral("[hidden]");

// Fields that carry the password by design: `p` everywhere, and the nested credentials of the profit request.
bool carriesPassword(const QString& label, const QString& field)
{
    return field == QLatin1String("p")
        || (label == QLatin1String("request_profit_calculation") && field == QLatin1String("r"));
}

// The forms in which a value is searched: as it stands, percent-decoded and, if it is strictly
// valid Base64, decoded once more in both ways. Ordinary text with characters outside the Base64
// alphabet therefore adds no further readings.
QStringList readings(const QString& value)
{
    QStringList out{value, QUrl::fromPercentEncoding(value.toUtf8())};
    auto decoded = QByteArray::fromBase64Encoding(value.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && !decoded.decoded.isEmpty()) {
        const QString text = QString::fromUtf8(*decoded);
        // Form encoding writes a space as "+", which fromPercentEncoding() leaves alone, so
        // "a+b%21" is read as "a b!". The replacement changes the decoded bytes in place, which is
        // why `text` is taken before it.
        out << text << QUrl::fromPercentEncoding(decoded.decoded.replace('+', ' '));
    }
    return out;
}

} // namespace

PasswordGuard::PasswordGuard(const std::vector<User>& users, const QString& encryptKey)
{
    for (const User& user : users) {
        // An empty needle is contained in every string, so a user without a password would cause
        // every value to be masked.
        if (user.password.isEmpty())
            continue;
        const QString scrambled = scramble(user.password, encryptKey);
        needles << user.password << scrambled << QString::fromLatin1(QUrl::toPercentEncoding(scrambled))
                << QString::fromLatin1(QUrl::toPercentEncoding(user.password));
    }
}

bool PasswordGuard::reveals(const QString& value) const
{
    for (const QString& reading : readings(value))
        for (const QString& needle : needles)
            if (reading.contains(needle))
                return true;
    return false;
}

bool RequestLog::open(const QString& path)
{
    if (path.isEmpty())
        return true;
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

QJsonObject RequestLog::write(const LoggedRequest& request, QStringList* leaks)
{
    QJsonObject line{
        {QStringLiteral("time"), request.time.toString(Qt::ISODateWithMs)},
        {QStringLiteral("server"), request.server},
        {QStringLiteral("path"), request.path},
        {QStringLiteral("label"), request.label},
        {QStringLiteral("outcome"), request.outcome},
    };
    if (!request.fields.isEmpty()) {
        QJsonObject fields;
        for (const auto& [name, value] : request.fields) {
            // Tested before the guard, so that a password in its expected field is masked without
            // being reported as a leak.
            if (carriesPassword(request.label, name)) {
                fields.insert(name, kHidden);
            } else if (guard.reveals(value)) {
                fields.insert(name, kHidden);
                leaks->append(request.label + QLatin1Char('.') + name);
            } else {
                fields.insert(name, value);
            }
        }
        line.insert(QStringLiteral("fields"), fields);
    } else if (!request.body.isEmpty()) {
        const QString body = QString::fromUtf8(request.body);
        if (guard.reveals(body)) {
            line.insert(QStringLiteral("body"), kHidden);
            leaks->append(request.label + QStringLiteral(".body"));
        } else {
            // The text as sent, so that "30.00" stays "30.00"; a JSON body is decoded beside it for easy reading.
            line.insert(QStringLiteral("body"), body);
            const QJsonDocument json = QJsonDocument::fromJson(request.body);
            if (json.isObject())
                line.insert(QStringLiteral("json"), json.object());
            else if (json.isArray())
                line.insert(QStringLiteral("json"), json.array());
        }
    }
    // This looks at the caller's whole list, so the caller must pass an empty one for each
    // request, or earlier leaks would be noted on this line too.
    if (!leaks->isEmpty())
        line.insert(QStringLiteral("passwordSentIn"), QJsonArray::fromStringList(*leaks));
    if (file.isOpen()) {
        file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        // Flushed line by line, so the log can be followed while the server runs.
        file.flush();
    }
    return line;
}

} // namespace standin
