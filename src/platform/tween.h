// Tweens of numeric properties of drawn elements, run on the application clock.
#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <vector>

enum class Ease { Linear, QuadOut, QuintOut, ExpoOut, ExpoInOut, BackOut };

// Whether a tween is part of an animation that comes to an end (a slide, a fade), or of one that runs on, tween after
// tween, until it is stopped (the loading screen's waiting sign). Whatever waits for the display to come to rest
// waits for the first kind only: the second never rests.
enum class Lasting { Finite, Endless };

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
    void to(QObject* target, const char* property, double to, qint64 ms, Ease ease, std::function<void()> done = {},
        Lasting lasting = Lasting::Finite);
    void fromTo(QObject* target, const char* property, double from, double to, qint64 ms, Ease ease,
        std::function<void()> done = {}, Lasting lasting = Lasting::Finite);
    // Stops every tween of `target` where it stands; their completions do not run.
    void kill(QObject* target);
    void kill(QObject* target, const char* property);
    // Stops every tween where it stands; no completion runs.
    void killAll();
    bool isTweening(const QObject* target) const;
    // Whether a tween runs, of either kind or of the one named. A tween whose target is gone runs no more, though it
    // is dropped only at the next frame.
    bool running() const { return running(Lasting::Finite) || running(Lasting::Endless); }
    bool running(Lasting lasting) const
    {
        return std::any_of(m_tweens.begin(), m_tweens.end(),
            [lasting](const Tween& tween) { return !tween.target.isNull() && tween.lasting == lasting; });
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
        Lasting lasting;
        quint64 id;
    };
    void step(qint64 now);
    void ensureTicking();

    Clock& m_clock;
    std::vector<Tween> m_tweens;
    TimerHandle m_frame;
    quint64 m_nextId = 1;
};
