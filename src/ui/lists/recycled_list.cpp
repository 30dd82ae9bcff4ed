/*
 * Shows a long list with a small pool of row items that are moved and refilled as it scrolls.
 * filter() turns the search text into shown data indexes and their places, buildPool() makes the
 * row items, and layout() binds them to the positions in view. A shown position is an index into
 * m_shown, whose values are data indexes, so the two must not be mixed. filter() leaves the pool
 * bound to the old positions, so buildPool() has to follow it before the rows are laid out, looked
 * up or refreshed.
 */
#include "ui/lists/recycled_list.h"

#include "core/core.h"
#include "platform/display.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double headerHeight = 96;
constexpr double headerSpacing = 75;
} // namespace

// The pitch is read from m_description because the parameter has been moved from by then; this
// relies on m_description being declared before m_pitch.
RecycledList::RecycledList(Core& core, QQuickItem* container, ListDescription description)
    : m_core(core)
    , m_container(container)
    , m_description(std::move(description))
    , m_pitch(rowPitch(m_description.type))
{
}

void RecycledList::filter(const QString& query)
{
    m_shown.clear();
    m_rowY.clear();
    m_headers.clear();
    const int count = std::max(0, m_description.count);
    // Without searchText the query is ignored and every row is shown, even when matching is set.
    const bool filtering = !query.isEmpty() && m_description.searchText;
    const int heading = std::clamp(m_description.heading, 0, count);
    if (filtering) {
        for (int i = 0; i < heading; ++i)
            m_shown.push_back(i);
    }
    if (filtering && m_description.matching) {
        // The heading rows are already in, so they are skipped here. The indexes have to arrive in
        // ascending order, because rowY() searches m_shown by halving.
        for (int i : m_description.matching(query))
            if (i >= heading)
                m_shown.push_back(i);
    } else {
        m_shown.reserve(static_cast<std::size_t>(filtering ? count / 8 : count));
        for (int i = filtering ? heading : 0; i < count; ++i)
            if (!filtering || m_description.searchText(i).contains(query, Qt::CaseInsensitive))
                m_shown.push_back(i);
    }
    // Only the heading rows are left, so nothing matched: the list becomes empty instead of
    // showing a heading over no rows.
    if (filtering && static_cast<int>(m_shown.size()) == heading)
        m_shown.clear();

    // With a pitch of 150 and headers above positions 0 and 2, the first header is at 0, its rows
    // at 96 and 246, the second header at 396 + 75 = 471 and its row at 567. Without headers
    // m_rowY stays empty, which tells the other methods to multiply by the pitch.
    double y = 0;
    if (m_description.groupHeader) {
        m_rowY.reserve(m_shown.size());
        for (int position = 0; position < static_cast<int>(m_shown.size()); ++position) {
            const QString label = m_description.groupHeader(m_shown[static_cast<std::size_t>(position)]);
            if (!label.isEmpty()) {
                const double headerY = y + (y > 0 ? headerSpacing : 0);
                m_headers.push_back({headerY, label, position});
                y = headerY + headerHeight;
            }
            m_rowY.push_back(y);
            y += m_pitch;
        }
    } else {
        y = static_cast<double>(m_shown.size()) * m_pitch;
    }
    m_contentHeight = y;
    m_tooLarge = m_contentHeight > listHeightLimit;
}

double RecycledList::rowY(int index) const
{
    const auto it = std::lower_bound(m_shown.begin(), m_shown.end(), index);
    if (it == m_shown.end() || *it != index)
        return -1;
    const auto position = static_cast<std::size_t>(it - m_shown.begin());
    return m_rowY.empty() ? static_cast<double>(position) * m_pitch : m_rowY[position];
}

QQuickItem* RecycledList::rowItem(int index) const
{
    for (const Built& built : m_rows)
        if (built.item && built.position >= 0 && m_shown[static_cast<std::size_t>(built.position)] == index)
            return built.item;
    return nullptr;
}

// A slot whose item was destroyed compares equal to null, so the caller rules out a null row
// first.
bool RecycledList::ownsRow(const QQuickItem* row) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [row](const Built& built) { return built.item == row; });
}

void RecycledList::buildPool(double viewportHeight)
{
    m_viewport = viewportHeight;
    for (Built& built : m_rows)
        removeItem(built.item);
    m_rows.clear();
    for (auto& header : m_headerItems)
        removeItem(header);
    m_headerItems.clear();
    m_headerShown.clear();
    if (!m_container || m_shown.empty())
        return;
    // One more than fills the viewport, since a row cut off at the top exposes another at the
    // bottom: 1000 high at a pitch of 150 gives 7 + 1 = 8.
    const int wanted = static_cast<int>(std::ceil(viewportHeight / m_pitch)) + 1;
    const int poolSize = m_description.everyRowBuilt ? shownCount() : std::min(wanted, shownCount());
    // A row's build fixes the icons and control it keeps when refilled. A heading row's own data may leave an icon
    // out that the rows below have, so it is built as the first of those and then named as itself.
    const int heading = std::min(std::max(0, m_description.heading), poolSize);
    const int model = m_shown[static_cast<std::size_t>(std::min(heading, poolSize - 1))];
    m_container->setHeight(0);
    for (int i = 0; i < poolSize; ++i) {
        const RowDescription own = m_description.row(m_shown[static_cast<std::size_t>(i)]);
        QQuickItem* item = listBuild(m_core, m_container, i < heading ? m_description.row(model) : own);
        if (i < heading)
            item->setObjectName(own.name);
        m_rows.push_back({item, i});
    }
    m_container->setHeight(m_contentHeight);
    m_offset = -1;
    const double offset = 0;
    // Marking every row free makes layout() fill them all, which also replaces the model's data in
    // the heading rows with their own.
    for (Built& built : m_rows)
        built.position = -1;
    layout(offset);
}

void RecycledList::fill(Built& built, int position)
{
    built.position = position;
    const double y
        = m_rowY.empty() ? static_cast<double>(position) * m_pitch : m_rowY[static_cast<std::size_t>(position)];
    built.item->setY(y);
    built.item->setVisible(true);
    const int index = m_shown[static_cast<std::size_t>(position)];
    listSet(m_core, built.item, m_description.row(index));
    // Every binding counts, so a row bound twice in one scroll is reported twice.
    if (m_description.onRowsShown)
        m_filled.push_back(index);
}

void RecycledList::reportFilled()
{
    // Taken out before the callback runs, so rows filled during it are kept for the next report.
    std::vector<int> filled = std::move(m_filled);
    m_filled.clear();
    if (m_description.onRowsShown && !filled.empty())
        m_description.onRowsShown(filled);
}

void RecycledList::reportBuilt()
{
    m_filled.clear();
    std::vector<int> built;
    for (const Built& row : m_rows)
        if (row.position >= 0)
            built.push_back(m_shown[static_cast<std::size_t>(row.position)]);
    // Recycling leaves the pool in no particular order, so the indexes are sorted for the report.
    std::sort(built.begin(), built.end());
    if (m_description.onRowsShown && !built.empty())
        m_description.onRowsShown(built);
}

// Rows already showing a wanted position are left alone; only the others are refilled. With 8 rows
// at a pitch of 150, going from offset 0 to 320 makes the range 2 to 9, so the rows of positions 0
// and 1 take 8 and 9.
void RecycledList::layout(double offset)
{
    if (m_rows.empty())
        return;
    offset = std::max(0.0, offset);
    m_offset = offset;
    int first = 0;
    if (m_rowY.empty()) {
        first = static_cast<int>(std::floor(offset / m_pitch));
    } else {
        // Finds the first row whose lower edge is below the offset: with rows at 96 and 246, a
        // pitch of 150 and an offset of 250, that is the second.
        const auto it = std::upper_bound(m_rowY.begin(), m_rowY.end(), offset - m_pitch);
        first = static_cast<int>(it - m_rowY.begin());
    }
    const int poolSize = builtRows();
    first = std::clamp(first, 0, std::max(0, shownCount() - 1));
    const int last = std::min(first + poolSize, shownCount()); // exclusive
    std::vector<bool> covered(static_cast<std::size_t>(last - first), false);
    std::vector<Built*> free;
    for (Built& built : m_rows) {
        if (built.position >= first && built.position < last)
            covered[static_cast<std::size_t>(built.position - first)] = true;
        else
            free.push_back(&built);
    }
    auto next = free.begin();
    for (int position = first; position < last; ++position) {
        if (covered[static_cast<std::size_t>(position - first)] || next == free.end())
            continue;
        fill(**next, position);
        ++next;
    }
    for (; next != free.end(); ++next) {
        // A row with no data stays hidden inside the list's area, so it never adds to the list's height.
        (*next)->position = -1;
        (*next)->item->setVisible(false);
        (*next)->item->setY(first);
    }
    placeHeaders(offset);
}

// Header items are made on demand and handed out in order of the headers in view, so when the top
// header leaves, each item moves on to the next one.
void RecycledList::placeHeaders(double offset)
{
    if (m_headers.empty())
        return;
    const double end = offset + std::max(m_viewport, 1.0);
    auto it = std::upper_bound(m_headers.begin(), m_headers.end(), offset - headerHeight,
        [](double y, const Header& header) { return y < header.y; });
    std::size_t used = 0;
    for (; it != m_headers.end() && it->y < end; ++it, ++used) {
        if (used == m_headerItems.size()) {
            m_headerItems.push_back(groupItemMake(m_core, m_container));
            m_headerShown.push_back(-1);
        }
        QQuickItem* item = m_headerItems[used];
        const int header = static_cast<int>(it - m_headers.begin());
        if (!item || m_headerShown[used] == header)
            continue;
        m_headerShown[used] = header;
        item->setY(it->y);
        item->setVisible(true);
        groupSet(item, it->label);
    }
    for (; used < m_headerItems.size(); ++used) {
        // Without this reset, a header returning to the same item would be taken as already shown
        // and stay hidden.
        m_headerShown[used] = -1;
        if (m_headerItems[used])
            m_headerItems[used]->setVisible(false);
    }
}

// Does nothing for a row that is not built; its data is read afresh when it is next filled.
void RecycledList::refresh(int index)
{
    for (Built& built : m_rows)
        if (built.position >= 0 && m_shown[static_cast<std::size_t>(built.position)] == index)
            listSet(m_core, built.item, m_description.row(index));
}

void RecycledList::refreshAll()
{
    for (Built& built : m_rows)
        if (built.position >= 0)
            listSet(m_core, built.item, m_description.row(m_shown[static_cast<std::size_t>(built.position)]));
}

void recycledListControlChanged(Core& core, QQuickItem* row)
{
    const auto& list = core.lists.recycledList;
    if (list && row && list->ownsRow(row))
        list->refreshAll();
}
