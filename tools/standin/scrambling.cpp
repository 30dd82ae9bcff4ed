/*
 * Combines text with a repeating key by exclusive or and carries the result as Base64 of UTF-8.
 * One combining step serves both directions, since applying the same key twice restores the text.
 */
#include "standin/scrambling.h"

#include <QByteArray>

namespace standin {
namespace {

// The key must not be empty, because its size is the divisor; both callers check this first.
QString combined(const QString& text, const QString& key)
{
    QString out(text.size(), QChar());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(char16_t(text.at(i).unicode() ^ key.at(i % key.size()).unicode()));
    return out;
}

} // namespace

QString scramble(const QString& text, const QString& key)
{
    if (text.isEmpty() || key.isEmpty())
        return text;
    return QString::fromLatin1(combined(text, key).toUtf8().toBase64());
}

std::optional<QString> unscramble(const QString& text, const QString& key)
{
    if (text.isEmpty())
        return QString();
    if (key.isEmpty())
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Encoding again admits only the canonical spelling: "QR==" is turned down, because the byte
    // "A" encodes as "QQ==".
    if (!decoded || text.toLatin1() != decoded.decoded.toBase64())
        return std::nullopt;
    const QString utf8 = QString::fromUtf8(*decoded);
    // Invalid UTF-8 is decoded to replacement characters, so it shows up as a difference on the
    // way back.
    if (utf8.toUtf8() != *decoded)
        return std::nullopt;
    return combined(utf8, key);
}

} // namespace standin
