// Order entry's data work behind its screens: the pickers over 5,000 clients and the open order of 500 lines.
#include "core/state/documents.h"
#include "documents/order_amounts.h"
#include "documents/payment_methods.h"
#include "screens/order/open_order_document.h"
#include "screens/order/visit_today.h"

#include <QDate>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <pugixml.hpp>
#include <string>

namespace {

constexpr int clients = 5'000;
constexpr int orderLines = 500;

// Built on the first call and never freed, so the nodes taken from it stay valid to the end of the
// process. The benchmark calls this before its loop, which keeps the generation out of the figure.
const pugi::xml_document& loginData()
{
    static const pugi::xml_document* document = [] {
        auto* doc = new pugi::xml_document;
        std::string xml = "<data><cls>";
        // Cyrillic letters take two bytes each in UTF-8, hence the room: snprintf would cut a
        // longer client short and leave broken XML.
        char buffer[600];
        // Cyrillic and Latin, capital and small first letters are mixed, so the name sort meets
        // them all.
        static const char* names[] = {"Магазин Зора", "аптека Здраве", "Ъгъла", "Smart Fresh", "Бакалия При Вуте"};
        for (int i = 0; i < clients; ++i) {
            // Every third client has company 2 and the rest an empty one. Client 5, for example,
            // gets ci 2 and two objects, O5-1 with wd 5 and O5-2 with wd 6.
            std::snprintf(buffer, sizeof buffer,
                "<c i='C%d' ci='%s' rn='%d'><n>%s %d</n><os>"
                "<o i='O%d-1' ci='' wd='%d' ew='true' ow='false'><n>Обект %d - София</n><a>ул. Шипка %d</a></o>"
                "<o i='O%d-2' ci='' wd='%d' ew='false' ow='true'><n>обект %d - Варна</n><a>бул. България %d</a></o>"
                "</os></c>",
                i, i % 3 == 2 ? "2" : "", 200000 + i, names[i % 5], i, i, i % 7, i, i, i, (i + 1) % 7, i, i);
            xml += buffer;
        }
        xml += "</cls></data>";
        // load_buffer parses a copy of the text, so the string may go when the lambda returns.
        doc->load_buffer(xml.data(), xml.size());
        return doc;
    }();
    return *document;
}

// What both pickers work out before their first rows: the company's clients and objects, who is due today, and
// the objects in name order.
void BM_ClientAndObjectPickersReady(benchmark::State& state)
{
    const pugi::xml_node list = loginData().child("data").child("cls");
    const QString company = QStringLiteral("1");
    // A fixed day, so that the clients due do not change with the date of the run.
    const QDate today(2026, 12, 30);
    for (auto _ : state) {
        std::vector<pugi::xml_node> companyClients;
        for (pugi::xml_node client : list.children("c"))
            if (belongsToCompany(client, company))
                companyClients.push_back(client);
        const std::vector<pugi::xml_node> due = clientsDueToday(companyClients, company, today, false);
        std::vector<pugi::xml_node> objects;
        for (pugi::xml_node client : companyClients) {
            const std::vector<pugi::xml_node> own = companyObjectsOf(client, company);
            // Only node handles are gathered and sorted; the XML behind them is neither copied nor
            // moved.
            objects.insert(objects.end(), own.begin(), own.end());
        }
        sortByName(objects);
        // The sum means nothing in itself; it makes both results count as used, so the compiler
        // cannot drop the work.
        benchmark::DoNotOptimize(due.size() + objects.size());
    }
}
BENCHMARK(BM_ClientAndObjectPickersReady)->Unit(benchmark::kMillisecond);

// The amounts of 500 lines as their rows show them, and the document's totals.
void BM_OpenOrderLinesAndTotals(benchmark::State& state)
{
    pugi::xml_document items = itemsTemplate();
    pugi::xml_node lines = items.child("data").child("ps");
    char buffer[32];
    for (int i = 0; i < orderLines; ++i) {
        pugi::xml_node line = lines.append_child("p");
        std::snprintf(buffer, sizeof buffer, "P%d", i);
        // pugixml copies the text into the document, so one buffer serves all the lines.
        line.append_attribute("i") = buffer;
        line.append_attribute("q") = "3";
        line.append_attribute("dq") = "3";
        line.append_attribute("sp") = "12";
        line.append_attribute("p") = "10.5";
        line.append_attribute("d") = i % 50 ? "9.45" : "null";
        line.append_attribute("sd") = "5";
        line.append_attribute("mu") = "m1";
    }
    for (auto _ : state) {
        double shown = 0;
        for (pugi::xml_node line : lines.children("p"))
            shown += openOrderLineAmounts(line, {}, QStringLiteral("бр")).price;
        const LinesSubTotal sum = documentLinesSubTotal(items, {}, true);
        const OrderTotals totals = calculateOrderTotalAmount(sum.amount, documentGrossTotal(sum.amount, {}, 0));
        benchmark::DoNotOptimize(shown + totals.total);
    }
}
BENCHMARK(BM_OpenOrderLinesAndTotals)->Unit(benchmark::kMillisecond);

} // namespace
