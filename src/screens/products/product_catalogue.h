// The products of one list answer, with the texts a search matches made once when the list is built.
#pragma once

#include <QString>
#include <pugixml.hpp>
#include <vector>

class ProductCatalogue {
public:
    // The p children of the answer's ps, in the order the server sent them; the list never sorts them.
    explicit ProductCatalogue(pugi::xml_node answerRoot);

    int count() const { return static_cast<int>(products_.size()); }
    pugi::xml_node product(int index) const { return products_.at(static_cast<std::size_t>(index)); }
    // Name and code, lower-cased, with a separator no typed text holds, so a match never spans the two.
    const QString& searchText(int index) const { return searchTexts_.at(static_cast<std::size_t>(index)); }
    // The indexes whose name or code holds the query, case-blind, anywhere; an empty query keeps every product.
    std::vector<int> matching(const QString& query) const;

private:
    std::vector<pugi::xml_node> products_;
    std::vector<QString> searchTexts_;
};

// The name (the element's text), the code (`c`) and the id (`i`) of a product element.
QString productName(pugi::xml_node product);
QString productCode(pugi::xml_node product);
QString productIdOf(pugi::xml_node product);
