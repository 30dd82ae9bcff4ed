// Tweens of numeric properties of drawn elements, run on the application clock.
#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <vector>

enum class Ease { Linear, QuadOut, QuintOut, ExpoOut, ExpoInOut, BackOut };

double easeValue(Ease ease, double progress);

class Tweens {
public:
    explicit Tweens(Clock& clock)
        : m_clock(clock)
    {
    }
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Moves `property` of `target` from its current value to `to` in `ms`; `done` runs when it arrives.
    void to(QObject* target, const char* property, double to, qint64 ms, Ease ease, std::function<void()> done = {});
    void fromTo(QObject* target, const char* property, double from, double to, qint64 ms, Ease ease,
        std::function<void()> done = {});
    // Stops every tween of `target` where it stands; their completions do not run.
    void kill(QObject* target);
    void kill(QObject* target, const char* property);
    // Stops every tween where it stands; no completion runs.
    void killAll();
    bool isTweening(const QObject* target) const;
    // A tween whose target is gone runs no more, though it is dropped only at the next frame.
    bool running() const
    {
        return std::any_of(m_tweens.begin(), m_tweens.end(), [](const Tween& tween) { return !tween.target.isNull(); });
    }

private:
    struct Tween {
        QPointer<QObject> target;
        QByteArray property;
        double from;
        double to;
        qint64 start;
        qint64 duration;
        Ease ease;
        std::function<void()> done;
        quint64 id;
    };
    void step(qint64 now);
    void ensureTicking();

    Clock& m_clock;
    std::vector<Tween> m_tweens;
    TimerHandle m_frame;
    quint64 m_nextId = 1;
};
