/*
 * Shows a date picker under an action bar and hands the picked date to the caller when "set" is
 * pressed. The bar is built before the picker exists, so its handler reaches the picker through a
 * shared slot that is filled later.
 */
#include "ui/kinds/date_screen.h"

#include "core/core.h"
#include "platform/display.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/date_picker/date_picker.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

#include <QPointer>

void dateScreenBuild(Core& core, const DateScreen& screen)
{
    QQuickItem* content = screenContentCreate(core);
    // Shared with the "set" handler; the weak pointer turns null once the picker is destroyed, and
    // a press then only logs.
    auto picker = std::make_shared<QPointer<DatePicker>>();
    auto onSet = [&core, picker, set = screen.onSet] {
        consoleLine(core, QStringLiteral("Date screen: set"));
        // The date shown in the middle counts, even while a slider still moves towards the next one.
        if (*picker && set)
            set((*picker)->date());
    };
    actionBarBuild(
        core, content, Markup::plain(labelOf(core, screen.title)), {IconEntry{QStringLiteral("set"), onSet}});
    QQuickItem* area = makeContainer(content, QStringLiteral("date"));
    area->setY(actionBarHeight + listGapBelowBar);
    auto* datePicker = new DatePicker(core, area, screen.date);
    if (screen.minimum)
        datePicker->setMinimumDate(*screen.minimum);
    *picker = datePicker;
    screenAssemble(core, content);
}

void dateScreenRemove(Core& core)
{
    screenRemoveOld(core);
}
