/*
 * Runs a StandinServer inside the test process and talks to it over HTTP. The constructor starts
 * the server at a fixed moment; business and configuration choose the address and, where wanted,
 * put the credential block in front; post encodes the form, waits for the answer and parses it as
 * XML. The free functions at the end read values out of such an answer.
 */
#include "standin_client.h"

#include "standin/scrambling.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <gtest/gtest.h>

namespace standin::testing {

StandinClient::StandinClient(const DemoSize& size)
{
    Options options;
    options.size = size;
    options.startsAt = standinTestStartsAt;
    standin = std::make_unique<StandinServer>(SettingsFile::bundled(), options);
    QString error;
    if (!standin->start(&error))
        ADD_FAILURE() << error.toStdString();
}

QString StandinClient::scrambled(const QString& text) const
{
    return scramble(text, standin->state().settings.encryptKey());
}

// The database, password and language go scrambled with the key from the settings, while the user
// name goes as plain text.
Fields StandinClient::credentials() const
{
    const ServerState& state = standin->state();
    const DemoSignIn& demo = state.settings.demo();
    return {{QStringLiteral("d"), scrambled(state.company.account(demo.accountCode)->database())},
        {QStringLiteral("u"), demo.username}, {QStringLiteral("p"), scrambled(demo.password)},
        {QStringLiteral("l"), scrambled(QStringLiteral("bg"))}};
}

pugi::xml_document StandinClient::business(const QString& label, const Fields& fields)
{
    return post(standin->businessServerUrl() + QStringLiteral("/request.ashx"), label, credentials() + fields);
}

pugi::xml_document StandinClient::configuration(const QString& label, const Fields& fields)
{
    return post(standin->configurationServerUrl() + QStringLiteral("/1003026/request.php"), label, fields);
}

pugi::xml_document StandinClient::configurationWithCredentials(const QString& label, const Fields& fields)
{
    return configuration(label, credentials() + fields);
}

pugi::xml_document StandinClient::post(const QString& url, const QString& label, const Fields& fields)
{
    QByteArray body = "a=" + standin->state().settings.actionCode(label).toLatin1() + "&sa=false&log=false";
    // Names and values are percent-encoded so that a & or = inside a value does not split the
    // form.
    for (const auto& [name, value] : fields)
        body += '&' + QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = network.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The server answers from the event loop of this same process, so the wait has to run a loop;
    // a blocking wait would keep the request from being served.
    loop.exec();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(answer.constData(), std::size_t(answer.size()));
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A broken answer is reported and the document is still returned.
    EXPECT_TRUE(parsed) << label.toStdString() << ": " << answer.left(300).toStdString();
    EXPECT_TRUE(document.child("data")) << label.toStdString();
    return document;
}

std::pair<int, QByteArray> StandinClient::get(const QString& url)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest{QUrl(url)});
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return {status, body};
}

QString errorCode(const pugi::xml_document& answer)
{
    // In pugixml a missing node or attribute reads as an empty string, so an answer without an
    // error needs no test of its own.
    return QString::fromUtf8(answer.child("data").child("error").attribute("code").value());
}

QString text(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.child(name).text().get());
}

QString attributeOf(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

} // namespace standin::testing
