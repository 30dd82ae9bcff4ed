// An answer of the stand-in's servers and the XML envelope both servers answer in.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <pugixml.hpp>

namespace standin {

enum class ServerKind { Configuration, Business, Fiscal };

// Which server raised an error, as the envelope's `type` attribute names it.
enum class ErrorSide { Business, Configuration };

// Error codes the application reacts to by their number within their side.
enum class ErrorCode {
    UpdateAvailable = 1, // configuration side
    UnknownOperation = 2,
    UnknownAccount = 3,
    UnknownDatabase = 4,
    UnknownUser = 5,
    WrongPassword = 32, // business side
    NotATrader = 33,
};

struct Answer {
    int status = 200;
    QByteArray contentType = "text/xml; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// A good answer: the document's root must be `data`.
Answer xmlAnswer(const pugi::xml_document& document);
// An empty good answer, `<data/>`.
Answer emptyAnswer();
// The error envelope: root `data` with one `error` child carrying the server's own text in `info`.
Answer errorAnswer(
    ErrorSide side, ErrorCode code, const QString& info, const QString& arg0 = {}, const QString& arg1 = {});
ErrorSide errorSideOf(ServerKind kind);

// Small writers for the answer documents; pugixml escapes every text and attribute.
pugi::xml_node child(pugi::xml_node parent, const char* name, const QString& text = {});
void attribute(pugi::xml_node node, const char* name, const QString& value);

} // namespace standin
