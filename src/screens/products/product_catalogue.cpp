#include "screens/products/product_catalogue.h"

ProductCatalogue::ProductCatalogue(pugi::xml_node answerRoot)
{
    const pugi::xml_node list = answerRoot.child("ps");
    for (pugi::xml_node p = list.child("p"); p; p = p.next_sibling("p"))
        products_.push_back(p);
    searchTexts_.reserve(products_.size());
    for (pugi::xml_node p : products_) {
        QString text = QString::fromUtf8(p.child_value());
        text += QChar(0x1f);
        text += QString::fromUtf8(p.attribute("c").value());
        searchTexts_.push_back(text.toLower());
    }
}

std::vector<int> ProductCatalogue::matching(const QString& query) const
{
    std::vector<int> shown;
    const QString lowered = query.toLower();
    shown.reserve(lowered.isEmpty() ? products_.size() : products_.size() / 8);
    for (int i = 0; i < count(); ++i)
        if (lowered.isEmpty() || searchTexts_[static_cast<std::size_t>(i)].contains(lowered))
            shown.push_back(i);
    return shown;
}

QString productName(pugi::xml_node product)
{
    return QString::fromUtf8(product.child_value());
}

QString productCode(pugi::xml_node product)
{
    return QString::fromUtf8(product.attribute("c").value());
}

QString productIdOf(pugi::xml_node product)
{
    return QString::fromUtf8(product.attribute("i").value());
}
