#include "screens/products/product_catalogue.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

constexpr QChar betweenNameAndCode(0x1f);
constexpr QChar afterProduct(0x1e);

} // namespace

ProductCatalogue::ProductCatalogue(pugi::xml_node answerRoot)
{
    const pugi::xml_node list = answerRoot.child("ps");
    for (pugi::xml_node p = list.child("p"); p; p = p.next_sibling("p"))
        products_.push_back(p);
}

void ProductCatalogue::makeSearchTexts() const
{
    if (!searchStarts_.empty() || products_.empty())
        return;
    // UTF-8 never takes more UTF-16 units than it has bytes, so the bytes bound the buffer.
    qsizetype bound = 0;
    for (pugi::xml_node p : products_)
        bound += qsizetype(std::strlen(p.child_value()) + std::strlen(p.attribute("c").value())) + 2;
    searchBuffer_.resize(bound);
    QChar* out = searchBuffer_.data();
    searchStarts_.reserve(products_.size() + 1);
    QStringDecoder decoder(QStringDecoder::Utf8);
    // A separator that came from the server would move every later product's text: it becomes a space.
    const auto append = [&decoder](QChar* out, const char* text) {
        QChar* end = decoder.appendToBuffer(out, QByteArrayView(text));
        std::replace_if(
            out, end, [](QChar c) { return c == betweenNameAndCode || c == afterProduct; }, QChar(u' '));
        return end;
    };
    for (pugi::xml_node p : products_) {
        out = append(out, p.child_value());
        *out++ = betweenNameAndCode;
        out = append(out, p.attribute("c").value());
        *out++ = afterProduct;
    }
    searchBuffer_.truncate(out - searchBuffer_.constData());
    // Lower-casing may change a text's length, so the starts are found after it.
    searchBuffer_ = std::move(searchBuffer_).toLower();
    searchStarts_.push_back(0);
    for (qsizetype at = searchBuffer_.indexOf(afterProduct); at >= 0; at = searchBuffer_.indexOf(afterProduct, at + 1))
        searchStarts_.push_back(at + 1);
}

QStringView ProductCatalogue::searchText(int index) const
{
    makeSearchTexts();
    const auto at = static_cast<std::size_t>(index);
    const qsizetype start = searchStarts_.at(at);
    return QStringView(searchBuffer_).mid(start, searchStarts_.at(at + 1) - start - 1);
}

std::vector<int> ProductCatalogue::matching(const QString& query) const
{
    std::vector<int> shown;
    const QString lowered = query.toLower();
    if (lowered.isEmpty()) {
        shown.resize(products_.size());
        std::iota(shown.begin(), shown.end(), 0);
        return shown;
    }
    makeSearchTexts();
    for (qsizetype from = 0;;) {
        const qsizetype at = searchBuffer_.indexOf(lowered, from);
        if (at < 0)
            break;
        // The product whose text holds the match; the search goes on after it, so each product comes once.
        const auto next = std::upper_bound(searchStarts_.begin(), searchStarts_.end(), at);
        const auto index = static_cast<int>(next - searchStarts_.begin()) - 1;
        if (at + lowered.size() < *next)
            shown.push_back(index);
        from = *next;
        if (from >= searchBuffer_.size())
            break;
    }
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
