// HTTP for every request to the outside: form fields or JSON by POST, GET, headers before the body, cancellation.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

// Named form fields in the order they were added. The encoder escapes "+" too, which Base64 values depend on.
class FormFields {
public:
    void add(const QString& name, const QString& value);
    void set(const QString& name, const QString& value); // replaces a field of that name, or adds it
    void remove(const QString& name);
    QString value(const QString& name) const;
    bool contains(const QString& name) const;
    const QList<QPair<QString, QString>>& fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.isEmpty(); }
    QByteArray encode() const;
    static FormFields decode(const QByteArray& body);
    bool operator==(const FormFields& other) const { return m_fields == other.m_fields; }

private:
    QList<QPair<QString, QString>> m_fields;
};

QByteArray percentEncodeFormValue(const QString& value);

struct HttpRequest {
    enum class Method { Get, Post };
    QUrl url;
    Method method = Method::Post;
    QByteArray body;
    QByteArray contentType = "application/x-www-form-urlencoded";
    bool allowCache = false; // the HTTP client may answer from its own cache
    int transferTimeoutMs = 0; // a request silent this long fails; 0 takes the client's idle timeout
};

struct HttpResponse {
    enum class Failure { None, Io, Security, Cancelled };
    Failure failure = Failure::None;
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QString errorText;
    // No connection to the server was made (refused, no such host, no secure channel): nothing of the request
    // can have arrived.
    bool unreached = false;
    bool ok() const { return failure == Failure::None; }
};

class HttpClient;

// One request in flight. Destroying or closing it cancels the request; its callbacks then never run.
class HttpLoader {
public:
    HttpLoader() = default;
    HttpLoader(const HttpLoader&) = delete;
    HttpLoader& operator=(const HttpLoader&) = delete;
    HttpLoader(HttpLoader&& other) noexcept;
    HttpLoader& operator=(HttpLoader&& other) noexcept;
    ~HttpLoader();

    void close();
    // Lets the request go on to its end unwatched: the loader forgets it without cancelling it.
    void release() { m_reply = nullptr; }
    bool active() const;
    explicit operator bool() const { return active(); }

private:
    friend class HttpClient;
    explicit HttpLoader(QNetworkReply* reply)
        : m_reply(reply)
    {
    }
    QPointer<QNetworkReply> m_reply;
};

class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject* parent = nullptr);

    using HeadersCallback = std::function<void(int status, const QHash<QByteArray, QByteArray>& headers)>;
    using DoneCallback = std::function<void(const HttpResponse&)>;

    [[nodiscard]] HttpLoader send(const HttpRequest& request, DoneCallback done, HeadersCallback headers = {});
    void setIdleTimeout(int ms) { m_idleTimeoutMs = ms; }
    int idleTimeout() const { return m_idleTimeoutMs; }
    int inFlight() const { return m_inFlight; }

signals:
    // Just before each request leaves, so a watcher can act before it reaches the server.
    void sending();
    void idle();

private:
    QNetworkAccessManager m_manager;
    int m_idleTimeoutMs = 1800000;
    int m_inFlight = 0;
};
