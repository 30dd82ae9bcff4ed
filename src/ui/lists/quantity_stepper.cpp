/*
 * Runs the press-and-hold on a row's remove and add icons. Touching an icon creates the one press
 * held in `core.lists.stepperPress`, counts a first step at once and then repeats on a timer at
 * shrinking intervals. While it lasts only the row's sub label changes; the accumulated steps are
 * written once, when the press ends. A press that is cancelled, or whose row disappears during the
 * repeats, is dropped without a write.
 */
#include "ui/lists/quantity_stepper.h"

#include "core/core.h"
#include "core/texts/labels.h"
#include "documents/line_index.h"
#include "documents/quantity_stepper.h"
#include "platform/display.h"
#include "ui/lists/searchable_list.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace {

const QString addedColour = QStringLiteral("#33b5e5");
const QString countedColour = QStringLiteral("#ff0000");
constexpr int unitIdLeastLength = 3;

QString signedQuantity(double total)
{
    return (total > 0 ? QStringLiteral("+") : QString()) + numberFormatter1.format(total);
}

} // namespace

// Exists exactly as long as a press is under way. `steps` is the net count with its sign, so three
// steps on the remove icon make -3.
struct StepperPress {
    StepperTarget target;
    int sign = 1;
    int steps = 0;
    double startTotal = 0;
    double interval = stepperFirstRepeatMs;
    double nextDue = 0; // clock milliseconds of the next repeat, kept fractional so the pace does not drift
    bool repeating = false;
    QPointer<QQuickItem> row; // the pressed row
    TimerHandle timer;
};

Markup stepperSubLabel(Core& core, const QString& code, double total, const QString& unitName)
{
    // Case changes come before escaping: only the data is lowered, never an entity or our tags.
    Markup text = Markup::plain((labelText(Label::Code, core.user.language) + QStringLiteral(": ") + code).toLower());
    if (total != 0)
        text += Markup::plain(QStringLiteral(" | "))
            + Markup::plain((signedQuantity(total) + QStringLiteral(" ") + unitName).toLower()).coloured(addedColour);
    return text;
}

// No total leaves the sub label alone, while a total of 0 is still shown, unlike in
// `stepperSubLabel`. Stock counts appear without a plus sign.
Markup listAddedQuantity(const QString& subLabel, std::optional<double> total, const QString& unitName, bool stockCount)
{
    Markup text = Markup::plain(subLabel.toLower());
    if (!total)
        return text;
    const QString amount = stockCount ? numberFormatter1.format(*total) : signedQuantity(*total);
    return text + Markup::plain(QStringLiteral(" | "))
        + Markup::plain((amount + QStringLiteral(" ") + unitName).toLower())
              .coloured(stockCount ? countedColour : addedColour);
}

namespace {

void showTotal(Core& core, const StepperPress& press)
{
    QQuickItem* row = searchableListRowItem(core, press.target.index);
    if (!row)
        return;
    const double total = stepperRunningTotal(press.startTotal, press.steps);
    setText(child(row, u"sub_label"), stepperSubLabel(core, press.target.code, total, press.target.unitName));
}

void scheduleRepeat(Core& core);

// Needs a current press. It runs directly for the first step and from the timer for the others.
void stepOnce(Core& core)
{
    StepperPress& press = *core.lists.stepperPress;
    // The row went with its screen while held: the press ends there, writing nothing.
    if (press.repeating && !press.row) {
        // This destroys what `press` refers to, so nothing may touch it afterwards.
        core.lists.stepperPress.reset();
        return;
    }
    press.steps += press.sign;
    showTotal(core, press);
    if (!press.repeating) {
        press.repeating = true;
        press.nextDue = static_cast<double>(core.platform.clock->elapsedMs()) + press.interval;
    } else {
        // Each wait is a twentieth shorter than the last, so 400 would become 380 and then 361,
        // until the fastest pace is reached and kept.
        press.interval
            = press.interval > stepperFastestRepeatMs ? press.interval - press.interval / 20 : stepperFastestRepeatMs;
        press.nextDue += press.interval;
    }
    scheduleRepeat(core);
}

void scheduleRepeat(Core& core)
{
    StepperPress& press = *core.lists.stepperPress;
    // A repeat that is overdue waits 0, never a negative time: due at 1000.4 with the clock at
    // 1010 gives -10, raised to 0.
    const qint64 wait = std::max<qint64>(0, std::llround(press.nextDue) - core.platform.clock->elapsedMs());
    Core* corePtr = &core;
    press.timer = core.platform.clock->after(wait, [corePtr] {
        if (corePtr->lists.stepperPress)
            stepOnce(*corePtr);
    });
}

void pressStart(Core& core, const StepperTarget& target, int sign)
{
    if (target.unitId.size() < unitIdLeastLength) {
        toastShow(core, Label::ErrorTryAgain);
        return;
    }
    auto press = std::make_shared<StepperPress>();
    press->target = target;
    press->sign = sign;
    press->row = searchableListRowItem(core, target.index);
    // Read once, as the product's line is not written during the press. Without `productLines`
    // counting starts from 0.
    press->startTotal
        = target.productLines ? stepperStartingTotal(ProductLineIndex(target.productLines()), target.productId) : 0;
    core.lists.stepperPress = std::move(press);
    stepOnce(core);
}

// The end of a press, by release or by the finger leaving the icon: the one write of the press.
void pressEnd(Core& core)
{
    // The press is taken out of the shared state first, so `quantityStepperPressed` is already
    // false while the line is written and the row refreshed.
    std::shared_ptr<StepperPress> press = std::move(core.lists.stepperPress);
    core.lists.stepperPress.reset();
    // A release calls this twice, as the icon's `onClearDown` and as its `onTap`. The second call
    // finds no press and stops here, which keeps the write single.
    if (!press)
        return;
    press->timer.reset();
    showTotal(core, *press);
    const StepperTarget& target = press->target;
    if (target.writeLine)
        target.writeLine(press->steps);
    searchableListRefresh(core, target.index);
}

} // namespace

std::vector<std::optional<RowIcon>> quantityStepperIcons(Core& core, StepperTarget target)
{
    Core* corePtr = &core;
    auto icon = [corePtr, target](const QString& name, int sign) {
        auto end = [corePtr] { pressEnd(*corePtr); };
        return RowIcon{name, end, [corePtr, target, sign] { pressStart(*corePtr, target, sign); }, end};
    };
    return {icon(QStringLiteral("remove"), -1), icon(QStringLiteral("add"), 1)};
}

bool quantityStepperPressed(const Core& core)
{
    return static_cast<bool>(core.lists.stepperPress);
}

void quantityStepperCancel(Core& core)
{
    // Drops the steps counted so far: nothing is written and the row is not refreshed.
    core.lists.stepperPress.reset();
}
