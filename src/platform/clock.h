// The one clock of the application: timers, tweens, frames and "today" all read it, so tests can run time at will.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

class Clock;

// Owns one scheduled callback; destroying or resetting the handle cancels it.
class TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    TimerHandle(TimerHandle&& other) noexcept;
    TimerHandle& operator=(TimerHandle&& other) noexcept;
    ~TimerHandle();

    void reset();
    bool active() const;
    explicit operator bool() const { return active(); }

private:
    friend class Clock;
    TimerHandle(std::weak_ptr<Clock*> clock, quint64 id)
        : m_clock(std::move(clock))
        , m_id(id)
    {
    }
    std::weak_ptr<Clock*> m_clock;
    quint64 m_id = 0;
};

class Clock : public QObject {
    Q_OBJECT
public:
    enum class Mode { Real, Virtual };

    explicit Clock(Mode mode, QObject* parent = nullptr);
    // A virtual clock that starts at a moment of the caller's choosing rather than at the real time.
    Clock(Mode mode, const QDateTime& startsAt, QObject* parent = nullptr);
    ~Clock() override;

    Mode mode() const { return m_mode; }

    // Milliseconds since the clock started; monotonic.
    qint64 elapsedMs() const { return m_elapsed; }
    // Wall-clock time: the real time, or in virtual mode the time last set plus what has elapsed since.
    QDateTime now() const;
    QDate today() const { return now().date(); }
    void setNow(const QDateTime& wallTime);

    [[nodiscard]] TimerHandle after(qint64 ms, std::function<void()> callback);
    [[nodiscard]] TimerHandle every(qint64 ms, std::function<void()> callback);

    // Called once per frame with the clock's elapsed milliseconds; used by tweens and scrolling.
    [[nodiscard]] TimerHandle onFrame(std::function<void(qint64)> callback);
    bool hasFrameCallbacks() const { return !m_frameCallbacks.empty(); }

    // Frames per second while active and while in the background.
    void setFrameRate(int framesPerSecond);
    int frameRate() const { return m_frameRate; }

    // Virtual mode: moves time forward by ms, firing timers and frames in order.
    void advance(qint64 ms);
    // Milliseconds until the next timer is due, or -1 when none is scheduled.
    qint64 msUntilNextTimer() const;
    // The same for single-shot timers only: repeating ones (polls, focus keepers) never settle.
    qint64 msUntilNextSingleShot() const;

private:
    friend class TimerHandle;
    struct Timer {
        qint64 due;
        qint64 interval; // 0 for a single shot
        std::function<void()> callback;
    };

    void cancel(quint64 id);
    bool isScheduled(quint64 id) const;
    void advanceTo(qint64 target);
    void runFrame();
    void fireDueTimers(qint64 upTo);

    Mode m_mode;
    qint64 m_elapsed = 0;
    QElapsedTimer m_realTime;
    QTimer m_realTicker;
    QDateTime m_wallBase;
    qint64 m_wallBaseElapsed = 0;
    int m_frameRate = 60;
    qint64 m_lastFrame = 0;
    quint64 m_nextId = 1;
    std::map<quint64, Timer> m_timers;
    std::map<quint64, std::function<void(qint64)>> m_frameCallbacks;
    std::shared_ptr<Clock*> m_self;
};
