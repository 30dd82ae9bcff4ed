/*
 * Turns finger travel on three sliders into date changes. A press picks the active slider and
 * starts a per-frame callback; drag moves just record the finger's height, while frame() moves the
 * slider and calls step() once it is far enough from rest. Lifting the finger either starts timed
 * inertia ticks, which use the same step(), or springs the slider back. After construction only
 * step() changes the date, once candidate() has worked out the next one and the minimum allows it.
 * Callbacks hold a QPointer, so one that outlives the picker does nothing.
 */
#include "ui/date_picker/date_picker.h"

#include "core/core.h"
#include "core/tables/theme_tables.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "translations/translations.h"
#include "ui/theme.h"

#include <cmath>
#include <limits>

namespace {

// How far from rest a dragged slider must be for a step: above -189 or below -39 on the screen,
// with rest at -114.
constexpr double halfStep = DatePicker::stepHeight / 2;
constexpr double captionY = 450;
constexpr qint64 springMs = 500;
constexpr qint64 firstInertiaTickMs = 10;
constexpr double inertiaLowerEndY = DatePicker::restY - DatePicker::stepHeight; // -264
constexpr double inertiaHigherEndY = DatePicker::restY + DatePicker::stepHeight; // 36
// Means that no drag position is known yet. Test it with std::isnan, because NaN compares unequal
// even to itself.
const double noFinger = std::numeric_limits<double>::quiet_NaN();

QString sliderName(DatePicker::Slider which)
{
    switch (which) {
    case DatePicker::Slider::Year:
        return QStringLiteral("year_slider");
    case DatePicker::Slider::Month:
        return QStringLiteral("month_slider");
    case DatePicker::Slider::Day:
        return QStringLiteral("date_slider");
    }
    return {};
}

// The same day in another month, limited to that month's length.
QDate withMonth(int year, int month, int day)
{
    // Day 1 exists in every month, so the length can be asked before the real day is limited: 29
    // February 2024 moved to 2025 becomes 28 February.
    const int last = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, std::min(day, last));
}

// In a month of 31 days, 32 becomes 1 and 0 becomes 31. Adding the length first keeps the left
// side of % from going negative for the offsets used here, which go down to -2.
int wrapDay(int day, int daysInMonth)
{
    return (day - 1 + daysInMonth) % daysInMonth + 1;
}

// 13 becomes 1 and 0 becomes 12; the year is not carried.
int wrapMonth(int month) // 1 to 12
{
    return (month - 1 + 12) % 12 + 1;
}

} // namespace

// An invalid date falls back to today. Without a clip, construction stops before any touch or drag
// handler is attached, so no gesture can start.
DatePicker::DatePicker(Core& core, QQuickItem* parent, QDate date)
    : QQuickItem(parent)
    , m_core(core)
    , m_date(date.isValid() ? date : core.platform.clock->today())
{
    setParent(parent);
    setObjectName(QStringLiteral("datePicker"));
    m_clip = core.platform.symbols->create(QStringLiteral("DatePicker"), core.user.uiTheme, this);
    if (!m_clip)
        return;
    setSize(m_clip->size());
    child(m_clip, u"limit_date_label")->setVisible(false);
    for (Slider which : {Slider::Year, Slider::Month, Slider::Day}) {
        QQuickItem* item = slider(which);
        QPointer<DatePicker> self = this;
        core.platform.stage->setTouch(item,
            {.press =
                    [self, which] {
                        if (self)
                            self->press(which, {});
                    },
                .release =
                    [self] {
                        if (self)
                            self->release();
                    },
                // A cancel is either a release outside or the start of a drag; the next frame tells which.
                .cancel =
                    [self] {
                        if (self)
                            self->m_cancelPending = true;
                    }});
        core.platform.stage->setDrag(item,
            {.begin =
                    [self](QPointF p) {
                        if (!self || !self->m_dragged)
                            return;
                        // The cancel was the start of this drag, so it is withdrawn before the
                        // next frame would treat it as a release. Travel is measured from this
                        // height, so the slider does not jump when the drag begins.
                        self->m_cancelPending = false;
                        self->m_touchStartY = self->fingerY(p);
                        self->m_fingerY = self->m_touchStartY;
                    },
                .move =
                    [self](QPointF p) {
                        if (self)
                            self->follow(p);
                    },
                .end =
                    [self](QPointF) {
                        if (self && self->m_dragged)
                            self->release();
                    }});
    }
    setSliders();
}

// The picker may go with the stage after the application's engines: it leaves its slider's tweens alone, which end
// by themselves once their target is gone.
DatePicker::~DatePicker()
{
    m_inertia.reset();
    m_frame.reset();
}

QQuickItem* DatePicker::slider(Slider which) const
{
    return m_clip ? child(m_clip, sliderName(which)) : nullptr;
}

bool DatePicker::busy() const
{
    if (m_dragged || m_inertia)
        return true;
    // The tweens are asked too, because the slide of the last inertia step and the spring-back go
    // on after m_inertia and m_dragged are cleared.
    for (Slider which : {Slider::Year, Slider::Month, Slider::Day})
        if (m_core.platform.tweens->isTweening(slider(which)))
            return true;
    return false;
}

double DatePicker::fingerY(QPointF stagePos) const
{
    // Positions are taken in the clip's coordinates, not the slider's, because the slider itself
    // moves during the drag.
    return m_clip ? m_clip->mapFromItem(m_core.platform.stage, stagePos).y() : stagePos.y();
}

void DatePicker::stopAll()
{
    m_inertia.reset();
    m_frame.reset();
    m_dragged = false;
    m_cancelPending = false;
    if (m_slider && m_core.platform.tweens)
        m_core.platform.tweens->kill(slider(*m_slider));
}

// An invalid date means no limit, as step() compares with the minimum only when it is valid.
void DatePicker::setMinimumDate(QDate minimum)
{
    m_minimum = minimum;
    QQuickItem* caption = m_clip ? child(m_clip, u"limit_date_label") : nullptr;
    if (caption && minimum.isValid()) {
        const int language = m_core.user.language;
        const Theme theme = currentTheme(m_core);
        const Markup text = (Markup::plain(Translations::read(MonthText::MinimumAllowedDate, language)).underlined()
                                + QStringLiteral(":"))
                                .coloured(QString::fromLatin1(fieldCaptionColour(theme)))
            + QStringLiteral(" %1 %2 %3")
                  .arg(minimum.day())
                  .arg(Translations::read(minimum.month() - 1, language))
                  .arg(minimum.year());
        caption->setY(captionY);
        setText(caption, text);
        caption->setVisible(true);
    }
    setSliders();
}

// Only the chosen unit moves on: a step past December gives January of the same year, and one past
// the last day gives day 1 of the same month. Before a slider and a direction are known the date
// comes back unchanged.
QDate DatePicker::candidate() const
{
    if (m_direction == Direction::None || !m_slider)
        return m_date;
    const int sign = m_direction == Direction::Lower ? 1 : -1;
    const int y = m_date.year();
    const int m = m_date.month();
    const int d = m_date.day();
    switch (*m_slider) {
    case Slider::Year:
        return withMonth(y + sign, m, d);
    case Slider::Month:
        return withMonth(y, wrapMonth(m + sign), d);
    case Slider::Day:
        return QDate(y, m, wrapDay(d + sign, m_date.daysInMonth()));
    }
    return m_date;
}

bool DatePicker::step(bool fromInertia)
{
    const QDate next = candidate();
    QQuickItem* moved = m_slider ? slider(*m_slider) : nullptr;
    Tweens& tweens = *m_core.platform.tweens;
    // Below the minimum every step to a later date is allowed, so a stored early date can be brought up to it.
    const bool refused = m_minimum.isValid() && next < m_minimum && !(m_date < m_minimum && next > m_date);
    // With a minimum of 10 March, going from 10 to 9 is refused, and so is 5 to 4, but 5 to 6 is
    // allowed. A refusal ends the whole gesture: with m_dragged cleared, a finger still down has
    // no effect until the next press.
    if (refused) {
        m_inertia.reset();
        m_frame.reset();
        m_dragged = false;
        m_cancelPending = false;
        setSliders(false);
        if (moved) {
            tweens.kill(moved);
            tweens.to(moved, "y", restY, springMs, Ease::BackOut);
        }
        return false;
    }
    // A slide lasts 500 ms but ticks come at most 150 ms apart, so the previous slide is usually
    // cut short here. m_date already holds the value it was bringing in; writing the labels around
    // it at rest completes that step. This must come before m_date takes the next value.
    if (fromInertia) {
        if (moved)
            tweens.kill(moved);
        setSliders(false);
        if (moved)
            moved->setY(restY);
    }
    m_date = next;
    if (!fromInertia) {
        setSliders(true);
        return true;
    }
    // The values shown are still the old ones: the slide carries the new value into the middle, and only at rest
    // are they written again around it.
    if (moved && m_direction != Direction::None) {
        QPointer<DatePicker> self = this;
        const double end = m_direction == Direction::Lower ? inertiaLowerEndY : inertiaHigherEndY;
        tweens.fromTo(moved, "y", restY, end, springMs, Ease::BackOut, [self, moved] {
            if (!self)
                return;
            moved->setY(restY);
            self->setSliders(false);
        });
    }
    return true;
}

void DatePicker::setSliders(bool setPosition)
{
    if (!m_clip)
        return;
    if (m_slider && setPosition) {
        // A drag step towards later values falls due just past -189. The labels then move on by
        // one value, so the base jumps a full step height back to -39 and the picture seems to
        // continue under the finger. The next step in that direction needs another 150 of travel.
        m_sliderBaseY = restY;
        if (m_dragged && m_direction == Direction::Lower)
            m_sliderBaseY = restY + halfStep;
        else if (m_dragged && m_direction == Direction::Higher)
            m_sliderBaseY = restY - halfStep;
        slider(*m_slider)->setY(m_sliderBaseY);
    }
    const int language = m_core.user.language;
    auto put
        = [](QQuickItem* item, const QString& name, const QString& text) { setPlainText(child(item, name), text); };
    QQuickItem* year = slider(Slider::Year);
    put(year, QStringLiteral("current"), QString::number(m_date.year()));
    put(year, QStringLiteral("lower_1"), QString::number(m_date.year() - 1));
    put(year, QStringLiteral("lower_2"), QString::number(m_date.year() - 2));
    put(year, QStringLiteral("higher_1"), QString::number(m_date.year() + 1));
    put(year, QStringLiteral("higher_2"), QString::number(m_date.year() + 2));
    QQuickItem* month = slider(Slider::Month);
    // wrapMonth answers 1 to 12 while the table counts from 0: in December, offset 1 gives month 1
    // and so row 0, January.
    auto monthName = [&](int offset) { return Translations::read(wrapMonth(m_date.month() + offset) - 1, language); };
    put(month, QStringLiteral("current"), monthName(0));
    put(month, QStringLiteral("lower_1"), monthName(-1));
    put(month, QStringLiteral("lower_2"), monthName(-2));
    put(month, QStringLiteral("higher_1"), monthName(1));
    put(month, QStringLiteral("higher_2"), monthName(2));
    QQuickItem* day = slider(Slider::Day);
    const int days = m_date.daysInMonth();
    // Neighbours wrap as the steps do: on day 30 of a 30-day month the higher labels show 1 and 2.
    auto dayText = [&](int offset) { return QString::number(wrapDay(m_date.day() + offset, days)); };
    put(day, QStringLiteral("current"), dayText(0));
    put(day, QStringLiteral("lower_1"), dayText(-1));
    put(day, QStringLiteral("lower_2"), dayText(-2));
    put(day, QStringLiteral("higher_1"), dayText(1));
    put(day, QStringLiteral("higher_2"), dayText(2));
}

void DatePicker::press(Slider which, QPointF)
{
    m_inertia.reset();
    if (m_slider)
        m_core.platform.tweens->kill(slider(*m_slider));
    // A tween that was just killed may have left its slider between two values.
    for (Slider each : {Slider::Year, Slider::Month, Slider::Day})
        slider(each)->setY(restY);
    m_slider = which;
    m_dragged = false;
    setSliders(false);
    // Until the drag begins there is no position, so frame() counts repeats down but moves
    // nothing.
    m_touchStartY = noFinger;
    m_fingerY = noFinger;
    m_sliderBaseY = restY;
    m_repeats = startRepeats;
    m_dragged = true;
    m_cancelPending = false;
    QPointer<DatePicker> self = this;
    m_frame = m_core.platform.clock->onFrame([self](qint64) {
        if (self)
            self->frame();
    });
}

void DatePicker::follow(QPointF stagePos)
{
    // Only records the height. However many moves arrive between two frames, frame() makes at most
    // one step of them.
    if (m_dragged)
        m_fingerY = fingerY(stagePos);
}

void DatePicker::frame()
{
    // No drag began since the cancel, so it was a release outside the slider.
    if (m_cancelPending) {
        m_cancelPending = false;
        release();
        return;
    }
    if (!m_dragged || !m_slider)
        return;
    // Counts every frame, even with the finger still. Five frames without a step or a turn leave
    // 0, and lifting the finger then springs back instead of flicking.
    if (m_repeats > 0)
        --m_repeats;
    if (std::isnan(m_touchStartY) || std::isnan(m_fingerY))
        return;
    QQuickItem* moved = slider(*m_slider);
    moved->setY(m_sliderBaseY + (m_fingerY - m_touchStartY));
    bool due = false;
    if (m_fingerY < m_touchStartY) {
        // A turn is noticed when the finger crosses back over the starting height; travel and
        // repeats then start afresh from there.
        if (m_direction == Direction::Higher) {
            m_touchStartY = m_fingerY;
            m_repeats = startRepeats;
        }
        m_direction = Direction::Lower;
        due = moved->y() < restY - halfStep;
    } else if (m_fingerY > m_touchStartY) {
        if (m_direction == Direction::Lower) {
            m_touchStartY = m_fingerY;
            m_repeats = startRepeats;
        }
        m_direction = Direction::Higher;
        due = moved->y() > restY + halfStep;
    }
    if (due) {
        // step() is about to set a new base that already accounts for the travel so far; keeping
        // the old start would add that travel twice.
        m_touchStartY = m_fingerY;
        m_repeats = startRepeats;
        step(false);
    }
}

void DatePicker::release()
{
    // A touch release and a drag end can both lead here; the first clears m_dragged and the second
    // stops at this test.
    if (!m_dragged)
        return;
    m_frame.reset();
    m_dragged = false;
    m_cancelPending = false;
    if (m_repeats > 0) {
        // A flick: as many more steps as repeats were left, at a steady pace.
        m_inertiaLeft = m_repeats;
        // With 3 repeats left this is 150 / 5 * 3 = 90 ms: three steps, the first after 10 ms and
        // the others 90 ms apart.
        m_inertiaInterval = repeatDelayMs / startRepeats * m_repeats;
        QPointer<DatePicker> self = this;
        m_inertia = m_core.platform.clock->after(firstInertiaTickMs, [self] {
            if (self)
                self->inertiaTick();
        });
        return;
    }
    springBack();
}

void DatePicker::inertiaTick()
{
    // Counted before the step, so 3 repeats run with 2, 1 and 0 left and the last sets no new
    // timer. A refused step has already ended the inertia, hence the early return.
    --m_inertiaLeft;
    if (!step(true))
        return;
    if (m_inertiaLeft <= 0) {
        m_inertia.reset();
        return;
    }
    QPointer<DatePicker> self = this;
    m_inertia = m_core.platform.clock->after(m_inertiaInterval, [self] {
        if (self)
            self->inertiaTick();
    });
}

// The date already holds the result of the drag; only the slider's position returns to rest.
void DatePicker::springBack()
{
    QQuickItem* moved = m_slider ? slider(*m_slider) : nullptr;
    if (!moved)
        return;
    QPointer<DatePicker> self = this;
    m_core.platform.tweens->kill(moved);
    m_core.platform.tweens->to(moved, "y", restY, springMs, Ease::BackOut, [self] {
        if (self)
            self->setSliders(false);
    });
}
