// The date picker driven by finger drags on its sliders, on the virtual clock.
#include "list_fixture.h"
#include "ui/date_picker/date_picker.h"

namespace {

struct DatePickerTest : ListFixture {
    static constexpr double pickerY = 300;
    std::unique_ptr<DatePicker> picker;

    void make(QDate date)
    {
        picker = std::make_unique<DatePicker>(*core, content, date);
        picker->setY(pickerY);
    }
    QPoint sliderPoint(DatePicker::Slider which)
    {
        QQuickItem* slider = picker->slider(which);
        return at(slider->x() + slider->width() / 2, pickerY + 225);
    }
    // Presses a slider, moves the finger by `designDy` over `frames` frames, and with `holdFrames` > 0 waits that
    // many frames before lifting (5 or more give no inertia).
    void swipe(DatePicker::Slider which, double designDy, int frames = 6, int holdFrames = 8)
    {
        const QPoint from = sliderPoint(which);
        const QPoint to = from + QPoint(0, static_cast<int>(std::round(designDy / ratio())));
        press(from);
        for (int i = 1; i <= frames; ++i) {
            clock.advance(17);
            move(from + (to - from) * i / frames);
        }
        clock.advance(17);
        for (int i = 0; i < holdFrames; ++i)
            clock.advance(17);
        release(to);
        settle(3000);
    }
    // A flick's start: the finger pressed on a slider and moved 90 design pixels up over three frames, still down.
    // Returns where it is, to lift it there.
    QPoint flickStart(DatePicker::Slider which)
    {
        const QPoint from = sliderPoint(which);
        press(from);
        for (int i = 1; i <= 3; ++i) {
            clock.advance(17);
            move(from - QPoint(0, static_cast<int>(30 * i / ratio())));
        }
        return from - QPoint(0, static_cast<int>(90 / ratio()));
    }
    QString current(DatePicker::Slider which)
    {
        return child(picker->slider(which), u"current")->property("text").toString();
    }
    // The value that stands in the middle band now, wherever the slider has moved.
    QString inTheMiddle(DatePicker::Slider which)
    {
        QQuickItem* slider = picker->slider(which);
        const double middle = DatePicker::restY + child(slider, u"current")->y();
        QString nearest;
        double distance = 1e9;
        for (const char* name : {"lower_2", "lower_1", "current", "higher_1", "higher_2"}) {
            QQuickItem* field = child(slider, QString::fromLatin1(name));
            if (std::abs(slider->y() + field->y() - middle) < distance) {
                distance = std::abs(slider->y() + field->y() - middle);
                nearest = field->property("text").toString();
            }
        }
        return nearest;
    }
};

using S = DatePicker::Slider;

} // namespace

TEST_F(DatePickerTest, OneStepOnEachSliderKeepsTheDayInsideItsMonth)
{
    struct Case {
        QDate from;
        S slider;
        double dy; // finger travel in design pixels: up is later
        QDate to;
    };
    const Case cases[] = {
        {{2024, 1, 31}, S::Month, -90, {2024, 2, 29}}, // leap year
        {{2025, 1, 31}, S::Month, -90, {2025, 2, 28}}, {{2024, 2, 29}, S::Year, -90, {2025, 2, 28}},
        {{2025, 12, 10}, S::Month, -90, {2025, 1, 10}}, // wraps without changing the year
        {{2025, 4, 30}, S::Day, -90, {2025, 4, 1}}, // wraps inside the month
        {{2025, 4, 1}, S::Day, 90, {2025, 4, 30}},
        {{2025, 3, 5}, S::Day, -300, {2025, 3, 7}}, // a further 150 gives a second step
        {{2025, 3, 5}, S::Day, -60, {2025, 3, 5}}, // under half a step: no step
    };
    for (const Case& c : cases) {
        make(c.from);
        swipe(c.slider, c.dy, 8);
        EXPECT_EQ(picker->date(), c.to) << c.from.toString(Qt::ISODate).toStdString() << " dy " << c.dy;
        EXPECT_FALSE(picker->busy());
        EXPECT_DOUBLE_EQ(picker->slider(c.slider)->y(), DatePicker::restY);
    }
    make({2024, 1, 31});
    swipe(S::Month, -300, 10);
    EXPECT_EQ(picker->date(), QDate(2024, 3, 29)); // from the 29th of February, not the 31st
    EXPECT_EQ(current(S::Month), "Мар");
    EXPECT_EQ(picker->getDate(), QDateTime(QDate(2024, 3, 29), QTime(0, 0)));
}

TEST_F(DatePickerTest, AFlickGoesOnForFiveStepsAtASteadyPaceAndATapChangesNothing)
{
    make({2025, 3, 5});
    swipe(S::Day, 0, 1, 0); // a quick tap on a fresh picker
    EXPECT_EQ(picker->date(), QDate(2025, 3, 5));

    // Lifted on the frame of the step: five more steps, the first after 10 ms, then every 150 ms.
    const QPoint lift = flickStart(S::Day);
    clock.advance(1);
    EXPECT_EQ(picker->date(), QDate(2025, 3, 6));
    release(lift);
    clock.advance(10);
    EXPECT_EQ(picker->date(), QDate(2025, 3, 7));
    clock.advance(149);
    EXPECT_EQ(picker->date(), QDate(2025, 3, 7));
    clock.advance(1);
    EXPECT_EQ(picker->date(), QDate(2025, 3, 8));
    settle(3000);
    EXPECT_EQ(picker->date(), QDate(2025, 3, 11));
    EXPECT_FALSE(picker->busy());
}

TEST_F(DatePickerTest, AnInertiaStepSlidesTheOldValuesUntilTheNewOneStandsInTheMiddle)
{
    make({2025, 3, 5});
    const QPoint lift = flickStart(S::Day);
    clock.advance(1);
    release(lift);
    clock.advance(10); // the first inertia step: 7 is chosen, 6 is still written in the middle field
    EXPECT_EQ(picker->date(), QDate(2025, 3, 7));
    EXPECT_EQ(current(S::Day), "6");
    clock.advance(100); // most of the slide, before the next step
    EXPECT_LT(picker->slider(S::Day)->y(), DatePicker::restY - DatePicker::stepHeight / 2);
    EXPECT_EQ(current(S::Day), "6");
    EXPECT_EQ(inTheMiddle(S::Day), "7");
    // The steps go on one after another; at rest the slider shows the last value written around the middle.
    settle(3000);
    EXPECT_EQ(picker->date(), QDate(2025, 3, 11));
    EXPECT_DOUBLE_EQ(picker->slider(S::Day)->y(), DatePicker::restY);
    EXPECT_EQ(current(S::Day), "11");
    EXPECT_EQ(inTheMiddle(S::Day), "11");
    EXPECT_EQ(child(picker->slider(S::Day), u"higher_2")->property("text").toString(), "13");
}

TEST_F(DatePickerTest, TheMinimumRefusesEarlierStepsButBelowItLaterOnesAreTaken)
{
    const QDate today(2025, 6, 15);
    make(today);
    picker->setMinimumDate(today);
    QQuickItem* caption = child(picker->clip(), u"limit_date_label");
    EXPECT_TRUE(caption->isVisible());
    EXPECT_TRUE(caption->property("text").toString().contains("15 Юни 2025"))
        << caption->property("text").toString().toStdString();

    // A step towards earlier days is refused; the drag ends while the finger is still down.
    const QPoint from = sliderPoint(S::Day);
    press(from);
    for (int i = 1; i <= 4; ++i) {
        clock.advance(17);
        move(from + QPoint(0, static_cast<int>(30 * i / ratio())));
    }
    clock.advance(17);
    EXPECT_EQ(picker->date(), today);
    clock.advance(600);
    EXPECT_FALSE(picker->busy());
    EXPECT_DOUBLE_EQ(picker->slider(S::Day)->y(), DatePicker::restY);
    move(from + QPoint(0, static_cast<int>(400 / ratio())));
    clock.advance(100);
    release(from + QPoint(0, static_cast<int>(400 / ratio())));
    settle(2000);
    EXPECT_EQ(picker->date(), today);

    // Opened on a stored date days before the minimum: steps towards it are taken, steps away are not.
    make({2025, 6, 10});
    picker->setMinimumDate(today);
    swipe(S::Day, -90);
    EXPECT_EQ(picker->date(), QDate(2025, 6, 11));
    swipe(S::Day, 90);
    EXPECT_EQ(picker->date(), QDate(2025, 6, 11));
    swipe(S::Month, -150); // turning back over the last reference point takes its own travel
    EXPECT_EQ(picker->date(), QDate(2025, 7, 11));
}

namespace {

// The strongest ink of the caption's first words and of its last one (the year), as drawn: the colour of the pixel
// that stands out most from the page in each part.
struct CaptionInks {
    QColor caption;
    QColor year;
};
CaptionInks captionInks(const QImage& image, QRect field)
{
    const QColor page = image.pixelColor(field.left() + 1, field.center().y());
    const auto distance = [&](QColor c) {
        return std::abs(c.red() - page.red()) + std::abs(c.green() - page.green()) + std::abs(c.blue() - page.blue());
    };
    const auto strongest = [&](int from, int to) {
        QColor best = page;
        for (int x = from; x <= to; ++x)
            for (int y = field.top(); y <= field.bottom(); ++y)
                if (distance(image.pixelColor(x, y)) > distance(best))
                    best = image.pixelColor(x, y);
        return best;
    };
    int first = -1;
    int last = -1;
    for (int x = field.left(); x <= field.right(); ++x)
        if (distance(strongest(x, x)) > 60) {
            first = first < 0 ? x : first;
            last = x;
        }
    const int width = last - first;
    return {strongest(first, first + width / 4), strongest(last - width / 10, last)};
}

} // namespace

// Only the underlined caption and its colon take the caption colour; the date after them is in the field's own.
TEST_F(DatePickerTest, TheMinimumCaptionColoursOnlyItsCaption)
{
    const struct {
        Theme theme;
        QColor caption;
        QColor ink;
    } themes[]
        = {{Theme::Dark, QColor("#bebebe"), QColor("#ffffff")}, {Theme::Light, QColor("#777777"), QColor("#1a1a1a")}};
    for (const auto& t : themes) {
        SCOPED_TRACE(static_cast<int>(t.theme));
        core->user.uiTheme = static_cast<int>(t.theme);
        make({2025, 6, 20});
        picker->setMinimumDate({2025, 6, 15});
        clock.advance(100);
        QQuickItem* caption = child(picker->clip(), u"limit_date_label");
        EXPECT_EQ(
            Markup::raw(caption->property("text").toString()).plainText(), "Минимална позволена дата: 15 Юни 2025");
        const CaptionInks inks
            = captionInks(shot(), caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height())).toRect());
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24
                && std::abs(a.blue() - b.blue()) <= 24;
        };
        EXPECT_TRUE(near(inks.caption, t.caption)) << inks.caption.name().toStdString();
        EXPECT_TRUE(near(inks.year, t.ink)) << inks.year.name().toStdString();
        picker.reset();
    }
}

TEST_F(DatePickerTest, LeavingTheScreenMidFlickLeavesNothingRunning)
{
    make({2025, 3, 5});
    const QPoint lift = flickStart(S::Year);
    clock.advance(17);
    release(lift);
    clock.advance(20);
    EXPECT_TRUE(picker->busy());
    picker.reset();
    EXPECT_FALSE(clock.hasFrameCallbacks() && tweens.running());
    EXPECT_EQ(clock.msUntilNextSingleShot(), -1);
    settle(2000);
}
