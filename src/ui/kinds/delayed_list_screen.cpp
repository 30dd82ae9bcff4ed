#include "ui/kinds/delayed_list_screen.h"

#include "core/core.h"
#include "ui/console.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"

#include <memory>

namespace {

void showList(Core& core, bool shown)
{
    if (QQuickItem* list = core.navigation.currentScrollContainer)
        list->setVisible(shown);
}

// The search runs behind the waiting note: first the note and the list hidden, the rows filtered a moment later.
// Its timer belongs to the screen, so a search never lands on the screen that follows.
void searchPart1(Core& core, const QString& area, const QString& rowsStep, const std::function<void()>& onRowsShown)
{
    consoleLine(core, area + QStringLiteral(": search function part 1"));
    QQuickItem* content = core.navigation.currentScreenSubContainer;
    if (!content)
        return;
    pleaseWaitShow(core, content);
    scrollRemove(core, false);
    showList(core, false);
    delayedCall(core, delayedListSearchDelayMs, [&core, area, rowsStep, onRowsShown] {
        consoleLine(core, area + QStringLiteral(": search function part 2"));
        if (!rowsStep.isEmpty())
            consoleLine(core, area + QStringLiteral(": ") + rowsStep);
        searchableListSearch(core);
        pleaseWaitRemove(core);
        showList(core, true);
        if (onRowsShown)
            onRowsShown();
    });
}

} // namespace

void delayedListScreenBuild(Core& core, DelayedListScreen screen)
{
    const QString area = screen.list.area;
    consoleLine(core, area + QStringLiteral(": build"));
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, screen.title, screen.icons);
    screenListContainer(core, content);
    showList(core, false);
    pleaseWaitShow(core, content);
    screenAssemble(core, content);
    auto list = std::make_shared<ListDescription>(std::move(screen.list));
    delayedCall(core, delayedListBuildDelayMs,
        [&core, list, area, steps = std::move(screen.rowsBuildSteps), onRowsShown = std::move(screen.onRowsShown)] {
            for (const QString& step : steps)
                consoleLine(core, area + QStringLiteral(": ") + step);
            searchableListBuild(core, *list);
            pleaseWaitRemove(core);
            showList(core, true);
            // The last of two steps is the row build, which every search runs again.
            const QString rowsStep = steps.size() > 1 ? steps.back() : QString();
            if (list->searchText)
                core.lists.searchFunction
                    = [&core, area, rowsStep, onRowsShown] { searchPart1(core, area, rowsStep, onRowsShown); };
            if (onRowsShown)
                onRowsShown();
        });
}

void delayedListScreenRemove(Core& core, const QString& area)
{
    consoleLine(core, area + QStringLiteral(": remove"));
    screenRemoveOld(core);
}
