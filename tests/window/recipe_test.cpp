// A whole recipe in the real window, by real mouse events.
//
// The game tells nobody where it is. So the way is rehearsed without a window, noting how each scene and
// stage looks and what is done there; then whatever the window looks most like is done, again and again.
// A gesture that came too soon is thus repeated, however slow the machine.

#include <algorithm>
#include <optional>

#include "support/desktop_game.h"
#include "support/eventually.h"
#include "walkthrough/player.h"

namespace {

using engine::Vec2;
using walkthrough::kWindow;

struct Stop {
  std::string name;
  support::Look look;
  std::vector<Vec2> spots;
  std::optional<Vec2> drag_to;
};

class Rehearsal {
 public:
  explicit Rehearsal(const walkthrough::Walkthrough& recipe)
      : player_(guide_, recipe, {.before_gesture = [this](const auto& gesture) { noteStage(gesture); }}) {
    waitAndTap("quarvel_play");
    waitAndTap("mainPlay_Button");
    waitAndTap("levelQuellta_Drink" + std::to_string(recipe.recipe));
    waitAndTap("notes_Skip_Button");
    EXPECT_TRUE(player_.finish());
    waitAndTap("Next_Button");
    guide_.wait(3);
    note("the loading screen");
  }

  const std::vector<Stop>& stops() const { return stops_; }

 private:
  void waitAndTap(const std::string& picture) {
    guide_.wait(10);
    note(picture, player_.spotsOf(picture));
    EXPECT_TRUE(player_.tap(picture)) << picture;
  }

  void noteStage(const walkthrough::Gesture& gesture) {
    std::vector<Vec2> spots;
    if (gesture.spot) spots.push_back(*gesture.spot);
    for (const std::string& picture : gesture.pictures) {
      std::ranges::copy(player_.spotsOf(picture), std::back_inserter(spots));
    }
    note("step " + std::to_string(gesture.step), spots, gesture.drag_to);
  }

  // The hand is left out: wherever the real one is, it then counts against every stop alike.
  void note(const std::string& name, const std::vector<Vec2>& spots = {}, std::optional<Vec2> drag_to = {}) {
    const auto hand = guide_.find("hand.png");
    if (hand) hand->sprite->hide();
    stops_.push_back({name, support::lookAt(guide_.draw(), kWindow), spots, drag_to});
    if (hand) hand->sprite->show();
  }

  playtest::Driver guide_;
  walkthrough::Player player_;
  std::vector<Stop> stops_;
};

// Null while the window is between two stops, or not yet drawn.
const Stop* nearest(const std::vector<Stop>& stops, const support::Look& seen) {
  const Stop* found = nullptr;
  double best = 0.8;
  for (const Stop& stop : stops) {
    const double likeness = support::shareAlike(seen, stop.look);
    if (likeness <= best) continue;
    best = likeness;
    found = &stop;
  }
  return found;
}

void act(const support::DesktopGame& game, const Stop& stop) {
  for (const Vec2 spot : stop.spots) {
    game.down(spot);
    if (stop.drag_to) game.move(*stop.drag_to);
    game.up();
  }
}

TEST(RealWindow, TheMouseLeadsFromTheSplashThroughARecipeToTheLoadingScreen) {
  const Rehearsal rehearsal(walkthrough::lemonSoda());
  const std::vector<Stop>& stops = rehearsal.stops();
  support::DesktopGame game;

  for (const Stop* furthest = &stops.front(); furthest != &stops.back();) {
    const Stop* stop = nullptr;
    const bool got_further = support::eventually([&] {
      stop = nearest(stops, game.look(kWindow));
      if (stop != nullptr) act(game, *stop);
      // The game never goes back. A window that looks like an earlier stop than the furthest one reached
      // shows that stop left half done (five of six pieces taken, the first tap having come too soon), or it
      // showed a moment on the way that looked like a later stop than it was. The furthest stop's touches
      // finish the one, and in the other they are only more touches, which the game takes in any state.
      if (stop != nullptr && stop < furthest) act(game, *furthest);
      return (stop != nullptr && stop > furthest) || !game.process().isRunning();
    });
    ASSERT_TRUE(game.process().isRunning()) << game.process().errors();
    ASSERT_TRUE(got_further) << "stuck after " << furthest->name;
    furthest = stop;
  }

  game.closeWindow();
  EXPECT_EQ(game.process().finish(), 0) << game.process().errors();
  EXPECT_EQ(game.process().errors().find("cannot load"), std::string::npos) << game.process().errors();
}

}  // namespace
