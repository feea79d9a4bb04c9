#pragma once
// The loop of every window-opening benchmark: each round opens a window as the program does (loads
// it: controls, captions, data files, Form_Load; and shows it) and unloads it again, its deferred
// deletion run, so that every round loads the window afresh.
#include <benchmark/benchmark.h>

#include <QString>
#include <functional>

#include "common/registry.h"
#include "support/test_run.h"

namespace kvt::bench {

struct OpenRound {
    // How a round opens the window (a request, as the menu or a Print button makes it);
    // ShowWindow(name) when empty.
    std::function<void()> open;
    // Whether the clock runs while the unloaded window is deleted (test::Settle).
    bool timesDeletion = true;
};

// Opens and unloads the window `name` once a round; the caller's test::TestRun holds the data
// folder and shared state the window opens with.
inline void OpenAndUnload(benchmark::State& state, const QString& name, const OpenRound& round = {}) {
    for (auto _ : state) {
        if (round.open)
            round.open();
        else
            benchmark::DoNotOptimize(ShowWindow(name));
        benchmark::DoNotOptimize(WindowRegistry::instance().find(name));
        UnloadWindow(name);
        if (round.timesDeletion) {
            test::Settle();
        } else {
            state.PauseTiming();
            test::Settle();
            state.ResumeTiming();
        }
    }
}

}  // namespace kvt::bench
