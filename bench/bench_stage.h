// The one offscreen application and the drawn stage over which the benchmarks that build screens run.
#pragma once

#include "core/core.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/tween.h"

#include <QQuickWindow>
#include <memory>

// A phone-sized window with a stage and a fresh Core on a virtual clock, its ui ratio worked out.
struct BenchStage {
    Clock clock{Clock::Mode::Virtual};
    Tweens tweens{clock};
    Symbols symbols;
    QQuickWindow window;
    Platform platform;
    Stage* stage = nullptr;
    std::unique_ptr<Core> core;

    BenchStage();
};

// Makes the offscreen application on the first call; every benchmark shares it.
void benchApplicationEnsure();

// Runs what the event loop runs once a handler has returned: the deletions the handler deferred. A benchmark's loop
// turns no event loop, so without this every item it drops would stay until the next benchmark.
void benchDeferredWorkRun();

// The one stage of kind T, made on first use. It is kept to the end of the process: its items must not outlive the
// application object at exit.
template <typename T> T& benchStage()
{
    benchApplicationEnsure();
    static T& stage = *new T;
    return stage;
}
