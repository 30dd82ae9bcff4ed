// A careless user for long unattended runs: taps whatever takes a touch, presses the hardware keys, types,
// scrolls, waits and turns the device, all chosen by a seeded random generator so that a failing run can be
// repeated step for step.
#pragma once

#include "drive/driver.h"

#include <QString>
#include <random>

class RandomUser {
public:
    RandomUser(Driver& driver, quint32 seed, QSize stage);

    // Makes one random move and lets the application settle; answers the command it amounted to.
    QString step();

private:
    template <typename T> T pick(T low, T high)
    {
        if constexpr (std::is_floating_point_v<T>)
            return std::uniform_real_distribution<T>(low, high)(m_random);
        else
            return std::uniform_int_distribution<T>(low, high)(m_random);
    }
    QString randomText();

    Driver& m_driver;
    std::mt19937 m_random;
    QSize m_stage;
};
