#include "core/random_key.h"

#include <QRegularExpression>
#include <deque>
#include <gtest/gtest.h>

namespace {

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> draws)
        : draws_(std::move(draws))
    {
    }
    double next() override
    {
        EXPECT_FALSE(draws_.empty()) << "drew more numbers than scripted";
        if (draws_.empty())
            return 0;
        const double r = draws_.front();
        draws_.pop_front();
        return r;
    }
    std::size_t left() const { return draws_.size(); }

private:
    std::deque<double> draws_;
};

TEST(RandomKey, EachCharacterFollowsItsDraws)
{
    const double justBelowOne = 0.999999;
    ScriptedRandom random({
        0.3, 0.0, 0.7, // letter, a draw of 0 takes "a", kept lower case
        0.5, justBelowOne, 0.5, // letter at the half, "z", upper case at the half
        0.0, 0.0, // a first draw of exactly 0 is a digit; "0"
        0.51, justBelowOne, // digit, "9"
        0.25, 0.5, 0.25, // the 13th letter, upper case
        0.9, 0.1, // digit: ceil(10 * 0.1) is the first digit
    });
    EXPECT_EQ(generateRandomKey(6, random), QStringLiteral("aZ09M0"));
    EXPECT_EQ(random.left(), 0u);
}

TEST(RandomKey, LengthZeroDrawsNothing)
{
    ScriptedRandom random({});
    EXPECT_EQ(generateRandomKey(0, random), QString());
    EXPECT_EQ(generateRandomKey(-3, random), QString());
}

TEST(RandomKey, RealSourceGivesFiftyLettersAndDigits)
{
    MersenneRandomSource random;
    const QString first = generateRandomKey(50, random);
    const QString second = generateRandomKey(50, random);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-zA-Z]{50}$")).match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, second);
}

} // namespace
