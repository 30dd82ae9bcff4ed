// The searchable recycled list: every long list screen describes its rows by index, and only the rows that fit in
// the viewport are built; a row's texts are made only when it is shown.
#pragma once

#include "ui/lists/list_rows.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct Core;

// What a list screen says about its list. Indexes are data indexes: a search never renumbers them.
struct ListDescription {
    RowType type = RowType::Label;
    int count = 0;
    // The row at an index: its texts, actions, icons and control state. Called only for rows being shown, so it
    // may format and look up freely. All rows of one list share one type, one icon set and one control kind.
    std::function<RowDescription(int index)> row;
    // The text a search matches, case-blind, as a substring; none makes the list unsearchable.
    std::function<QString(int index)> searchText;
    // The indexes a search keeps, in order, found faster than row by row (a long catalogue searches its own
    // index); none tests `searchText` of each row.
    std::function<std::vector<int>(const QString& query)> matching;
    // The first this many rows head the list whatever a search keeps (such as "Select all"); a search that keeps
    // nothing else leaves the list empty.
    int heading = 0;
    // A group header shown above the row at this index (plain text, shown upper-cased); empty for none.
    std::function<QString(int index)> groupHeader;
    // The name that opens the ": large data error" report, such as "Store screen".
    QString area;
    // The data indexes of the rows that came into view: the built rows once the list is shown, then, each time a
    // scroll comes to rest, the rows filled since the gesture began (the availability request of product lists).
    std::function<void(const std::vector<int>& indexes)> onRowsShown;
    // Row shown when the (filtered) list is empty; Label::NoResults by default.
    std::optional<RowDescription> emptyRow;
    // Off: an empty list shows no row at all.
    bool noticeWhenEmpty = true;
    // On: every row is built once and keeps the icons of its own data, for a short list whose rows draw different
    // icons (a menu); off, only the rows that fit are built and refilled as the list scrolls.
    bool everyRowBuilt = false;
};

// Builds the list in the current list container (emptying it first), with its viewport and scrolling, filtered by
// `query` when it is not empty. A list whose height would pass the design limit shows the "too many" row instead.
// A searchable list (one with `searchText`) becomes the screen's search: Enter in the search field filters it by
// the field's text; built with no query while a search text is kept, it reopens the field and filters by that text.
void searchableListBuild(Core& core, ListDescription description, std::optional<QString> query = std::nullopt);
// Filters the shown list by the search text in force (the open field's, else the kept one).
void searchableListSearch(Core& core);
// Filters the shown list again, keeping its description; an empty query shows every row.
void searchableListFilter(Core& core, const QString& query);
// Makes the rows of these data indexes again from the description, if they are shown.
void searchableListRefresh(Core& core, int index);
void searchableListRefreshAll(Core& core);

// Rows after the filter, and the data index at a position.
int searchableListShownCount(const Core& core);
int searchableListIndexAt(const Core& core, int position);
// Rows built for the list (the pool), and the built row now showing a data index, or null.
int searchableListBuiltRows(const Core& core);
QQuickItem* searchableListRowItem(const Core& core, int index);
// The content y of a data index's row, or -1 when the filter hides it; for bringing a row into view.
double searchableListRowY(const Core& core, int index);

// Scrolls the shown list so that the first row whose label or sub label shows `text` (the whole of it with
// `exact`, else somewhere in it) is inside the viewport;
// false when no row shows it. It makes the texts of the rows it passes, so it is for the scripted user, not screens.
bool searchableListBringIntoView(Core& core, const QString& text, bool exact = false);

// The most a list may measure in design pixels before it is refused.
inline constexpr double listHeightLimit = 61'200'000;
