// A stand-in started on a free loopback port and a client that posts to it as the application does.
#pragma once

#include "standin/standin_server.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <pugixml.hpp>
#include <utility>

namespace standin::testing {

using Fields = QList<QPair<QString, QString>>;

// The moment the stand-in's clock starts at in these tests (running on from there), so none reads the real date.
inline const QDateTime standinTestStartsAt = QDateTime(QDate(2026, 12, 29), QTime(10, 0));

class StandinClient {
public:
    explicit StandinClient(const DemoSize& size = {});

    StandinServer& server() { return *standin; }
    ServerState& state() { return standin->state(); }
    // Posts an operation to the business server with the demo user's credential block first.
    pugi::xml_document business(const QString& label, const Fields& fields);
    // Posts an operation to the configuration server with only the fields given.
    pugi::xml_document configuration(const QString& label, const Fields& fields);
    // The same with the credential block, as the look-ups and provisions of the configuration server want it.
    pugi::xml_document configurationWithCredentials(const QString& label, const Fields& fields);
    QString scrambled(const QString& text) const;
    // Fetches an address by GET: the status and the body.
    std::pair<int, QByteArray> get(const QString& url);

private:
    pugi::xml_document post(const QString& url, const QString& label, const Fields& fields);
    Fields credentials() const;

    std::unique_ptr<StandinServer> standin;
};

// The error of an answer, empty when it has none.
QString errorCode(const pugi::xml_document& answer);
QString text(pugi::xml_node node, const char* name);
QString attributeOf(pugi::xml_node node, const char* name);

} // namespace standin::testing
