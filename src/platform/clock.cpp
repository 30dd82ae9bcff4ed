/*
 * Keeps time as a count of milliseconds that moves only in `advanceTo`: in real mode a ticker
 * feeds it the measured time, and `advance` moves it by hand. Scheduling stores a callback under a
 * fresh id and returns a handle with that id and a weak pointer to the clock, so a handle may
 * outlive the clock. The handle must be kept, since dropping it cancels the callback. On its way
 * `advanceTo` stops at due timers and, while frame callbacks exist, at frames.
 */
#include "platform/clock.h"

#include <algorithm>
#include <vector>

TimerHandle::TimerHandle(TimerHandle&& other) noexcept
    : m_clock(std::move(other.m_clock))
    , m_id(other.m_id)
{
    other.m_id = 0;
}

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept
{
    if (this != &other) {
        reset();
        m_clock = std::move(other.m_clock);
        m_id = other.m_id;
        other.m_id = 0;
    }
    return *this;
}

TimerHandle::~TimerHandle()
{
    reset();
}

void TimerHandle::reset()
{
    if (m_id != 0) {
        if (auto clock = m_clock.lock())
            (*clock)->cancel(m_id);
    }
    m_id = 0;
    m_clock.reset();
}

bool TimerHandle::active() const
{
    if (m_id == 0)
        return false;
    auto clock = m_clock.lock();
    return clock && (*clock)->isScheduled(m_id);
}

Clock::Clock(Mode mode, QObject* parent)
    : QObject(parent)
    , m_mode(mode)
    , m_self(std::make_shared<Clock*>(this))
{
    m_wallBase = QDateTime::currentDateTime();
    m_realTime.start();
    if (m_mode == Mode::Real) {
        m_realTicker.setTimerType(Qt::PreciseTimer);
        connect(&m_realTicker, &QTimer::timeout, this, [this] { advanceTo(m_realTime.elapsed()); });
        m_realTicker.start(1000 / m_frameRate);
    }
}

Clock::Clock(Mode mode, const QDateTime& startsAt, QObject* parent)
    : Clock(mode, parent)
{
    if (startsAt.isValid())
        setNow(startsAt);
}

Clock::~Clock()
{
    // Handles expire before the timer maps go, so one captured in a callback does not call
    // `cancel` on a map that is being destroyed.
    m_self.reset();
}

QDateTime Clock::now() const
{
    if (m_mode == Mode::Real && !m_wallBase.isValid())
        return QDateTime::currentDateTime();
    // With 12:00:00 set at 5000 ms elapsed, 8000 ms elapsed reads 12:00:03.
    return m_wallBase.addMSecs(m_elapsed - m_wallBaseElapsed);
}

void Clock::setNow(const QDateTime& wallTime)
{
    m_wallBase = wallTime;
    m_wallBaseElapsed = m_elapsed;
}

TimerHandle Clock::after(qint64 ms, std::function<void()> callback)
{
    const quint64 id = m_nextId++;
    m_timers.emplace(id, Timer{m_elapsed + std::max<qint64>(0, ms), 0, std::move(callback)});
    return TimerHandle(m_self, id);
}

TimerHandle Clock::every(qint64 ms, std::function<void()> callback)
{
    const quint64 id = m_nextId++;
    // An interval of zero marks a single shot, so a repeating timer gets at least 1 ms.
    const qint64 interval = std::max<qint64>(1, ms);
    m_timers.emplace(id, Timer{m_elapsed + interval, interval, std::move(callback)});
    return TimerHandle(m_self, id);
}

TimerHandle Clock::onFrame(std::function<void(qint64)> callback)
{
    const quint64 id = m_nextId++;
    m_frameCallbacks.emplace(id, std::move(callback));
    return TimerHandle(m_self, id);
}

void Clock::setFrameRate(int framesPerSecond)
{
    m_frameRate = std::max(1, framesPerSecond);
    if (m_mode == Mode::Real)
        m_realTicker.setInterval(1000 / m_frameRate);
}

void Clock::advance(qint64 ms)
{
    // Advancing by 0 still fires the timers that are already due, such as one from `after(0,
    // ...)`.
    advanceTo(m_elapsed + std::max<qint64>(0, ms));
}

qint64 Clock::msUntilNextTimer() const
{
    qint64 best = -1;
    for (const auto& [id, timer] : m_timers) {
        const qint64 left = std::max<qint64>(0, timer.due - m_elapsed);
        if (best < 0 || left < best)
            best = left;
    }
    return best;
}

qint64 Clock::msUntilNextSingleShot() const
{
    qint64 best = -1;
    for (const auto& [id, timer] : m_timers) {
        if (timer.interval > 0)
            continue;
        const qint64 left = std::max<qint64>(0, timer.due - m_elapsed);
        if (best < 0 || left < best)
            best = left;
    }
    return best;
}

void Clock::cancel(quint64 id)
{
    m_timers.erase(id);
    m_frameCallbacks.erase(id);
}

bool Clock::isScheduled(quint64 id) const
{
    return m_timers.count(id) != 0 || m_frameCallbacks.count(id) != 0;
}

void Clock::advanceTo(qint64 target)
{
    // Going from 0 to 40 at 60 frames per second, with a frame callback and a timer due at 20,
    // time stops at 16 (frame), 20 (timer), 32 (frame) and 40 (the target, which gets a frame
    // too).
    const qint64 frameMs = std::max<qint64>(1, 1000 / m_frameRate);
    fireDueTimers(m_elapsed);
    while (m_elapsed < target) {
        // Without frame callbacks nothing needs the frames between timers, so time jumps to the next timer.
        const qint64 nextFrame = std::max(m_lastFrame + frameMs, m_elapsed + 1);
        qint64 next = m_frameCallbacks.empty() ? target : std::min(target, nextFrame);
        for (const auto& [id, timer] : m_timers)
            if (timer.due > m_elapsed)
                next = std::min(next, timer.due);
        m_elapsed = next;
        fireDueTimers(m_elapsed);
        if (m_elapsed >= nextFrame || m_elapsed == target) {
            m_lastFrame = m_elapsed;
            runFrame();
        }
    }
}

void Clock::fireDueTimers(qint64 upTo)
{
    // Each pass searches afresh for the earliest timer, since a callback may add or cancel some;
    // equal due times go by id, so in the order they were scheduled.
    for (;;) {
        quint64 dueId = 0;
        qint64 dueAt = 0;
        for (const auto& [id, timer] : m_timers) {
            if (timer.due <= upTo && (dueId == 0 || timer.due < dueAt || (timer.due == dueAt && id < dueId))) {
                dueId = id;
                dueAt = timer.due;
            }
        }
        if (dueId == 0)
            return;
        auto it = m_timers.find(dueId);
        // The callback is copied and its timer moved on or erased before the call, so it can reset
        // its own handle without destroying the function that is running.
        std::function<void()> callback = it->second.callback;
        if (it->second.interval > 0)
            it->second.due += it->second.interval;
        else
            m_timers.erase(it);
        callback();
    }
}

void Clock::runFrame()
{
    // The ids are collected first because a callback may change the map: one added now waits for
    // the next frame, one cancelled now is skipped.
    std::vector<quint64> ids;
    ids.reserve(m_frameCallbacks.size());
    for (const auto& [id, callback] : m_frameCallbacks)
        ids.push_back(id);
    for (quint64 id : ids) {
        auto it = m_frameCallbacks.find(id);
        if (it == m_frameCallbacks.end())
            continue;
        auto callback = it->second;
        callback(m_elapsed);
    }
}
