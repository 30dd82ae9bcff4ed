// The searchable recycled list over 50,000 rows: building it, one frame of scrolling (also over 500 rows, to show
// that a frame costs the same whatever the length), and a case-blind search.
#include "core/core.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/tween.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/searchable_list.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int rowCount = 50'000;

// One offscreen stage with a list container under a bar, as a list screen has it.
struct ListStage {
    Clock clock{Clock::Mode::Virtual};
    Tweens tweens{clock};
    Symbols symbols;
    QQuickWindow window;
    Platform platform;
    std::unique_ptr<Core> core;
    QStringList names;

    ListStage()
    {
        window.resize(1080, 1920);
        auto* stage = new Stage(window.contentItem());
        stage->setSize({1080, 1920});
        platform.clock = &clock;
        platform.tweens = &tweens;
        platform.stage = stage;
        platform.symbols = &symbols;
        core = std::make_unique<Core>(platform, nullptr);
        stageCalculateUiRatio(*core);
        QQuickItem* content = makeContainer(stage, "content");
        content->setSize({1080, 1920});
        core->navigation.currentScreenSubContainer = content;
        QQuickItem* list = makeContainer(content, "list");
        list->setY(150);
        core->navigation.currentScrollContainer = list;
        names.reserve(rowCount);
        for (int i = 0; i < rowCount; ++i)
            names << QStringLiteral("Продукт %1 Ябълков сок").arg(i);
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
    static int argc = 1;
    static char name[] = "corvane_bench";
    static char* argv[] = {name, nullptr};
    static const bool environment = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        return true;
    }();
    (void)environment;
    // Other benchmarks may have made the one application already.
    static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
    // Kept to the end of the process: its items must not outlive the application object at exit.
    static ListStage& stage = *new ListStage;
    return stage;
}

void BM_List50kBuild(benchmark::State& state)
{
    ListStage& stage = listStage();
    for (auto _ : state) {
        searchableListBuild(*stage.core, stage.description());
        benchmark::DoNotOptimize(searchableListBuiltRows(*stage.core));
        state.PauseTiming();
        scrollRemove(*stage.core, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_List50kBuild)->Unit(benchmark::kMillisecond);

// One frame of a fast throw: the list moves 90 design pixels and the rows that came into view are refilled. Besides
// the mean, the 99th percentile of the frames is reported, since one slow frame is what the eye sees.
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
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty())
        state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    scrollRemove(*stage.core, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ListScrollFrame)->Arg(500)->Arg(rowCount)->Unit(benchmark::kMicrosecond);

void BM_List50kSearch(benchmark::State& state)
{
    ListStage& stage = listStage();
    searchableListBuild(*stage.core, stage.description());
    for (auto _ : state) {
        searchableListFilter(*stage.core, QStringLiteral("ЯБЪЛКОВ СОК 4"));
        benchmark::DoNotOptimize(searchableListShownCount(*stage.core));
    }
    scrollRemove(*stage.core, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_List50kSearch)->Unit(benchmark::kMillisecond);

} // namespace
