#include "device/udid.h"

#include "device/device_identity.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

// Layout of the id's bytes: a double of the time, the time as a whole number, then the capability characters.
constexpr int udidBytes = 16;
constexpr int timeDoubleAt = 0;
constexpr int timeDoubleWidth = 8;
constexpr int timeNumberAt = 8;
constexpr int timeNumberWidth = 4;
constexpr int capabilityAt = 12;
constexpr int capabilityBytes = 4;
constexpr int bitsPerByte = 8;
constexpr int bitsPerDigit = 4;
constexpr std::uint8_t lowDigitMask = 0xf;
constexpr char16_t lastAsciiCharacter = 0x7f;
// What an encoder writes for a character outside US-ASCII.
constexpr std::uint8_t unencodable = '?';

void putBigEndian(std::array<std::uint8_t, udidBytes>& bytes, int at, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (bitsPerByte * (width - 1 - i)));
}

} // namespace

QString udidCreate(const std::function<qint64()>& msSinceEpoch, const QString& capabilityText)
{
    std::array<std::uint8_t, udidBytes> bytes{};
    const auto low32 = static_cast<std::uint32_t>(static_cast<std::uint64_t>(msSinceEpoch()));
    const double signedTime = static_cast<double>(static_cast<std::int32_t>(low32));
    putBigEndian(bytes, timeDoubleAt, std::bit_cast<std::uint64_t>(signedTime), timeDoubleWidth);
    const auto low32Again = static_cast<std::uint32_t>(static_cast<std::uint64_t>(msSinceEpoch()));
    putBigEndian(bytes, timeNumberAt, low32Again, timeNumberWidth);
    // Fewer than four characters leave zero bytes in the remaining places.
    for (int i = 0; i < capabilityBytes && i < capabilityText.size(); ++i) {
        const char16_t c = capabilityText[i].unicode();
        bytes[capabilityAt + i] = c <= lastAsciiCharacter ? static_cast<std::uint8_t>(c) : unencodable;
    }
    static constexpr char digits[] = "0123456789ABCDEF";
    QString id;
    id.reserve(2 * udidBytes);
    for (std::uint8_t b : bytes) {
        id.append(QLatin1Char(digits[b >> bitsPerDigit]));
        id.append(QLatin1Char(digits[b & lowDigitMask]));
    }
    return id;
}

bool udidUsable(const std::optional<QString>& stored)
{
    return stored && !stored->isEmpty() && *stored != notDetected();
}
