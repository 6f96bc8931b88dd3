#include <algorithm>
#include <vector>

#include "game/allocations.h"
#include "game/benchmarks.h"
#include "game/desk.h"
#include "game/figures.h"
#include "game/round.h"

namespace benchmarks {

void peakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const Stopwatch watch;
    const double bare = runBareLoop().peak_megabytes;
    Desk desk;
    const walkthrough::Player::Watcher watcher{.each_frame = [&] { desk.passFrame(); }};
    passMenus(desk.game(), watcher);
    // Each round's own peak. Another thread's passing use can land on the moment of a round's peak and lift
    // it by a megabyte or two, so a peak over eight rounds would stand above one over two by chance alone:
    // the last two rounds are set against the first two.
    double peak = peakMegabytes();
    std::vector<double> round_peaks;
    for (int round = 1; round <= 10; ++round) {
      restartPeak();
      playRound(desk.game(), watcher);
      round_peaks.push_back(peakMegabytes());
      peak = std::max(peak, round_peaks.back());
    }
    const double first_two = std::max(round_peaks[0], round_peaks[1]);
    const double last_two = std::max(round_peaks[8], round_peaks[9]);

    state.SetIterationTime(watch.read().elapsed / 1000);
    state.counters = {
        {"bare_MB", bare}, {"first_two_rounds_MB", first_two}, {"last_two_rounds_MB", last_two}};
    report({"Peak memory above the bare loop's", peak - bare, "MB", 64});
    report({.name = "Peak memory in rounds nine and ten above one and two",
            .value = last_two - first_two,
            .unit = "MB",
            .goal = 1,
            .remark = "the one is for the heap's scatter"});
  }
}

// The game is steady while it waits for a gesture.
void steadyFrameAllocations(benchmark::State& state) {
  constexpr int kFramesAtEachStage = 10;
  for (auto _ : state) {
    const Stopwatch watch;
    Desk desk;
    long allocations = 0;
    int frames = 0;
    const auto count = [&](const walkthrough::Gesture&) {
      for (int frame = 0; frame < kFramesAtEachStage; ++frame, ++frames) {
        desk.game().frame();
        // What a frame brings for the first time, as a new picture or more sprites than ever, is paid for in
        // its first drawing. The second is what a steady frame costs.
        desk.show();
        desk.useSpareTime();
        const long before = allocationsSoFar();
        desk.show();
        allocations += allocationsSoFar() - before;
      }
    };
    passMenus(desk.game(), {});
    playRound(desk.game(), {.each_frame = [&] { desk.passFrame(); }, .before_gesture = count});

    state.SetIterationTime(watch.read().elapsed / 1000);
    report({.name = "Allocations in drawing steady frames",
            .value = static_cast<double>(allocations),
            .remark = "in " + std::to_string(frames) + " frames"});
  }
}

}  // namespace benchmarks
