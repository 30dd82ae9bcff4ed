// Product lists over 50,000 products with a 500-line order open: from the answer's text to the rows on screen,
// and a search through them.
#include "core/state/documents.h"
#include "documents/line_index.h"
#include "documents/quantity_stepper.h"
#include "screens/products/product_catalogue.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <pugixml.hpp>
#include <string>

namespace {

constexpr int products = 50'000;
constexpr int orderLines = 500;
constexpr int rowsOnScreen = 12;

// The answer as the server sends it: names of a realistic length, Cyrillic and Latin.
const std::string& answerText()
{
    static const std::string text = [] {
        std::string xml = "<data><ps>";
        char buffer[200];
        for (int i = 0; i < products; ++i) {
            std::snprintf(buffer, sizeof buffer,
                "<p i='P%d' c='AB-%06d' mu='PCS' stdp='%d.%02d'>Минерална вода Bottle %d x 0.5 l</p>", i, i, i % 90,
                i % 100, i);
            xml += buffer;
        }
        return xml + "</ps></data>";
    }();
    return text;
}

void fillOrder(pugi::xml_document& items)
{
    items.reset(itemsTemplate());
    pugi::xml_node lines = items.child("data").child("ps");
    char buffer[32];
    for (int i = 0; i < orderLines; ++i) {
        pugi::xml_node line = lines.append_child("p");
        std::snprintf(buffer, sizeof buffer, "P%d", i * 97);
        line.append_attribute("i") = buffer;
        line.append_attribute("q") = "2";
        line.append_attribute("dq") = "2";
        line.append_attribute("mu") = "PCS";
        line.append_attribute("dmu") = "PCS";
    }
}

// From the arrival of the answer's text to the first screen of rows: parse, index, and the shown rows' texts.
void BM_ProductListReady(benchmark::State& state)
{
    pugi::xml_document order;
    fillOrder(order);
    for (auto _ : state) {
        pugi::xml_document answer;
        answer.load_buffer(answerText().data(), answerText().size());
        const ProductCatalogue catalogue(answer.child("data"));
        const ProductLineIndex lines(order.child("data").child("ps"));
        QString shown;
        for (int i = 0; i < rowsOnScreen; ++i) {
            const pugi::xml_node product = catalogue.product(i);
            shown += productName(product) + productCode(product);
            benchmark::DoNotOptimize(addedQuantity(lines, productIdOf(product)));
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ProductListReady)->Unit(benchmark::kMillisecond);

// The bare parse of the same answer, the floor the list's readiness is held against (within three times it).
void BM_ProductAnswerBareParse(benchmark::State& state)
{
    for (auto _ : state) {
        pugi::xml_document answer;
        benchmark::DoNotOptimize(answer.load_buffer(answerText().data(), answerText().size()));
    }
}
BENCHMARK(BM_ProductAnswerBareParse)->Unit(benchmark::kMillisecond);

// A search through the 50,000 products as the list runs it: the list of the kept answer is made anew and searched.
void BM_ProductSearch(benchmark::State& state)
{
    pugi::xml_document answer;
    answer.load_buffer(answerText().data(), answerText().size());
    const QString query = QStringLiteral("ВОДА bottle 4");
    for (auto _ : state) {
        const ProductCatalogue catalogue(answer.child("data"));
        benchmark::DoNotOptimize(catalogue.matching(query));
    }
}
BENCHMARK(BM_ProductSearch)->Unit(benchmark::kMillisecond);

} // namespace
