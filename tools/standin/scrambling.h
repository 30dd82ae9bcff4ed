// The exclusive-or scrambling the application applies to the password, database and language on the wire.
#pragma once

#include <QString>
#include <optional>

namespace standin {

// Each 16-bit unit is combined with the key's unit at the same place (the key repeated), then UTF-8 and Base64.
QString scramble(const QString& text, const QString& key);
// The reverse; empty when the text is not Base64 of UTF-8.
std::optional<QString> unscramble(const QString& text, const QString& key);

} // namespace standin
