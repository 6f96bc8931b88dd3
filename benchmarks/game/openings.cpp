#include "game/benchmarks.h"
#include "game/desk.h"
#include "game/figures.h"
#include "game/round.h"
#include "support/desktop_game.h"
#include "support/eventually.h"

namespace benchmarks {
namespace {

void reportMedian(benchmark::State& state, const std::string& name, double goal,
                  const std::function<Cost()>& measure) {
  std::vector<Cost> costs;
  for (auto _ : state) {
    costs.push_back(measure());
    state.SetIterationTime(costs.back().elapsed / 1000);
  }
  report({name, median(costs).elapsed, "ms", goal});
}

}  // namespace

// The real program, from its start until a corner of the splash is on the screen.
void launch(benchmark::State& state) {
  constexpr engine::Rect kCorner = engine::Rect::of({32, 32});
  playtest::Driver guide;
  platform::Offscreen& splash = guide.draw();
  reportMedian(state, "First frame after launch", 500, [&] {
    const support::VirtualDisplay display;
    const Stopwatch watch;
    const support::Process game({"env", "DISPLAY=" + display.name(), support::program("sip-and-scoop")});
    if (!support::eventually([&] { return display.likeness(splash, kCorner) > 0.9; })) {
      throw std::runtime_error("the splash never came: " + game.errors());
    }
    return watch.read();
  });
}

// These two run until the first frame is on the screen, in a game that has not shown the scene before.
void openKitchen(benchmark::State& state, const walkthrough::Walkthrough& recipe) {
  reportMedian(state, "Opening kitchen " + std::to_string(recipe.recipe), 100, [&] {
    Desk desk;
    const Stopwatch watch;
    desk.game().open(recipe.recipe);
    desk.game().frame();
    desk.show();
    return watch.read();
  });
}

void openBook(benchmark::State& state, const walkthrough::Walkthrough& recipe) {
  reportMedian(state, "Opening book " + std::to_string(recipe.recipe), 50, [&] {
    Desk desk;
    desk.game().open(recipe.recipe);
    walkthrough::Player player(desk.game(), recipe);
    finishOrThrow(player);
    desk.show();

    const Stopwatch watch;
    tapOrThrow(player, "notes_Panel_Button");
    desk.game().frame();
    desk.show();
    return watch.read();
  });
}

}  // namespace benchmarks
