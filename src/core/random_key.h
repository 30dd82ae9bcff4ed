// Random document tokens of letters and digits, drawn from a replaceable uniform source.
#pragma once

#include <QString>
#include <random>

// Uniform numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

class MersenneRandomSource final : public RandomSource {
public:
    MersenneRandomSource();
    double next() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

// Each character is a digit with probability one half, else a letter, upper case half of the time.
QString generateRandomKey(int length, RandomSource& random);
