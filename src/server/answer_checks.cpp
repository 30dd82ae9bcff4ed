/*
 * Parses an answer, notes what kind of text it is, and words transfer results for logs and
 * reports. It decides nothing about what happens next, which is left to the callers.
 */
#include "server/answer_checks.h"

ParsedAnswer parseAnswer(const QByteArray& body, pugi::xml_document& document)
{
    ParsedAnswer parsed;
    const pugi::xml_parse_result result = document.load_buffer(body.constData(), static_cast<size_t>(body.size()));
    // An empty body ends here too, as pugixml reports a missing document element.
    if (!result) {
        parsed.parseError = QString::fromUtf8(result.description());
        return parsed;
    }
    parsed.parsed = true;
    const pugi::xml_node root = document.document_element();
    parsed.envelope = root && QLatin1String(root.name()) == QLatin1String("data");
    parsed.hasError = root && root.child("error");
    return parsed;
}

// A 500 with a `data` root is not failed, so the caller can read its error. A 502 with an HTML
// page is failed. A 200 with unreadable text is not failed here either, so callers must check the
// format themselves.
bool statusFailed(const HttpResponse& response, const ParsedAnswer& parsed)
{
    constexpr int firstErrorStatus = 400;
    return response.status >= firstErrorStatus && !parsed.envelope;
}

QString completionDescription(const HttpResponse& response)
{
    return QStringLiteral("complete, status %1").arg(response.status);
}

QString failureDescription(const HttpResponse& response)
{
    if (!response.ok())
        return QStringLiteral("transfer failed: %1").arg(response.errorText);
    return QStringLiteral("transfer failed: status %1").arg(response.status);
}
