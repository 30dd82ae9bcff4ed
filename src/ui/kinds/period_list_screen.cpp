/*
 * Builds a report's delayed list and the filter screen that changes its period. Pressing "set"
 * checks the two dates, remembers the stored period, writes the new one and sends the report's
 * operation. The remembered period in `core.periods` then acts as an undo slot: a successful
 * answer empties it, while a failure or leaving the filter screen writes it back. periodFilterWire
 * has to be applied to an operation for its answers to settle the slot.
 */
#include "ui/kinds/period_list_screen.h"

#include "core/core.h"
#include "platform/display.h"
#include "ui/console.h"
#include "ui/date_picker/date_picker.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

#include <QPointer>
#include <algorithm>
#include <memory>

namespace {

constexpr double pickerGap = 30;
constexpr double designWidth = 1080;

} // namespace

void periodListScreenBuild(Core& core, PeriodListScreen screen)
{
    // Two step names are passed on purpose: the delayed list repeats only the last of two, so a
    // search logs "list build 1" again but not "list build".
    delayedListScreenBuild(core,
        {
            .title = std::move(screen.title),
            .icons = std::move(screen.icons),
            .list = std::move(screen.list),
            .onRowsShown = std::move(screen.onRowsShown),
            .rowsBuildSteps = {QStringLiteral("list build"), QStringLiteral("list build 1")},
        });
}

std::vector<pugi::xml_node> periodListRecords(pugi::xml_node parent, const char* element)
{
    std::vector<pugi::xml_node> records;
    for (pugi::xml_node record = parent.child(element); record; record = record.next_sibling(element))
        records.push_back(record);
    return records;
}

ListDescription periodListOfRecords(std::vector<pugi::xml_node> records, RowType type,
    std::function<RowDescription(pugi::xml_node record)> row, std::function<QString(pugi::xml_node record)> searchText)
{
    // Both callbacks share one vector instead of each holding a copy. The nodes are only handles
    // into their XML document, so that document must stay alive and keep these records as long as
    // the list can ask for rows.
    auto shared = std::make_shared<const std::vector<pugi::xml_node>>(std::move(records));
    ListDescription description;
    description.type = type;
    description.count = static_cast<int>(shared->size());
    description.row
        = [shared, row = std::move(row)](int index) { return row(shared->at(static_cast<std::size_t>(index))); };
    // Wrapped only when given, because a wrapper around an empty function would count as set and
    // make the list look searchable.
    if (searchText)
        description.searchText = [shared, searchText = std::move(searchText)](
                                     int index) { return searchText(shared->at(static_cast<std::size_t>(index))); };
    return description;
}

void periodListScreenRemove(Core& core, const QString& area)
{
    delayedListScreenRemove(core, area);
}

void periodFilterScreenBuild(Core& core, PeriodFilterScreen screen)
{
    consoleLine(core, screen.area + QStringLiteral(": build"));
    QQuickItem* content = screenContentCreate(core);
    // The bar's handler is made before the pickers, so it reads them through these slots, which
    // are filled further down.
    auto from = std::make_shared<QPointer<DatePicker>>();
    auto to = std::make_shared<QPointer<DatePicker>>();
    auto description = std::make_shared<PeriodFilterScreen>(std::move(screen));
    auto onSet = [&core, from, to, description] {
        // The dates shown in the middle count, even while a slider still moves towards the next one.
        if (!*from || !*to)
            return;
        periodFilterScreenSet(core, *description, (*from)->getDate(), (*to)->getDate());
    };
    actionBarBuild(core, content, description->title, {IconEntry{QStringLiteral("set"), onSet}});
    QQuickItem* area = makeContainer(content, QStringLiteral("period"));
    area->setY(actionBarHeight + listGapBelowBar);
    const QDate today = core.platform.clock->today();
    // A side of the period that has no date yet starts at today.
    const PeriodFilter& period = periodFilter(core.periods, description->report);
    // A header and its picker under it, each pair below the one before.
    const auto addPicker = [&core, area](Label caption, QDate date, const QString& name) {
        groupBuild(core, area, labelOf(core, caption));
        QQuickItem* box = makeContainer(area, name);
        // Placed from the area's current height, which then grows to hold the box. With the area
        // 100 high, the box goes to 130, and a picker 400 high brings the area to 130 + 400 + 30 =
        // 560, where the next pair starts.
        box->setY(area->height() + pickerGap);
        auto* picker = new DatePicker(core, box, date);
        box->setSize(picker->size());
        area->setWidth(std::max(area->width(), picker->width()));
        area->setHeight(box->y() + box->height() + pickerGap);
        return picker;
    };
    *from = addPicker(Label::DateFrom, period.dateFrom ? period.dateFrom->date() : today, QStringLiteral("date_from"));
    *to = addPicker(Label::DateTo, period.dateTo ? period.dateTo->date() : today, QStringLiteral("date_to"));
    // Centred only after both pickers are in, since each may widen the area: a width of 900 gives
    // x = 90.
    area->setX((designWidth - area->width()) / 2);
    screenAssemble(core, content);
}

void periodFilterScreenSet(Core& core, const PeriodFilterScreen& screen, const QDateTime& from, const QDateTime& to)
{
    consoleLine(core, screen.area + QStringLiteral(": set"));
    // Equal dates pass; only a start after the end is refused. Both refusals return before
    // anything is stored, so the current period stays as it was.
    if (from > to) {
        errorScreenBuild(core, Message::FilterDatesIncorrect);
        return;
    }
    if (screen.limit) {
        if (const std::optional<Message> refused = screen.limit(from, to)) {
            errorScreenBuild(core, *refused);
            return;
        }
    }
    // A request cancelled earlier on this screen left its period in place: the one before it is what comes back.
    PeriodFilter& period = periodFilter(core.periods, screen.report);
    // Must copy before the two dates are overwritten, as `period` refers to the stored value
    // itself. With A stored, setting B, cancelling and then setting C still keeps A as the period
    // to return to.
    if (!core.periods.replacedByFilter)
        core.periods.replacedByFilter = std::make_pair(screen.report, period);
    period.dateFrom = from;
    period.dateTo = to;
    if (screen.send)
        screen.send();
}

void periodFilterScreenRemove(Core& core, const QString& area)
{
    consoleLine(core, area + QStringLiteral(": remove"));
    // Left with its request cancelled: the list keeps the period it was built for.
    periodFilterRestore(core);
    screenRemoveOld(core);
}

void periodFilterAccepted(Core& core)
{
    core.periods.replacedByFilter.reset();
}

void periodFilterRestore(Core& core)
{
    if (!core.periods.replacedByFilter)
        return;
    // Taken by value, so the earlier period does not depend on the slot that is emptied below.
    const auto [report, earlier] = *core.periods.replacedByFilter;
    periodFilter(core.periods, report) = earlier;
    core.periods.replacedByFilter.reset();
}

void periodFilterWire(Core& core, Operation operation)
{
    DataControl& control = core.dataControls[operation];
    // The operation's existing handler is moved into the new one and runs after it. The slot has
    // to be emptied first: if that handler led to the removal of the filter screen, a filled slot
    // would put the old period back over the accepted one.
    control.successFunction = [listed = std::move(control.successFunction)](Core& handled) {
        periodFilterAccepted(handled);
        if (listed)
            listed(handled);
    };
    // Replaces any failure handler the operation had, unlike the success handler, which is kept
    // and called.
    control.failureFunction = [](Core& handled) { periodFilterRestore(handled); };
}
