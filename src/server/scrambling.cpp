#include "server/scrambling.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QStringDecoder>

namespace {

QString combine(const QString& text, const QString& key)
{
    if (key.isEmpty())
        return text;
    QString combined(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        combined[i] = QChar(static_cast<char16_t>(text.at(i).unicode() ^ key.at(i % key.size()).unicode()));
    return combined;
}

} // namespace

QString scrambleText(const QString& text, const QString& key)
{
    if (text.isEmpty())
        return {};
    return QString::fromLatin1(combine(text, key).toUtf8().toBase64());
}

std::optional<QString> unscrambleText(const QString& text, const QString& key)
{
    if (text.isEmpty())
        return QString();
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString combined = utf8(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    return combine(combined, key);
}

QString secretDigest(const QByteArray& key, const QString& secret)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(secret.toUtf8(), key, QCryptographicHash::Sha256).toHex());
}
