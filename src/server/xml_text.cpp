/*
 * Output is gathered as UTF-8 bytes and decoded once; input is parsed in a separate document
 * first.
 */
#include "server/xml_text.h"

#include <QByteArray>

namespace {

struct ByteWriter : pugi::xml_writer {
    QByteArray bytes;
    void write(const void* data, size_t size) override
    {
        // pugixml may hand over long output in several pieces, so each is appended.
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
};

} // namespace

QString xmlText(const pugi::xml_node& node)
{
    ByteWriter writer;
    node.print(writer, "", pugi::format_raw);
    return QString::fromUtf8(writer.bytes);
}

bool xmlParseInto(pugi::xml_document& document, const QString& text)
{
    pugi::xml_document parsed;
    const QByteArray bytes = text.toUtf8();
    if (!parsed.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())))
        return false;
    document.reset(parsed);
    return true;
}
