// The client's order number and the two day-count dates of the open document's header.
#include "order_fixture.h"
#include "screens/order/order_header_editors.h"
#include "ui/date_picker/date_picker.h"

namespace {

struct HeaderEditorsTest : OrderFixture {
    // The item named "date" is dereferenced unchecked, so a date screen must be open before this
    // is called.
    DatePicker* picker() const { return named(QStringLiteral("date"))->findChild<DatePicker*>(); }
    // One finger step down on the day slider: the day before.
    void dayEarlier()
    {
        // The slider's centre is mapped to scene coordinates because the mouse events are sent to
        // the window and not to the item.
        QQuickItem* slider = picker()->slider(DatePicker::Slider::Day);
        const QPointF centre = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2));
        const QPoint from = centre.toPoint();
        // The 90 units of travel are divided by the screen ratio to get window pixels: at a ratio
        // of 2 the finger moves 45.
        const QPoint to = from + QPoint(0, static_cast<int>(90 / core->navigation.uiProportionalRatio));
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        // Six moves 17 ms apart make a drag instead of a jump. For a travel of 90 they land at 15,
        // 30 and so on, the last exactly on the release point.
        for (int i = 1; i <= 6; ++i) {
            clock.advance(17);
            QTest::mouseMove(&window, from + (to - from) * i / 6);
        }
        // The finger rests before lifting, so the release comes well after the last movement; the
        // 3000 ms that follow leave time for the slider to come to rest.
        clock.advance(200);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
        clock.advance(3000);
    }
};

TEST_F(HeaderEditorsTest, DayCountsOpenOnTheirDayAndOnlyThePaymentDateRefusesThePast)
{
    startOrder();
    struct Case {
        Screen screen;
        // A pointer to member lets the same steps run on both dates, and on the basket as well as
        // the offer.
        QString OrderDocument::*field;
        const char* afterStepBack;
    } cases[] = {
        {Screen::DeliveryDate, &OrderDocument::deliveryDate, "-1"},
        {Screen::EndDateForPayment, &OrderDocument::endDateForPayment, "0"},
    };
    for (const Case& c : cases) {
        OrderDocument& offer = core->documents.offer;
        // Stored as a count from today: 30 December plus 3 days is 2 January 2027, so the case
        // also crosses a year's end. Saving without touching the slider must give 3 again.
        offer.*c.field = QStringLiteral("3");
        openOrder(OrderType::Offer);
        go(c.screen);
        ASSERT_NE(picker(), nullptr);
        // Three days from the day it is shown, not from the day it was picked.
        EXPECT_EQ(picker()->date(), QDate(2027, 1, 2));
        tapBarIcon("set");
        settle();
        EXPECT_EQ(offer.*c.field, QStringLiteral("3"));

        offer.*c.field = QString();
        go(c.screen);
        EXPECT_EQ(picker()->date(), QDate(2026, 12, 30)) << "empty is today";
        // The picker goes to 29 December. The delivery date stores that as -1, while the payment
        // date is held at today and stores 0.
        dayEarlier();
        tapBarIcon("set");
        settle();
        EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
        EXPECT_EQ(offer.*c.field, QString::fromLatin1(c.afterStepBack));
        EXPECT_TRUE((core->documents.basket.*c.field).isEmpty()) << "the other document keeps its own";
    }
}

TEST(DayCounts, WholeCalendarDaysAcrossClockChanges)
{
    // 29 March 2026 has 23 hours in Europe; the count stays whole either way.
    EXPECT_EQ(dayCountFrom(QDate(2026, 3, 28), QDate(2026, 3, 30)), QStringLiteral("2"));
    // 25 October 2026 has 25 hours in Europe, so the two days back span 49 hours there and the
    // count is still -2. Going forward over March the span is 47 hours, which whole 24-hour blocks
    // would count as 1.
    EXPECT_EQ(dayCountFrom(QDate(2026, 10, 26), QDate(2026, 10, 24)), QStringLiteral("-2"));
    EXPECT_EQ(dayCountDate(QStringLiteral("-2"), QDate(2026, 1, 1)), QDate(2025, 12, 30));
}

TEST_F(HeaderEditorsTest, ClientOrderNumberIsKeptAsTypedAndMayBeEmptied)
{
    startOrder();
    core->documents.basket.numberOfCustom = QStringLiteral("П-17/3");
    openOrder(OrderType::Basket);
    go(Screen::NumberOfCustom);
    QQuickItem* field = named(QStringLiteral("numberOfCustom/textfield"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("П-17/3"));
    EXPECT_TRUE(field->hasActiveFocus());
    // The text is typed without tapping the field first, which works because it already has the
    // focus. It lands after the existing number, and its inner space is kept.
    type(QStringLiteral(" a"));
    tapBarIcon("set");
    settle();
    EXPECT_EQ(core->documents.basket.numberOfCustom, QStringLiteral("П-17/3 a"));

    go(Screen::NumberOfCustom);
    named(QStringLiteral("numberOfCustom/textfield"))->setProperty("text", QString());
    tapBarIcon("set");
    settle();
    EXPECT_TRUE(core->documents.basket.numberOfCustom.isEmpty());
}

} // namespace
