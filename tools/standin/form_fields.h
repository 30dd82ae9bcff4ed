// The named fields of a form-encoded request body, in the order they came.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace standin {

class FormFields {
public:
    // Decodes "name=value&..." where "+" is a blank and "%XX" a byte of UTF-8.
    static FormFields parse(const QByteArray& body);

    bool has(const QString& name) const;
    // The first value of the field, empty when it is absent.
    QString value(const QString& name) const;
    const QList<QPair<QString, QString>>& all() const { return fields; }
    // Splits a comma-joined list field; an empty field gives no entries.
    QStringList list(const QString& name) const;

private:
    QList<QPair<QString, QString>> fields;
};

} // namespace standin
