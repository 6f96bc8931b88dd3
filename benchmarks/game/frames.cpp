#include <algorithm>
#include <map>

#include "engine/actions.h"
#include "game/benchmarks.h"
#include "game/desk.h"
#include "game/figures.h"
#include "game/round.h"

namespace benchmarks {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / playtest::Driver::kFramesPerSecond;

void playEverything(playtest::Driver& game, const std::function<void()>& each_frame) {
  passMenus(game, {each_frame});
  playRound(game, {each_frame});
}

}  // namespace

void gameLogic(benchmark::State& state) {
  double played = 0;
  double taken = 0;
  for (auto _ : state) {
    playtest::Driver game;
    const Stopwatch watch;
    playEverything(game, nullptr);
    const double seconds = watch.read().processor / 1000;
    state.SetIterationTime(seconds);
    played += game.time();
    taken += seconds;
  }
  report({"Game logic over a round against real time", played / taken, "x", 500, Bound::kAtLeast});
}

// Ten frames of every second are drawn whole, as the first frame of a scene is, and one that seems to break
// the record is drawn many times more.
void busiestFrame(benchmark::State& state) {
  for (auto _ : state) {
    const Cost bare = runBareLoop().frame;
    Desk desk;
    const auto cost_of = [&](int times) { return medianCost(times, [&] { desk.showWhole(); }); };
    Cost busiest;
    std::string where;
    int frame = 0;
    playEverything(desk.game(), [&] {
      if (++frame % 6 != 0) return;
      Cost cost;
      for (const int times : {1, 3, 31}) {
        cost = cost_of(times);
        if (cost.processor <= busiest.processor) return;
      }
      busiest = cost;
      where = desk.where();
    });

    state.SetIterationTime(busiest.elapsed / 1000);
    state.counters = {{"bare_ms", bare.elapsed},
                      {"bare_processor_ms", bare.processor},
                      {"processor_ms", busiest.processor}};
    report({.name = "Busiest frame against the bare loop's",
            .value = busiest.elapsed / bare.elapsed,
            .unit = "x",
            .goal = 4,
            .remark = where});
    report({"  in processor time", busiest.processor / bare.processor, "x", 4});
  }
}

// The whole frame counts: its input, its step and its drawing. A first use cannot be repeated, so the game
// is played afresh several times and each frame keeps its best. A scene's first frame has goals of its own.
void firstUseOfAPicture(benchmark::State& state) {
  std::map<std::string, double> frames;
  for (auto _ : state) {
    Desk desk;
    Stopwatch watch;
    const engine::Scene* scene = nullptr;
    double slowest = 0;
    playEverything(desk.game(), [&] {
      const bool is_opening = std::exchange(scene, engine::scenes().running()) != engine::scenes().running();
      if (desk.showIfNew()) {
        const double taken = is_opening ? 0 : watch.read().elapsed;
        double& best = frames.try_emplace(desk.where(), taken).first->second;
        best = std::min(best, taken);
        slowest = std::max(slowest, taken);
      }
      desk.useSpareTime();
      watch = {};
    });
    state.SetIterationTime(slowest / 1000);
  }
  const auto& [where, taken] =
      *std::ranges::max_element(frames, {}, [](const auto& frame) { return frame.second; });
  report({.name = "Slowest frame that brings a new picture",
          .value = taken,
          .unit = "ms",
          .goal = kFrameMilliseconds,
          .remark = where});
}

// Each choice leaves a spent burst of sparkles in the scene. The frames are drawn whole, for what little
// changes in a settled frame costs too little to weigh.
void aThousandToppings(benchmark::State& state) {
  constexpr int kIceCream = 4;
  for (auto _ : state) {
    Desk desk;
    desk.game().open(kIceCream);
    walkthrough::Player player(desk.game(), walkthrough::ofRecipe(kIceCream));
    finishOrThrow(player);
    const auto settled_frame = [&] {
      player.wait(walkthrough::Player::kLookingTime);
      return medianCost(300, [&] {
        desk.game().frame();
        desk.showWhole();
      });
    };

    tapOrThrow(player, "fruit_btn");
    const Cost before = settled_frame();
    for (int choice = 0; choice < 1000; ++choice) {
      tapOrThrow(player, engine::actions::numbered("Panel_Fruits_Button_", 1 + choice % 5));
      player.wait(0.2);
    }
    const Cost after = settled_frame();

    state.SetIterationTime(after.elapsed / 1000);
    state.counters = {{"processor_before_ms", before.processor}, {"processor_after_ms", after.processor}};
    report({.name = "A frame after a thousand toppings against before",
            .value = after.processor / before.processor,
            .unit = "x",
            .goal = 1.1,
            .remark = "the tenth is for noise"});
  }
}

}  // namespace benchmarks
