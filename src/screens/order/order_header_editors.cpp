#include "screens/order/order_header_editors.h"

#include "core/core.h"
#include "platform/display.h"
#include "screens/order/open_order_document.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/kinds/date_screen.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

namespace {

QDate today(const Core& core)
{
    return core.platform.clock ? core.platform.clock->today() : QDate::currentDate();
}

QQuickItem* numberField(const Core& core)
{
    return child(core.navigation.currentScreenSubContainer, u"numberOfCustom/textfield");
}

enum class DayCount { Delivery, EndForPayment };

QString* dayCountField(Core& core, DayCount which)
{
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return nullptr;
    return which == DayCount::Delivery ? &document->deliveryDate : &document->endDateForPayment;
}

void dayCountScreenBuild(Core& core, DayCount which)
{
    const QString* stored = dayCountField(core, which);
    const QDate now = today(core);
    Core* corePtr = &core;
    dateScreenBuild(core,
        {
            .title = which == DayCount::Delivery ? Label::DeliveryDate : Label::EndDateForPayment,
            .date = dayCountDate(stored ? *stored : QString(), now),
            // A payment cannot fall due before today; a delivery date may lie in the past.
            .minimum = which == DayCount::EndForPayment ? std::optional<QDate>(now) : std::nullopt,
            .onSet =
                [corePtr, which](QDate picked) {
                    if (which == DayCount::Delivery)
                        deliveryDateScreenSet(*corePtr, picked);
                    else
                        endDateForPaymentScreenSet(*corePtr, picked);
                },
        });
}

void dayCountSet(Core& core, DayCount which, QDate picked)
{
    if (QString* field = dayCountField(core, which))
        *field = dayCountFrom(today(core), picked);
    sharedObjectSet(core);
    actionBarBack(core);
}

} // namespace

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
    sharedObjectSet(core);
    actionBarBack(core);
}

void numberOfCustomScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Number of custom screen: remove"));
    screenRemoveOld(core);
}

void deliveryDateScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Delivery date screen: build"));
    dayCountScreenBuild(core, DayCount::Delivery);
}

void deliveryDateScreenSet(Core& core, QDate picked)
{
    consoleLine(core, QStringLiteral("Delivery date screen: set"));
    dayCountSet(core, DayCount::Delivery, picked);
}

void endDateForPaymentScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("End date for payment screen: build"));
    dayCountScreenBuild(core, DayCount::EndForPayment);
}

void endDateForPaymentScreenSet(Core& core, QDate picked)
{
    consoleLine(core, QStringLiteral("End date for payment screen: set"));
    dayCountSet(core, DayCount::EndForPayment, picked);
}

void orderDateScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Order date screen: remove"));
    dateScreenRemove(core);
}
