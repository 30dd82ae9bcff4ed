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
    // The product's line in a lot, or none.
    pugi::xml_node lineInLot(const QString& productId, const QString& lot) const;
    // Of the product's lines, the one to act on when only the product is named: the line in the first of the
    // preferred lots that has one (the tapped line's lot, then the order's lot mode), else the first line.
    pugi::xml_node preferredLine(const QString& productId, const QStringList& preferredLots) const;
    qsizetype productCount() const { return lines_.size(); }

private:
    QHash<QString, QList<pugi::xml_node>> lines_;
};

// Of the given lines, the one in the first preferred lot that has one, else the first; none when empty.
pugi::xml_node preferredOf(const QList<pugi::xml_node>& lines, const QStringList& preferredLots);
