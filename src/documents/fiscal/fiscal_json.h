// JSON texts for the fiscal-printer service: members in a fixed order and money as numbers with two decimals.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One JSON object whose members keep the order they were added in. Texts are escaped by Qt's JSON writer; numbers
// are written from decimal texts made by the number formatters, so 12.5 goes out as 12.50.
class FiscalJsonObject {
public:
    FiscalJsonObject& text(const char* name, const QString& value);
    // `decimalText` must be a plain decimal such as "12.50" or "-3.00" (a formatter's output, never user text).
    FiscalJsonObject& number(const char* name, const QString& decimalText);
    FiscalJsonObject& integer(const char* name, int value);
    FiscalJsonObject& array(const char* name, const QList<FiscalJsonObject>& entries);

    // One line: "{", then `"name": value` members joined by ", ", then "}".
    QByteArray toJson() const;

private:
    QList<QPair<QByteArray, QByteArray>> members;
};

// A text as a JSON string literal, quotes included.
QByteArray fiscalJsonString(const QString& value);
