// The product lines of a document by product id, built once so that list rows and price fills never scan.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class ProductLineIndex {
public:
    // Indexes the p elements of the given ps node, in document order.
    explicit ProductLineIndex(pugi::xml_node productLines);

    // The product's lines in document order; empty when it has none.
    const QList<pugi::xml_node>& linesOf(const QString& productId) const;
    qsizetype productCount() const { return lines_.size(); }

private:
    QHash<QString, QList<pugi::xml_node>> lines_;
};

// Of several lines of one product, the one to act on when only the product is named: the line in the first of
// the preferred lots that has one (the tapped line's lot, then the order's lot mode), else the first; none when
// there are none.
pugi::xml_node preferredOf(const QList<pugi::xml_node>& lines, const QStringList& preferredLots);
