/*
 * Splits a form-encoded body into decoded name and value pairs, kept in order, and looks values up
 * by name.
 */
#include "standin/form_fields.h"

#include <QStringList>

namespace standin {
namespace {

QString decoded(QByteArray part)
{
    // Plus signs are replaced before percent-decoding, so an encoded one survives: "a+b%2Bc"
    // becomes "a b+c".
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

} // namespace

FormFields FormFields::parse(const QByteArray& body)
{
    FormFields form;
    // Splitting comes before decoding, so an encoded & or = stays inside its field.
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            form.fields.append({decoded(pair), QString()});
        else
            form.fields.append({decoded(pair.left(equals)), decoded(pair.mid(equals + 1))});
    }
    return form;
}

bool FormFields::has(const QString& name) const
{
    for (const auto& field : fields)
        if (field.first == name)
            return true;
    return false;
}

QString FormFields::value(const QString& name) const
{
    // With repeated names the first field wins.
    for (const auto& field : fields)
        if (field.first == name)
            return field.second;
    return {};
}

QStringList FormFields::list(const QString& name) const
{
    const QString joined = value(name);
    return joined.isEmpty() ? QStringList() : joined.split(QLatin1Char(','));
}

} // namespace standin
