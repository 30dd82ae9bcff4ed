// The searchable recycled list over 50,000 rows: building it, one frame of scrolling (also over 500 rows, to show
// that a frame costs the same whatever the length), and a case-blind search.
#include "bench_stage.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/searchable_list.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

constexpr int rowCount = 50'000;

// One offscreen stage with a list container under a bar, as a list screen has it.
struct ListStage : BenchStage {
    QStringList names;
    QQuickItem* content = nullptr;

    ListStage()
    {
        content = makeContainer(stage, "content");
        content->setSize({1080, 1920});
        core->navigation.currentScreenSubContainer = content;
        containerMake();
        names.reserve(rowCount);
        for (int i = 0; i < rowCount; ++i)
            names << QStringLiteral("Продукт %1 Ябълков сок").arg(i);
    }

    void containerMake()
    {
        QQuickItem* list = makeContainer(content, "list");
        list->setY(150);
        core->navigation.currentScrollContainer = list;
    }

    // Drops the list as a change of screen does, container and all, so that the next list is built in a new one as
    // the next screen's is: a container left where a scroll took it would measure the next viewport from there.
    void listDrop()
    {
        scrollRemove(*core, true);
        removeItem(core->navigation.currentScrollContainer);
        containerMake();
        benchDeferredWorkRun();
    }

    ListDescription description(int count = rowCount)
    {
        return {.type = RowType::LabelSubLabel,
            .count = count,
            .row =
                [this](int i) {
                    return RowDescription{.type = RowType::LabelSubLabel,
                        .label = Markup::plain(names[i]),
                        .subLabel = Markup::plain(QStringLiteral("Код: %1").arg(i)),
                        .onTap = [] {},
                        .rightIcons = {RowIcon{QStringLiteral("next"), [] {}}}};
                },
            .searchText = [this](int i) { return names[i]; }};
    }
};

ListStage& listStage()
{
    return benchStage<ListStage>();
}

void BM_List50kBuild(benchmark::State& state)
{
    ListStage& stage = listStage();
    for (auto _ : state) {
        searchableListBuild(*stage.core, stage.description());
        benchmark::DoNotOptimize(searchableListBuiltRows(*stage.core));
        state.PauseTiming();
        stage.listDrop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_List50kBuild)->Unit(benchmark::kMillisecond);

// One frame of a fast throw: the list moves 90 design pixels, the rows that came into view are refilled and what the
// frame dropped is deleted, as the event loop does after it. Besides the mean, the 99th percentile of the frames is
// reported, since one slow frame is what the eye sees.
void BM_ListScrollFrame(benchmark::State& state)
{
    ListStage& stage = listStage();
    searchableListBuild(*stage.core, stage.description(int(state.range(0))));
    double y = scrollTop(*stage.core);
    std::vector<double> frames;
    frames.reserve(1 << 20);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        y -= 90;
        if (y < scrollBottom(*stage.core))
            y = scrollTop(*stage.core);
        scrollTo(*stage.core, y);
        benchDeferredWorkRun();
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty())
        state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    stage.listDrop();
}
BENCHMARK(BM_ListScrollFrame)->Arg(500)->Arg(rowCount)->Unit(benchmark::kMicrosecond);

void BM_List50kSearch(benchmark::State& state)
{
    ListStage& stage = listStage();
    searchableListBuild(*stage.core, stage.description());
    for (auto _ : state) {
        searchableListFilter(*stage.core, QStringLiteral("ЯБЪЛКОВ СОК 4"));
        benchDeferredWorkRun();
        benchmark::DoNotOptimize(searchableListShownCount(*stage.core));
    }
    stage.listDrop();
}
BENCHMARK(BM_List50kSearch)->Unit(benchmark::kMillisecond);

} // namespace
