// The pool of built rows of the shown searchable list, laid over its filtered data rows as the list scrolls.
#pragma once

#include "ui/lists/searchable_list.h"

#include <QPointer>
#include <QQuickItem>
#include <vector>

struct Core;

class RecycledList {
public:
    RecycledList(Core& core, QQuickItem* container, ListDescription description);

    // Applies a search text: recomputes the shown rows and their places; the pool is rebuilt by the caller.
    void filter(const QString& query);
    // Builds the pool for a viewport of this height and fills it for the list's current offset.
    void buildPool(double viewportHeight);
    // Refills the pool for a scroll offset (how far the list is scrolled up, in design pixels).
    void layout(double offset);
    void refresh(int index);
    // The rows filled since the last report: forgotten at the start of a fresh gesture, reported when one ends.
    void forgetFilled() { m_filled.clear(); }
    void reportFilled();
    void reportBuilt();
    void refreshAll();

    const ListDescription& description() const { return m_description; }
    int shownCount() const { return static_cast<int>(m_shown.size()); }
    int indexAt(int position) const { return m_shown.at(static_cast<std::size_t>(position)); }
    int builtRows() const { return static_cast<int>(m_rows.size()); }
    double contentHeight() const { return m_contentHeight; }
    double rowY(int index) const;
    QQuickItem* rowItem(int index) const;
    bool ownsRow(const QQuickItem* row) const;
    bool tooLarge() const { return m_tooLarge; }
    QQuickItem* container() const { return m_container; }

private:
    struct Built {
        QPointer<QQuickItem> item;
        int position = -1; // shown position it displays, -1 when free
    };
    struct Header {
        double y;
        QString label;
        int position; // the shown row it stands above
    };
    void fill(Built& built, int position);
    void placeHeaders(double offset);

    Core& m_core;
    QPointer<QQuickItem> m_container;
    ListDescription m_description;
    int m_pitch = 0;
    std::vector<int> m_shown; // data indexes after the filter
    std::vector<double> m_rowY; // content y of each shown row (only kept when there are headers)
    std::vector<Header> m_headers;
    std::vector<Built> m_rows;
    std::vector<QPointer<QQuickItem>> m_headerItems;
    std::vector<int> m_headerShown; // which header each header item shows, -1 for none
    double m_contentHeight = 0;
    double m_viewport = 0;
    double m_offset = 0;
    bool m_tooLarge = false;
    std::vector<int> m_filled;
};

// After a row's checkbox or radio button changed: a recycled list shows every row's state from its data again.
void recycledListControlChanged(Core& core, QQuickItem* row);
