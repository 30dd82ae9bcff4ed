#include "device/byte_size.h"

#include <array>
#include <algorithm>
#include <cmath>

namespace {

constexpr double unitStep = 1024.0;
constexpr int decimals = 2;
constexpr std::array<const char*, 6> units{"bytes", "kb", "MB", "GB", "TB", "PB"};

}  // namespace

QString convertBytes(double bytes, bool label)
{
    int exponent = 0;
    double number = 0.0;
    if (bytes >= 1.0) {
        // Whole steps rather than a ratio of logarithms, which can fall just short at exact powers.
        const int lastUnit = static_cast<int>(units.size()) - 1;
        while (exponent < lastUnit && bytes >= std::pow(unitStep, exponent + 1))
            ++exponent;
        number = bytes / std::pow(unitStep, exponent);
    }
    QString text = QString::number(number, 'f', decimals);
    if (label)
        text += QLatin1Char(' ') + QLatin1String(units[static_cast<std::size_t>(exponent)]);
    return text;
}
