/*
 * Times a barcode scan into a generated 500-line order, built once before the loop, with the same
 * picks document used for every pass.
 */
#include "documents/picking/warehouse_picking.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A scan on a 500-line warehouse order whose matching line is the last one.
void BM_ScanInto500LineOrder(benchmark::State& state)
{
    std::string xml = "<lines>";
    for (int i = 0; i < 500; ++i) {
        xml += "<l i=\"L" + std::to_string(i) + "\"><p i=\"P" + std::to_string(i) + "\"><bc><c ratioBase=\"1\">"
            + std::to_string(1000000 + i) + "</c></bc></p><neq>1000000</neq></l>";
    }
    xml += "</lines>";
    pugi::xml_document order;
    order.load_string(xml.c_str());
    pugi::xml_document picksXml;
    PickingDocument picks(picksXml);
    for (auto _ : state)
        benchmark::DoNotOptimize(scanIntoOrder(picks, "W", order.child("lines"), "1000499"));
}
BENCHMARK(BM_ScanInto500LineOrder)->Unit(benchmark::kMicrosecond);

} // namespace
