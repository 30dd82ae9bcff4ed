// The products of one list answer, and the search over their names and codes.
#pragma once

#include <QString>
#include <QStringView>
#include <pugixml.hpp>
#include <vector>

class ProductCatalogue {
public:
    // The p children of the answer's ps, in the order the server sent them; the list never sorts them.
    explicit ProductCatalogue(pugi::xml_node answerRoot);

    int count() const { return static_cast<int>(products_.size()); }
    pugi::xml_node product(int index) const { return products_.at(static_cast<std::size_t>(index)); }
    // Name and code, lower-cased, with a separator no typed text holds, so a match never spans the two.
    QStringView searchText(int index) const;
    // The indexes whose name or code holds the query, case-blind, anywhere; an empty query keeps every product.
    std::vector<int> matching(const QString& query) const;

private:
    // Made at the first search, not when the list is shown: most lists are only scrolled.
    void makeSearchTexts() const;

    std::vector<pugi::xml_node> products_;
    // Every product's search text one after the other in one buffer, each ended by a second separator, so that a
    // search is one pass over the buffer and a match never runs from one product into the next.
    mutable QString searchBuffer_;
    mutable std::vector<qsizetype> searchStarts_; // where each product's text begins, and the buffer's end
};

// The name (the element's text), the code (`c`) and the id (`i`) of a product element.
QString productName(pugi::xml_node product);
QString productCode(pugi::xml_node product);
QString productIdOf(pugi::xml_node product);
