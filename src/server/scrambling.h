// The reversible scrambling that the servers expect for the password, database and language fields.
#pragma once

#include <QString>
#include <optional>

// Each 16-bit code unit is combined by exclusive or with the key's unit at the same place (the key repeated end to
// end); the result is UTF-8 encoded, then Base64. The empty text gives the empty text.
QString scrambleText(const QString& text, const QString& key);
// The reverse; no value when the text is not Base64 of UTF-8.
std::optional<QString> unscrambleText(const QString& text, const QString& key);
// The one-way digest that stands for the password wherever it would otherwise be kept: SHA-256 in hexadecimal.
QString secretDigest(const QString& secret);
