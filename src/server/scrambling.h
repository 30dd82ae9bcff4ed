// The reversible scrambling that the servers expect for the password, database and language fields.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Each 16-bit code unit is combined by exclusive or with the key's unit at the same place (the key repeated end to
// end); the result is UTF-8 encoded, then Base64. The empty text gives the empty text.
QString scrambleText(const QString& text, const QString& key);
// The reverse; no value when the text is not Base64 of UTF-8.
std::optional<QString> unscrambleText(const QString& text, const QString& key);
// The one-way digest that stands for a secret (the password, the session id) wherever it would otherwise be kept:
// HMAC-SHA-256 under the device's own random key, in hexadecimal, so that a list of guesses cannot be tried
// against it without that key.
QString secretDigest(const QByteArray& key, const QString& secret);
