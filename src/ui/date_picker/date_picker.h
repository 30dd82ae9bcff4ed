// The date input: three drag sliders for day, month and year. Every 150 design pixels of finger travel step a value,
// a flick goes on for up to five steps, and an optional minimum date refuses steps that would end below it.
#pragma once

#include "platform/clock.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <optional>

struct Core;

class DatePicker : public QQuickItem {
    Q_OBJECT
public:
    enum class Direction { None, Lower, Higher }; // Lower: the finger moved up, values increase
    enum class Slider { Year, Month, Day };

    // Drawn in the user's theme and language; `date` is the initial choice.
    DatePicker(Core& core, QQuickItem* parent, QDate date);
    ~DatePicker() override;

    // Refuses steps to dates before `minimum` and shows it as a caption; the current choice is kept as it is.
    void setMinimumDate(QDate minimum);
    QDate date() const { return m_date; }
    // The chosen date at local midnight.
    QDateTime getDate() const { return QDateTime(m_date, QTime(0, 0)); }

    QQuickItem* clip() const { return m_clip; }
    QQuickItem* slider(Slider which) const;
    bool busy() const; // a drag, inertia or spring-back is running

    static constexpr double restY = -114;
    static constexpr double stepHeight = 150;
    static constexpr int startRepeats = 5;
    static constexpr int repeatDelayMs = 150;

private:
    void press(Slider which, QPointF stagePos);
    void follow(QPointF stagePos);
    void frame();
    void release();
    void stopAll();
    // One step in the current direction; false when the minimum refused it.
    bool step(bool fromInertia);
    QDate candidate() const;
    void setSliders(bool setPosition = true);
    void springBack();
    void inertiaTick();
    double fingerY(QPointF stagePos) const;

    Core& m_core;
    QPointer<QQuickItem> m_clip;
    QDate m_date;
    QDate m_minimum;
    Direction m_direction = Direction::None;
    std::optional<Slider> m_slider;
    double m_sliderBaseY = restY;
    double m_touchStartY = 0;
    double m_fingerY = 0;
    int m_repeats = 0;
    bool m_dragged = false;
    bool m_cancelPending = false;
    TimerHandle m_frame;
    TimerHandle m_inertia;
    int m_inertiaLeft = 0;
    qint64 m_inertiaInterval = repeatDelayMs;
};
