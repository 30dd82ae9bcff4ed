// Document rules over a large open order: the totals the order screen shows and the look-up of a row's lines.
#include "core/state/documents.h"
#include "documents/line_index.h"
#include "documents/order_amounts.h"
#include "documents/quantity_stepper.h"
#include "server/settings_store.h"
#include "server/xml_text.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <pugixml.hpp>

namespace {

constexpr int orderLines = 500;

// Texts by printf, which GCC 12 does not misjudge as it does short std::string sums.
QByteArray text(const char* format, int value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return QByteArray(buffer);
}

// A priced order of 500 product lines, every fifth in a second lot, with a few bonus and package lines.
void fillOrder(pugi::xml_document& items)
{
    items.reset(itemsTemplate());
    pugi::xml_node data = items.child("data");
    pugi::xml_node products = data.child("ps");
    for (int i = 0; i < orderLines; ++i) {
        pugi::xml_node line = products.append_child("p");
        // Every fifth line is a second lot of the line before it.
        const int product = i % 5 == 4 ? i - 1 : i;
        const QByteArray price = text("%d", 1 + i % 97) + text(".%02d", i % 100);
        line.append_attribute("i").set_value(text("P%d", product).constData());
        line.append_attribute("c").set_value(text("CP%d", product).constData());
        line.append_attribute("aq").set_value("12");
        line.append_attribute("q").set_value(text("%d", 1 + i % 7).constData());
        line.append_attribute("dq").set_value(text("%d", 1 + i % 7).constData());
        line.append_attribute("sp").set_value(i % 3 == 0 ? "150" : "0");
        line.append_attribute("p").set_value(price.constData());
        line.append_attribute("d").set_value(price.constData());
        line.append_attribute("sd").set_value(i % 4 == 0 ? "2.5" : "0");
        line.append_attribute("t").set_value("0");
        line.append_attribute("l").set_value(i % 5 == 4 ? "one" : "auto");
        line.append_attribute("mu").set_value("PCS");
        line.append_attribute("dmu").set_value("PCS");
        line.append_child("ccs").append_child("dg").text().set("A");
        line.text().set("Product name of a realistic length");
    }
    for (int i = 0; i < 10; ++i) {
        pugi::xml_node bonus = data.child("bps").append_child("bp");
        bonus.append_attribute("i").set_value(text("B%d", i).constData());
        bonus.append_attribute("q").set_value("1");
        bonus.append_attribute("p").set_value("3");
        bonus.append_attribute("d").set_value("3");
        bonus.append_attribute("sp").set_value("0");
        bonus.append_attribute("sd").set_value("0");
        pugi::xml_node package = data.child("pps").append_child("pp");
        package.append_attribute("i").set_value(text("K%d", i).constData());
        package.append_attribute("t").set_value("25.5");
    }
}

void OrderTotalsOf500Lines(benchmark::State& state)
{
    pugi::xml_document items;
    fillOrder(items);
    const PricingSwitches switches{};
    for (auto _ : state) {
        const LinesSubTotal lines = documentLinesSubTotal(items, switches, true);
        const OrderTotals totals
            = calculateOrderTotalAmount(lines.amount, documentGrossTotal(lines.amount, QStringLiteral("-"), 12.5));
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(OrderTotalsOf500Lines)->Unit(benchmark::kMicrosecond);

void LineIndexOf500Lines(benchmark::State& state)
{
    pugi::xml_document items;
    fillOrder(items);
    for (auto _ : state) {
        const ProductLineIndex index(DocumentItemsView(items).productLines());
        benchmark::DoNotOptimize(index.productCount());
    }
}
BENCHMARK(LineIndexOf500Lines)->Unit(benchmark::kMicrosecond);

// What a list of 500 product rows asks of the open order: each row's quantity already in it, by id.
void AddedQuantityFor500Rows(benchmark::State& state)
{
    pugi::xml_document items;
    fillOrder(items);
    const ProductLineIndex index(DocumentItemsView(items).productLines());
    QList<QString> ids;
    for (int i = 0; i < orderLines; ++i)
        ids.append(QStringLiteral("P%1").arg(i));
    for (auto _ : state) {
        double shown = 0;
        for (const QString& id : ids) {
            if (const std::optional<AddedQuantity> added = addedQuantity(index, id))
                shown += added->total;
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(AddedQuantityFor500Rows)->Unit(benchmark::kMicrosecond);

// The product in the middle of the 500-line order, on the automatic lot, as the stepper benchmarks tap it.
SteppedProduct middleProduct()
{
    return {.productId = QStringLiteral("P250"),
        .code = QStringLiteral("CP250"),
        .name = QStringLiteral("Tea"),
        .unit = QStringLiteral("PCS"),
        .lot = QStringLiteral("auto")};
}

// One stepper release on a 500-line order: find the lot's line, replace it in place.
void StepperWriteOn500Lines(benchmark::State& state)
{
    DocumentsState documents;
    fillOrder(documents.basket.items);
    const SteppedProduct product = middleProduct();
    int steps = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stepperWriteLine(openDocument(documents, OrderType::Basket), product, steps));
        steps = -steps;
    }
}
BENCHMARK(StepperWriteOn500Lines)->Unit(benchmark::kMicrosecond);

// The same release as the agent's tap ends it: the line written, then the whole document saved to the store file.
void StepperTapSavedOn500Lines(benchmark::State& state)
{
    QTemporaryDir dir;
    KeyValueStore store(QDir(dir.path()).filePath(QStringLiteral("corvane.settings")));
    DocumentsState documents;
    fillOrder(documents.basket.items);
    const SteppedProduct product = middleProduct();
    int steps = 1;
    for (auto _ : state) {
        stepperWriteLine(openDocument(documents, OrderType::Basket), product, steps);
        store.setValue(QStringLiteral("basket_items_demo"), xmlText(documents.basket.items));
        benchmark::DoNotOptimize(store.flush());
        steps = -steps;
    }
}
BENCHMARK(StepperTapSavedOn500Lines)->Unit(benchmark::kMillisecond);

} // namespace
