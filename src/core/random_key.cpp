/*
 * Turns uniform draws into keys of letters and digits. A digit takes two draws (kind, value) and a
 * letter three (kind, value, case), so the order of the draws decides which key a given source
 * produces.
 */
#include "core/random_key.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double half = 0.5;
constexpr int letters = 26;
constexpr int digits = 10;

// The ceil(count * r)-th of count choices, counted from 1; a draw of exactly 0 takes the first.
int choice(double r, int count)
{
    // For 26 letters a draw of 0.5 gives rank 13 and index 12, the letter m. A draw of 0 gives
    // rank 0, which the clamp raises to 1.
    const int rank = static_cast<int>(std::ceil(count * r));
    return std::clamp(rank, 1, count) - 1;
}

bool inLowerHalf(double r)
{
    // A draw of exactly 0 counts as the upper half, so as the first draw of a character it selects
    // a digit.
    return r > 0 && r <= half;
}

} // namespace

MersenneRandomSource::MersenneRandomSource()
    : engine_(std::random_device{}())
{
}

double MersenneRandomSource::next()
{
    return uniform_(engine_);
}

QString generateRandomKey(int length, RandomSource& random)
{
    QString key;
    // A negative length reserves nothing, skips the loop and yields an empty key.
    key.reserve(std::max(length, 0));
    for (int i = 0; i < length; ++i) {
        if (inLowerHalf(random.next())) {
            QChar letter(static_cast<char16_t>(u'a' + choice(random.next(), letters)));
            if (inLowerHalf(random.next()))
                letter = letter.toUpper();
            key.append(letter);
        } else {
            key.append(QChar(static_cast<char16_t>(u'0' + choice(random.next(), digits))));
        }
    }
    return key;
}
