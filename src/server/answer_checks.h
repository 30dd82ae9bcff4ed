// How a completed transfer's text is judged: an HTTP status of 400 or more is a failed transfer unless its body
// is still a valid answer envelope (or, from the fiscal-printer service, valid JSON).
#pragma once

#include "platform/http.h"

#include <QJsonDocument>
#include <QString>
#include <pugixml.hpp>

struct ParsedAnswer {
    bool parsed = false; // the text is well-formed XML
    bool envelope = false; // ... with the root element `data`
    bool hasError = false; // ... which holds at least one `error` child
    QString parseError;
};

ParsedAnswer parseAnswer(const QByteArray& body, pugi::xml_document& document);
// True when an answer with an error status still carries a readable body that the caller should judge.
bool statusFailed(const HttpResponse& response, const ParsedAnswer& parsed);
// The description of a completed transfer, for logs and error reports.
QString completionDescription(const HttpResponse& response);
// The description of a failed transfer.
QString failureDescription(const HttpResponse& response);
