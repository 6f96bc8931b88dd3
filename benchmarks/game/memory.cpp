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
    double after_two = 0;
    for (int round = 1; round <= 10; ++round) {
      playRound(desk.game(), watcher);
      if (round == 2) after_two = peakMegabytes();
    }
    const double after_ten = peakMegabytes();

    state.SetIterationTime(watch.read().elapsed / 1000);
    state.counters = {{"bare_MB", bare}, {"two_rounds_MB", after_two}, {"ten_rounds_MB", after_ten}};
    report({"Peak memory above the bare loop's", after_ten - bare, "MB", 64});
    report({.name = "Peak memory after ten rounds above that after two",
            .value = after_ten - after_two,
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
