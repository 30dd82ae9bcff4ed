/*
 * Moves numeric properties from one value to another, frame by frame. Starting a tween replaces
 * the one on the same target and property and subscribes to the clock's frames; step() computes
 * each value from the elapsed time, and the subscription is dropped once the list is empty.
 */
#include "platform/tween.h"

#include <QVariant>
#include <cmath>

double easeValue(Ease ease, double t)
{
    if (t <= 0)
        return 0;
    // The clamp makes the end exact: ExpoOut's formula alone would give 1 - 2^-10, about 0.999, at
    // t = 1.
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuadOut:
        return 1 - (1 - t) * (1 - t);
    case Ease::QuintOut:
        return 1 - std::pow(1 - t, 5);
    case Ease::ExpoOut:
        return 1 - std::pow(2, -10 * t);
    case Ease::ExpoInOut:
        // The halves meet in the middle: at t = 0.5 both give 0.5.
        return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Ease::BackOut: {
        const double c1 = 1.70158;
        const double c3 = c1 + 1;
        // Overshoots before settling: at t = 0.5 the result is about 1.088.
        return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
    }
    }
    return t;
}

void Tweens::to(
    QObject* target, const char* property, double to, qint64 ms, Ease ease, std::function<void()> done, Lasting lasting)
{
    const double from = target ? target->property(property).toDouble() : 0;
    fromTo(target, property, from, to, ms, ease, std::move(done), lasting);
}

void Tweens::fromTo(QObject* target, const char* property, double from, double to, qint64 ms, Ease ease,
    std::function<void()> done, Lasting lasting)
{
    if (!target)
        return;
    // Two tweens must not write the same property. The replaced one's completion does not run.
    kill(target, property);
    target->setProperty(property, from);
    m_tweens.push_back(
        Tween{target, property, from, to, m_clock.elapsedMs(), ms, ease, std::move(done), lasting, m_nextId++});
    ensureTicking();
    // A duration of zero arrives within this call, so `done` may run before fromTo() returns.
    if (ms <= 0)
        step(m_clock.elapsedMs());
}

void Tweens::kill(QObject* target)
{
    std::erase_if(m_tweens, [target](const Tween& tween) { return tween.target == target || !tween.target; });
    if (m_tweens.empty())
        m_frame.reset();
}

void Tweens::kill(QObject* target, const char* property)
{
    std::erase_if(m_tweens, [target, property](const Tween& tween) {
        return !tween.target || (tween.target == target && tween.property == property);
    });
    if (m_tweens.empty())
        m_frame.reset();
}

void Tweens::killAll()
{
    m_tweens.clear();
    m_frame.reset();
}

bool Tweens::isTweening(const QObject* target) const
{
    for (const auto& tween : m_tweens)
        if (tween.target == target)
            return true;
    return false;
}

void Tweens::ensureTicking()
{
    if (!m_frame)
        m_frame = m_clock.onFrame([this](qint64 now) { step(now); });
}

void Tweens::step(qint64 now)
{
    std::vector<std::function<void()>> finished;
    std::vector<quint64> done;
    for (auto& tween : m_tweens) {
        if (!tween.target) {
            done.push_back(tween.id);
            continue;
        }
        // 150 ms into a 300 ms tween progress is 0.5, which QuadOut eases to 0.75. A late frame
        // gives more than 1, which easeValue() clamps.
        const double progress = tween.duration <= 0 ? 1.0 : double(now - tween.start) / double(tween.duration);
        const double eased = easeValue(tween.ease, progress);
        tween.target->setProperty(tween.property.constData(), tween.from + (tween.to - tween.from) * eased);
        if (progress >= 1) {
            done.push_back(tween.id);
            if (tween.done)
                finished.push_back(tween.done);
        }
    }
    std::erase_if(
        m_tweens, [&done](const Tween& tween) { return std::find(done.begin(), done.end(), tween.id) != done.end(); });
    if (m_tweens.empty())
        m_frame.reset();
    // Completions run last because they may start or kill tweens, which would change m_tweens
    // under the loop above.
    for (auto& callback : finished)
        callback();
}
