/*
 * Measures the share of a processor that the game takes while it idles: on the menu, in a waiting
 * kitchen, in each kitchen while its hint hand moves, and on a book page. One desk is carried
 * through these in turn, so each stage starts from where the last left the game. On the way
 * between them frames go through `passFrame`, which has no pacing of its own; `busyShare` paces
 * them as the bare loop does, so that the two shares can be divided.
 */
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "game/benchmarks.h"
#include "game/desk.h"
#include "game/figures.h"
#include "game/round.h"
#include "support/desktop_game.h"

namespace benchmarks {
namespace {

using walkthrough::Player;

constexpr double kSeconds = 4;

// Of one processor, over a few seconds of the host's frames: step, draw, present, sleep.
double busyShare(Desk& desk) {
  const Cost cost = pacedCost(kSeconds, [&] {
    SDL_PumpEvents();
    desk.game().frame();
    desk.show();
    desk.useSpareTime();
  });
  // Both are in milliseconds, so 400 of the processor over 4000 elapsed gives 0.1. All threads
  // count, so the share can pass 1.
  return cost.processor / cost.elapsed;
}

double bareShare() {
  // `std::to_string` gives "4.000000", nothing but digits and a point, which is how the bare loop
  // tells a number of seconds from a picture.
  support::Process loop({support::program("bare-loop"), std::to_string(kSeconds)});
  if (loop.finish() != 0) throw std::runtime_error("the bare loop failed: " + loop.errors());
  double share = 0;
  std::istringstream(loop.output()) >> share;
  return share;
}

// Until the hint hand shows, and the frame after that has been drawn.
void awaitHand(Desk& desk) {
  const Player::Watcher watcher{.each_frame = [&] { desk.passFrame(); }};
  // Looks before it waits, so a hand already on show returns at once. Otherwise it looks every
  // half second, 60 times at most, before it gives up.
  for (double waited = 0; waited < 30; waited += 0.5) {
    const auto hand = desk.game().find("hand.png");
    if (hand && hand->opacity > 0) return;
    Player(desk.game(), walkthrough::all().front(), watcher).wait(0.5);
  }
  throw std::runtime_error("no hint hand in " + desk.where());
}

}  // namespace

// Against a bare loop run beside it, with the rasterizer's threads held the same for both.
void idle(benchmark::State& state) {
  for (auto _ : state) {
    const Stopwatch watch;
    const double bare_before = bareShare();
    Desk desk;
    const Player::Watcher watcher{.each_frame = [&] { desk.passFrame(); }};
    Player shell(desk.game(), walkthrough::all().front(), watcher);
    shell.wait(9);
    tapOrThrow(shell, "quarvel_play");
    shell.wait(3);
    const double menu = busyShare(desk);
    const std::string menu_at = desk.where();

    tapOrThrow(shell, "mainPlay_Button");
    shell.wait(3);
    tapOrThrow(shell, "levelQuellta_Drink1");
    shell.wait(Player::kLookingTime);
    const double waiting = busyShare(desk);
    const std::string waiting_at = desk.where();

    double hand = 0;
    std::string hand_at;
    for (const walkthrough::Walkthrough& recipe : walkthrough::all()) {
      desk.game().open(recipe.recipe);
      awaitHand(desk);
      // Only the busiest kitchen is kept, with the place where it was measured for the remark.
      if (const double share = busyShare(desk); share > hand) {
        hand = share;
        hand_at = desk.where();
      }
    }

    // The loop has left the last recipe's kitchen open, so it takes that recipe's walkthrough to
    // finish the dish.
    Player last(desk.game(), walkthrough::all().back(), watcher);
    finishOrThrow(last);
    last.wait(Player::kLookingTime);
    tapOrThrow(last, "notes_Panel_Button");
    last.wait(2);
    const double page = busyShare(desk);
    const std::string page_at = desk.where();
    // The mean of a run before the game's and one after, so that a drift in the machine's load
    // weighs less on the ratios.
    const double bare = (bare_before + bareShare()) / 2;

    state.SetIterationTime(watch.read().elapsed / 1000);
    state.counters = {{"bare_percent", 100 * bare},
                      {"menu_percent", 100 * menu},
                      {"waiting_percent", 100 * waiting},
                      {"hand_percent", 100 * hand},
                      {"page_percent", 100 * page}};
    report({.name = "Idle on the menu against a bare paced loop",
            .value = menu / bare,
            .unit = "x",
            .goal = 4,
            .remark = menu_at});
    report({"Idle in a waiting kitchen against it", waiting / bare, "x", 2.5, Bound::kAtMost, waiting_at});
    report(
        {"Idle in the busiest kitchen while its hand moves", hand / bare, "x", 2.5, Bound::kAtMost, hand_at});
    report({"Idle on a settled book page against it", page / bare, "x", 2.5, Bound::kAtMost, page_at});
  }
}

}  // namespace benchmarks
