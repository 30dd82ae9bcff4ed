/*
 * Keeps the screen's recycled list in lists.recycledList and puts its rows on show.
 * searchableListBuild makes the list from a description and filters it; a later search changes the
 * filter of that same list, and both end in show, which empties the container and chooses between
 * a notice row and a pool of rows. Without a list, the queries answer 0, -1, null or false and the
 * refreshes do nothing.
 */
#include "ui/lists/searchable_list.h"

#include "core/core.h"
#include "core/texts/labels.h"
#include "platform/display.h"
#include "ui/lists/recycled_list.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/search_bar.h"

namespace {

RowDescription noticeRow(const Core& core, Label label)
{
    return {
        .type = RowType::Label, .label = Markup::plain(labelText(label, core.user.language)), .showFullLabel = true};
}

// Puts the list's rows, or its one notice row, into the container for the list's current filter.
void show(Core& core)
{
    // Both the list and the container must exist here; the callers test or create them first.
    RecycledList& list = *core.lists.recycledList;
    QQuickItem* container = core.navigation.currentScrollContainer;
    // The viewport has to survive this call, since scrollTop and scrollViewportHeight measure it
    // below.
    scrollRemove(core, false);
    listRemove(core, container);
    container->setY(scrollTop(core));
    if (list.tooLarge()) {
        listBuild(core, container, noticeRow(core, Label::TooManyData));
        const QString line = list.description().area + QStringLiteral(": large data error");
        if (core.hooks.reportError)
            core.hooks.reportError(line);
        else if (core.hooks.addToConsole)
            core.hooks.addToConsole(line);
        scrollCheck(core, ScrollKind::None);
        return;
    }
    if (list.shownCount() == 0) {
        // With noticeWhenEmpty off the container stays empty, yet the list is still declared to
        // the scrolling.
        if (list.description().noticeWhenEmpty)
            listBuild(core, container, list.description().emptyRow.value_or(noticeRow(core, Label::NoResults)));
        scrollCheck(core, ScrollKind::None);
        return;
    }
    list.buildPool(scrollViewportHeight(core));
    scrollCheck(core, ScrollKind::Dynamic);
    // Reported last, after scrollCheck has had its chance to put the list back at a remembered
    // offset.
    list.reportBuilt();
}

} // namespace

void searchableListBuild(Core& core, ListDescription description, std::optional<QString> query)
{
    QQuickItem* container = core.navigation.currentScrollContainer;
    if (!container)
        return;
    if (description.searchText) {
        core.lists.searchFunction = [&core] { searchableListSearch(core); };
        // A query that is given, even an empty one, wins over the kept search text and does not
        // reopen the field; only a missing one falls back to the text in force.
        if (!query) {
            if (!core.lists.searchQuery.isEmpty() && !searchIsShown(core))
                searchShow(core, false);
            query = searchTextInForce(core);
        }
    }
    scrollBuild(core);
    if (core.lists.scrollBounds)
        container->setPosition(core.lists.scrollBounds->position());
    // The description is moved from here on, so later code reads it through the list.
    core.lists.recycledList = std::make_shared<RecycledList>(core, container, std::move(description));
    core.lists.recycledList->filter(query.value_or(QString()));
    show(core);
}

void searchableListSearch(Core& core)
{
    searchableListFilter(core, searchTextInForce(core));
}

void searchableListFilter(Core& core, const QString& query)
{
    if (!core.lists.recycledList || !core.navigation.currentScrollContainer)
        return;
    // An offset remembered for the old filter would not fit the new set of rows.
    core.lists.rememberedScrollY.reset();
    core.lists.recycledList->filter(query);
    show(core);
}

void searchableListRefresh(Core& core, int index)
{
    if (core.lists.recycledList)
        core.lists.recycledList->refresh(index);
}

void searchableListRefreshAll(Core& core)
{
    if (core.lists.recycledList)
        core.lists.recycledList->refreshAll();
}

int searchableListShownCount(const Core& core)
{
    return core.lists.recycledList ? core.lists.recycledList->shownCount() : 0;
}

int searchableListIndexAt(const Core& core, int position)
{
    const auto& list = core.lists.recycledList;
    // Turns a place among the filtered rows into a data index: if the filter keeps 2, 5 and 9,
    // position 1 gives 5 and position 3 gives -1.
    return list && position >= 0 && position < list->shownCount() ? list->indexAt(position) : -1;
}

int searchableListBuiltRows(const Core& core)
{
    return core.lists.recycledList ? core.lists.recycledList->builtRows() : 0;
}

QQuickItem* searchableListRowItem(const Core& core, int index)
{
    return core.lists.recycledList ? core.lists.recycledList->rowItem(index) : nullptr;
}

double searchableListRowY(const Core& core, int index)
{
    return core.lists.recycledList ? core.lists.recycledList->rowY(index) : -1;
}

bool searchableListBringIntoView(Core& core, const QString& text, bool exact)
{
    const auto shows = [&text, exact](const Markup& shown) {
        // Case counts here, unlike in a search. Without `exact`, "Paris" also finds "Paris Nord",
        // and an empty text matches the first row.
        return exact ? shown.plainText() == text : shown.plainText().contains(text);
    };
    const auto& list = core.lists.recycledList;
    if (!list)
        return false;
    for (int position = 0; position < list->shownCount(); ++position) {
        const int index = list->indexAt(position);
        // Only rows the filter keeps are tried, and each one passed has its whole description
        // made, so the cost grows with the distance to the match.
        const RowDescription row = list->description().row(index);
        if (shows(row.label) || shows(row.subLabel)) {
            scrollIntoView(core, list->rowY(index), rowHeight(list->description().type));
            return true;
        }
    }
    return false;
}
