/*
 * Builds form bodies, sends requests through one QNetworkAccessManager and hands each caller a
 * loader that owns the right to cancel. A request passes from send() to a QNetworkReply whose
 * signals build an HttpResponse for the caller's callback. Cancelling is shared through a property
 * on the reply: close() sets it before aborting, and the signal handlers look at it before calling
 * back. The reply frees itself after finishing, so a loader holds only a guarded pointer to it.
 */
#include "platform/http.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

// Works on the UTF-8 bytes, not the characters: "a+b é" becomes "a%2Bb+%C3%A9".
QByteArray percentEncodeFormValue(const QString& value)
{
    // Unreserved characters stay; everything else, "+" included, is escaped; spaces travel as "+".
    QByteArray out;
    const QByteArray utf8 = value.toUtf8();
    // Three bytes out for each byte in is the worst case, so the buffer does not grow in the loop.
    out.reserve(utf8.size() * 3);
    static const char hex[] = "0123456789ABCDEF";
    for (char ch : utf8) {
        // Char may be signed; without the cast a byte above 0x7F could give a negative index into
        // hex.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// Does not look for an existing field, so a name can occur more than once.
void FormFields::add(const QString& name, const QString& value)
{
    m_fields.append({name, value});
}

void FormFields::set(const QString& name, const QString& value)
{
    // Only the first field of that name changes, in its place; later duplicates stay.
    for (auto& field : m_fields) {
        if (field.first == name) {
            field.second = value;
            return;
        }
    }
    add(name, value);
}

void FormFields::remove(const QString& name)
{
    m_fields.removeIf([&name](const QPair<QString, QString>& field) { return field.first == name; });
}

// The first match wins. A missing name and an empty value look alike here; contains() tells them
// apart.
QString FormFields::value(const QString& name) const
{
    for (const auto& field : m_fields)
        if (field.first == name)
            return field.second;
    return {};
}

bool FormFields::contains(const QString& name) const
{
    for (const auto& field : m_fields)
        if (field.first == name)
            return true;
    return false;
}

QByteArray FormFields::encode() const
{
    QByteArray out;
    for (const auto& field : m_fields) {
        // Each field writes at least "=", so only the first finds the output empty, even when its
        // name and value are empty.
        if (!out.isEmpty())
            out += '&';
        out += percentEncodeFormValue(field.first);
        out += '=';
        out += percentEncodeFormValue(field.second);
    }
    return out;
}

// Reverses encode(), but tolerates looser input: "a=1&&b&c=x=y" gives a as "1", b as empty and c
// as "x=y".
FormFields FormFields::decode(const QByteArray& body)
{
    FormFields fields;
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        QByteArray name = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // Plus signs turn into spaces before the percent decoding; the other way round, a "%2B"
        // would end up as a space.
        name.replace('+', ' ');
        value.replace('+', ' ');
        fields.add(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
            QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return fields;
}

HttpLoader::HttpLoader(HttpLoader&& other) noexcept
    : m_reply(other.m_reply)
{
    // Only one loader may hold the reply, or the destructor of the moved-from one would cancel the
    // request.
    other.m_reply = nullptr;
}

HttpLoader& HttpLoader::operator=(HttpLoader&& other) noexcept
{
    if (this != &other) {
        // Assigning over a loader cancels the request it still holds.
        close();
        m_reply = other.m_reply;
        other.m_reply = nullptr;
    }
    return *this;
}

HttpLoader::~HttpLoader()
{
    close();
}

void HttpLoader::close()
{
    if (m_reply) {
        // abort() can emit finished at once, so the pointer is cleared and the mark set first: the
        // handler then sees a cancelled request and skips the callback.
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->setProperty("corvaneCancelled", true);
        reply->abort();
    }
}

bool HttpLoader::active() const
{
    return m_reply && m_reply->isRunning();
}

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
{
    // No cookies travel: every request carries its session in its own fields and headers.
    m_manager.setCookieJar(nullptr);
    // Redirects are followed, except from https to http.
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// The returned loader must be kept or released, as dropping it cancels the request. Otherwise
// `done` runs once, for failures too.
HttpLoader HttpClient::send(const HttpRequest& request, DoneCallback done, HeadersCallback headers)
{
    QNetworkRequest networkRequest(request.url);
    networkRequest.setTransferTimeout(request.transferTimeoutMs > 0 ? request.transferTimeoutMs : m_idleTimeoutMs);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
        request.allowCache ? QNetworkRequest::PreferCache : QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, request.allowCache);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, false);
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    emit sending();
    QNetworkReply* reply = nullptr;
    if (request.method == HttpRequest::Method::Post) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
        reply = m_manager.post(networkRequest, request.body);
    } else {
        reply = m_manager.get(networkRequest);
    }
    // Counts down once per reply through the shared flag, whichever way the request ends.
    ++m_inFlight;
    auto finishedOnce = std::make_shared<bool>(false);
    auto finish = [this, finishedOnce] {
        if (*finishedOnce)
            return;
        *finishedOnce = true;
        if (--m_inFlight == 0)
            emit idle();
    };
    if (headers) {
        connect(reply, &QNetworkReply::metaDataChanged, this, [reply, headers] {
            if (reply->property("corvaneCancelled").toBool())
                return;
            QHash<QByteArray, QByteArray> all;
            for (const auto& pair : reply->rawHeaderPairs())
                all.insert(pair.first.toLower(), pair.second);
            headers(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), all);
        });
    }
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done), finish] {
        // Runs before the cancel check so cancelled requests are counted off too. idle() may
        // therefore fire before `done` runs, and `done` may start another request.
        finish();
        // The reply is still emitting its signal here, so it cannot be deleted directly.
        reply->deleteLater();
        if (reply->property("corvaneCancelled").toBool())
            return;
        HttpResponse response;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        for (const auto& pair : reply->rawHeaderPairs())
            response.headers.insert(pair.first.toLower(), pair.second);
        response.body = reply->readAll();
        const auto error = reply->error();
        // Tested first because a failed handshake also has status 0 and would otherwise be
        // reported as Io.
        if (error == QNetworkReply::SslHandshakeFailedError) {
            response.failure = HttpResponse::Failure::Security;
            response.errorText = reply->errorString();
            response.unreached = true;
        } else if (error != QNetworkReply::NoError && response.status == 0) {
            response.failure = HttpResponse::Failure::Io;
            response.errorText = reply->errorString();
            // A timeout is left out of this list: the request may already have reached the server.
            response.unreached = error == QNetworkReply::ConnectionRefusedError
                || error == QNetworkReply::HostNotFoundError || error == QNetworkReply::ProxyConnectionRefusedError
                || error == QNetworkReply::ProxyNotFoundError;
        } else if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) {
            // A transport failure after the status line: the answer was cut.
            response.failure = HttpResponse::Failure::Io;
            // HTTP error statuses such as 404 have codes from ContentAccessDenied upwards and miss
            // this branch, so ok() stays true and the caller must look at the status.
            response.errorText = reply->errorString();
        }
        if (done)
            done(response);
    });
    connect(reply, &QNetworkReply::sslErrors, this, [reply](const QList<QSslError>&) {
        // Certificates are verified: any TLS error fails the request.
        reply->setProperty("corvaneSslFailed", true);
    });
    return HttpLoader(reply);
}
