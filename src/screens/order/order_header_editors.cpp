/*
 * Edits three header values of the open document: the client's own order number as free text, and
 * two dates kept as text counts of days from today. The two date screens share one path, in which
 * DayCount picks the field: dayCountScreenBuild turns the stored count into a date for the picker,
 * and the picker's answer comes back through dayCountSet as a new count. The number screen instead
 * reads and writes the basket directly through its drawn text field. Both setters save and go back
 * in one step.
 */
#include "screens/order/order_header_editors.h"

#include "core/core.h"
#include "core/helpers.h"
#include "platform/display.h"
#include "screens/order/open_order_document.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/kinds/date_screen.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

namespace {

QQuickItem* numberField(const Core& core)
{
    return child(core.navigation.currentScreenSubContainer, u"numberOfCustom/textfield");
}

enum class DayCount { Delivery, EndForPayment };

void log(Core& core, DayCount which, const char* step)
{
    consoleLine(core,
        (which == DayCount::Delivery ? QStringLiteral("Delivery date screen: ")
                                     : QStringLiteral("End date for payment screen: "))
            + QLatin1String(step));
}

// Points straight into the open document, or is null when none is open. The setter asks for it
// again when the day is picked, so no pointer is held while the picker stands.
QString* dayCountField(Core& core, DayCount which)
{
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return nullptr;
    return which == DayCount::Delivery ? &document->deliveryDate : &document->endDateForPayment;
}

// With today at 10 March, picking 13 March stores "3" and picking 8 March stores "-2". Without an
// open document nothing is stored, but the screen still goes back.
void dayCountSet(Core& core, DayCount which, QDate picked)
{
    log(core, which, "set");
    if (QString* field = dayCountField(core, which))
        *field = dayCountFrom(currentDate(core), picked);
    sharedObjectSetAndGoBack(core);
}

void dayCountScreenBuild(Core& core, DayCount which)
{
    log(core, which, "build");
    // A missing document reads as an empty count, which opens the picker on today.
    const QString* stored = dayCountField(core, which);
    const QDate now = currentDate(core);
    Core* corePtr = &core;
    dateScreenBuild(core,
        {
            .title = which == DayCount::Delivery ? Label::DeliveryDate : Label::EndDateForPayment,
            .date = dayCountDate(stored ? *stored : QString(), now),
            // A payment cannot fall due before today; a delivery date may lie in the past.
            .minimum = which == DayCount::EndForPayment ? std::optional<QDate>(now) : std::nullopt,
            .onSet = [corePtr, which](QDate picked) { dayCountSet(*corePtr, which, picked); },
        });
}

} // namespace

// Text that is empty or not a whole number converts to 0, so it names today instead of failing.
QDate dayCountDate(const QString& days, QDate today)
{
    return today.addDays(days.toLongLong());
}

QString dayCountFrom(QDate today, QDate picked)
{
    // Calendar days, so a day of 23 or 25 hours across a clock change still counts as one.
    return QString::number(today.daysTo(picked));
}

void numberOfCustomScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Number of custom screen: build"));
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::ClientOrderNumber)),
        {IconEntry{QStringLiteral("set"), [&core] { numberOfCustomScreenSet(core); }}});
    QQuickItem* clip = symbolCreate(core, QStringLiteral("NumberOfCustom"), content, QStringLiteral("numberOfCustom"));
    if (clip)
        clip->setY(actionBarHeight + listGapBelowBar);
    screenAssemble(core, content);
    // The look-up goes through the navigation's current container, not through content, so it
    // comes after the screen is assembled.
    if (QQuickItem* field = numberField(core)) {
        field->setProperty("text", core.documents.basket.numberOfCustom);
        field->forceActiveFocus();
    }
}

void numberOfCustomScreenSet(Core& core)
{
    consoleLine(core, QStringLiteral("Number of custom screen: set"));
    QQuickItem* field = numberField(core);
    if (!field)
        return;
    core.documents.basket.numberOfCustom = field->property("text").toString();
    sharedObjectSetAndGoBack(core);
}

void numberOfCustomScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Number of custom screen: remove"));
    screenRemoveOld(core);
}

void deliveryDateScreenBuild(Core& core)
{
    dayCountScreenBuild(core, DayCount::Delivery);
}

void endDateForPaymentScreenBuild(Core& core)
{
    dayCountScreenBuild(core, DayCount::EndForPayment);
}

void orderDateScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Order date screen: remove"));
    dateScreenRemove(core);
}
