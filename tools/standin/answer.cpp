/*
 * Builds answers as pugixml documents and serialises them into the body of an Answer, whose other
 * fields keep their defaults. Both the empty and the error envelope end in xmlAnswer.
 */
#include "standin/answer.h"

#include <QString>
#include <sstream>

namespace standin {

Answer xmlAnswer(const pugi::xml_document& document)
{
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, and the encoding matches the charset in
    // Answer's default content type.
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    Answer answer;
    answer.body = QByteArray::fromStdString(out.str());
    return answer;
}

Answer emptyAnswer()
{
    pugi::xml_document document;
    document.append_child("data");
    return xmlAnswer(document);
}

Answer errorAnswer(ErrorSide side, ErrorCode code, const QString& info, const QString& arg0, const QString& arg1)
{
    pugi::xml_document document;
    pugi::xml_node error = document.append_child("data").append_child("error");
    attribute(error, "type", side == ErrorSide::Business ? QStringLiteral("asp") : QStringLiteral("php"));
    attribute(error, "code", QString::number(int(code)));
    attribute(error, "arg0", arg0);
    attribute(error, "arg1", arg1);
    child(error, "info", info);
    return xmlAnswer(document);
}

ErrorSide errorSideOf(ServerKind kind)
{
    // Every kind but Business, Fiscal included, counts as the configuration side.
    return kind == ServerKind::Business ? ErrorSide::Business : ErrorSide::Configuration;
}

pugi::xml_node child(pugi::xml_node parent, const char* name, const QString& text)
{
    pugi::xml_node node = parent.append_child(name);
    // Without text the element gets no text node and is written as `<info/>`.
    if (!text.isEmpty())
        node.text().set(text.toUtf8().constData());
    return node;
}

void attribute(pugi::xml_node node, const char* name, const QString& value)
{
    // An empty value still writes the attribute, as in `arg0=""`; pugixml copies the string, so
    // the temporary may go.
    node.append_attribute(name).set_value(value.toUtf8().constData());
}

} // namespace standin
