/*
 * Sets up the shared offscreen Qt application, and a Core over a window and virtual clock, for the
 * benchmarks that build screens.
 */
#include "bench_stage.h"

#include "ui/lists/scrolling.h"

#include <QCoreApplication>
#include <QGuiApplication>

BenchStage::BenchStage()
{
    window.resize(1080, 1920);
    stage = new Stage(window.contentItem());
    stage->setSize({1080, 1920});
    platform.clock = &clock;
    platform.tweens = &tweens;
    platform.stage = stage;
    platform.symbols = &symbols;
    core = std::make_unique<Core>(platform, nullptr);
    stageCalculateUiRatio(*core);
}

void benchApplicationEnsure()
{
    // QGuiApplication refers to argc and argv for its whole life, so they are static.
    static int argc = 1;
    static char name[] = "corvane_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    new QGuiApplication(argc, argv);
}

void benchDeferredWorkRun()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
