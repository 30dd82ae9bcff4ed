// The open order screen over an order of 500 lines: its whole row list built, and, for comparison, what building
// a row for every line costs.
#include "bench_stage.h"
#include "documents/order_line.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/open_order_rows.h"
#include "screens/order/open_order_screen.h"
#include "screens/order/order_area.h"
#include "server/login_data.h"
#include "ui/display_layers.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int orderLines = 500;

// The ids here are the ones the stage below sets: company 1, store 10, client c1 with object o1,
// document type dt1, payment method pm1 and unit m1.
constexpr const char* loginXml = R"(<data><cos><c i="1">Алфа</c></cos><ss><s i="10" ci="1">Склад Център</s></ss>
  <mus><mu i="m1">бр</mu></mus><pms><pm i="pm1" ci="1">В брой</pm></pms><dts><dt i="dt1" ci="1">Фактура</dt></dts>
  <cls><c i="c1" ci="1"><n>Яница ООД</n><os><o i="o1" ci="1"><n>Магазин Ямбол</n></o></os></c></cls></data>)";

// Once constructed, the stage has an order of 500 lines in the basket and the change to the open
// order screen behind it.
struct OrderStage : BenchStage {
    OrderStage()
    {
        orderAreaRegister(core->navigation.screensList);
        displayLayersBuild(*core);
        core->dataControls[Operation::Login].result.load_string(loginXml);
        loginDataIndex(*core);
        core->user.company = QStringLiteral("1");
        core->user.store = QStringLiteral("10");
        OrderDocument& order = core->documents.basket;
        order.client = QStringLiteral("c1");
        order.clientObject = QStringLiteral("o1");
        order.documentType = QStringLiteral("dt1");
        order.paymentMethod = QStringLiteral("pm1");
        // A pugixml node is a handle into its document, so the lines appended below land in the
        // basket itself.
        pugi::xml_node lines = DocumentItemsView(order.items).productLines();
        for (int i = 0; i < orderLines; ++i) {
            OrderLineRecord record;
            record.productId = QStringLiteral("P%1").arg(i);
            record.code = QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0'));
            record.freeQuantity = QStringLiteral("12");
            record.quantity = 3;
            record.defaultQuantity = 3;
            record.standardPrice = 12;
            record.listPrice = 10.5;
            // The amounts agree with each other: 10.5 less 5 percent is 9.975, and three of them
            // make 29.925.
            record.netPrice = 9.975;
            record.specificDiscount = 5;
            record.total = 29.925;
            record.store = QStringLiteral("10");
            record.unit = QStringLiteral("m1");
            record.defaultUnit = QStringLiteral("m1");
            record.name = QStringLiteral("Ябълков сок натурален 1 л, кашон %1").arg(i);
            writeOrderLine(lines.append_child("p"), record);
        }
        core->documents.orderType = OrderType::Basket;
        // The target and the direction of the change are passed through the navigation state, so
        // both are set before the call.
        core->navigation.nextScreen = Screen::OpenOrder;
        core->navigation.changeScreenType = ChangeType::Forward;
        changeScreen(*core);
        // A virtual clock moves only when told to, so what the screen change left waiting on it
        // runs here, outside the measured loops.
        clock.advance(2000);
    }
};

// The first call builds the stage, so each benchmark calls this before its loop and the set-up
// stays out of the figures. Both measure the same order.
OrderStage& orderStage()
{
    return benchStage<OrderStage>();
}

// Everything the screen builds once its waiting note goes: header rows, the lines in view, totals, the
// provision query and the scrolling.
void BM_OpenOrderScreen500Lines(benchmark::State& state)
{
    OrderStage& stage = orderStage();
    for (auto _ : state) {
        openOrderScreenListBuild(*stage.core);
        // Deferred deletions are run untimed after each pass; otherwise they would pile up over
        // the passes.
        state.PauseTiming();
        benchDeferredWorkRun();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOrderScreen500Lines)->Unit(benchmark::kMillisecond);

// For comparison: a built row for each of the 500 lines, as a list of fixed rows would need.
void BM_OpenOrderEveryLineARow(benchmark::State& state)
{
    OrderStage& stage = orderStage();
    Core& core = *stage.core;
    // The reference rows get a container of their own, so clearing them leaves the screen's list
    // alone.
    QQuickItem* list = makeContainer(core.navigation.currentScreenSubContainer, QStringLiteral("reference"));
    const pugi::xml_node lines = DocumentItemsView(core.documents.basket.items).productLines();
    for (auto _ : state) {
        for (pugi::xml_node line : lines.children("p"))
            listBuild(core, list, openOrderProductRow(core, line, Screen::OpenOrder, RowType::LabelThreeSubLabels));
        state.PauseTiming();
        listRemove(core, list);
        // The next pass fills the same container and has to begin from zero height again.
        list->setHeight(0);
        benchDeferredWorkRun();
        state.ResumeTiming();
    }
    // The stage lives on after this benchmark, so the container is taken out of the screen here.
    removeItem(list);
}
BENCHMARK(BM_OpenOrderEveryLineARow)->Unit(benchmark::kMillisecond);

} // namespace
