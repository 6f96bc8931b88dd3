// A child cannot wedge the game. WILD_SEEDS=n tries n seeds of each recipe; WILD_SEED=s replays one.

#include <algorithm>
#include <cstdlib>
#include <map>

#include "kitchen/kitchen_fixture.h"
#include "kitchen/wild_player.h"

namespace {

using engine::Vec2;
using testing::IsEmpty;
using walkthrough::Gesture;
using walkthrough::Player;

int numberFromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text == nullptr ? otherwise : std::stoi(text);
}

// Compares wild plays with a calm one. playCalmly must come first: it fills calm_places with where
// the scenery stood at each step, and expectNothingAstray looks up the wild play's scenery there.
// disturbed gathers, over the seeds, the steps at which a rampage acted.
class Wild : public testing::TestWithParam<walkthrough::Walkthrough> {
 protected:
  struct Thing {
    std::string picture;
    Vec2 place;
  };

  // What shows of the recipe's own scene, apart from the tools and the pieces being gathered, which may
  // rightly be in several places.
  std::vector<Thing> scenery(const playtest::Driver& game, const Player& player) const {
    // Goes through the gestures of the whole recipe, not just the present one, because a tool may
    // be left lying about at other steps.
    const auto is_tool = [&](const std::string& picture) {
      return std::ranges::any_of(recipe.gestures, [&](const Gesture& gesture) {
        return gesture.drag_to && std::ranges::any_of(gesture.pictures, [&](const std::string& name) {
                 return picture.starts_with(name);
               });
      });
    };
    // Pieces are excused while the present gesture still finds more than one of them; a single one
    // is not excused here.
    const auto is_being_gathered = [&](const std::string& picture) {
      const Gesture* gesture = player.gesture();
      return gesture != nullptr && std::ranges::any_of(gesture->pictures, [&](const std::string& name) {
               return picture.starts_with(name) && player.spotsOf(name).size() > 1;
             });
    };
    const engine::Sprite* instruction = &player.instruction();
    std::vector<Thing> things;
    for (const playtest::ShownSprite& shown : game.sprites()) {
      const bool shows = shown.opacity > 0 && shown.box.size().width > 0 &&
                         walkthrough::kWindow.contains(shown.box.centre());
      const bool is_recipes_own = shown.sprite != instruction && shown.picture != "hand.png";
      // The frames of an animation, and the toppings, differ only in their numbers.
      const std::string family =
          shown.picture.substr(0, shown.picture.find_last_not_of("0123456789.png") + 1);
      if (shows && is_recipes_own && !is_tool(shown.picture) && !is_being_gathered(shown.picture))
        things.push_back({family, shown.sprite->position()});
    }
    return things;
  }

  void playCalmly() {
    playtest::Driver game;
    game.open(recipe.recipe);
    const auto remember = [&](const Player& player) {
      for (const Thing& thing : scenery(game, player))
        calm_places[{player.step(), thing.picture}].push_back(thing.place);
    };
    Player player(game, recipe, {.before_gesture = [&](const Gesture&) { remember(player); }});
    ASSERT_TRUE(player.finish());
    // The finish is not followed by a gesture here, so the finished dish is recorded by a call of
    // its own.
    player.wait(Player::kLookingTime);
    remember(player);
  }

  // Whatever the child did, once things have settled they stand where they do in a calm play.
  void expectNothingAstray(const playtest::Driver& game, const Player& player) {
    for (const Thing& thing : scenery(game, player)) {
      // A family that was not seen at this step in the calm play gets an empty list from
      // operator[], and so fails. Several places may be listed, and matching one is enough.
      EXPECT_THAT((calm_places[{player.step(), thing.picture}]),
                  testing::Contains(IsAt(thing.place.x, thing.place.y)))
          << thing.picture << " at step " << player.step();
    }
  }

  void playWildly(int seed) {
    SCOPED_TRACE("WILD_SEED=" + std::to_string(seed));
    // The one seed feeds both the game and the child, so a play can be repeated from the number in
    // the trace.
    playtest::Driver game({.seed = static_cast<std::uint64_t>(seed)});
    game.open(recipe.recipe);
    const auto inspect = [&](const Gesture& gesture, const Player& player) {
      // The last step is compared at the end instead, after the looking time.
      if (gesture.step != recipe.last_step) expectNothingAstray(game, player);
    };
    // The callback refers to the player being built here, so it must not run before the
    // constructor is done.
    Player player(game, recipe,
                  {.before_gesture = [&](const Gesture& gesture) { inspect(gesture, player); }});
    WildPlayer child(game, player, static_cast<std::uint64_t>(seed));

    for (int step = 0; step <= recipe.last_step; ++step) {
      if (!child.chance(6)) continue;
      ASSERT_TRUE(player.playUntil(step)) << "stuck at step " << player.step();
      child.rampage();
    }
    disturbed.insert(child.disturbedSteps().begin(), child.disturbedSteps().end());

    ASSERT_TRUE(player.finish()) << "stuck at step " << player.step();
    player.makeGesture();
    player.wait(Player::kLookingTime);
    EXPECT_EQ(game.popupStepCount(), recipe.pages);
    EXPECT_THAT(game.audio().playingLoops(), IsEmpty());
    EXPECT_THAT(game.audio().pausedLoops(), IsEmpty());
    EXPECT_THAT(game.find("notes_Panel_Button.png")->sprite->position(), IsAt(704.4, 51.38));
    EXPECT_THAT(player.instruction().position(), IsAt(360, 37.86));
    EXPECT_EQ(player.instruction().picture(), recipe.instructions.back());
    EXPECT_FALSE(game.find("hand.png"));
    expectNothingAstray(game, player);
  }

  const walkthrough::Walkthrough& recipe = GetParam();
  std::map<std::pair<int, std::string>, std::vector<Vec2>> calm_places;
  std::set<int> disturbed;
};

TEST_P(Wild, APatientPlayerCanAlwaysFinish) {
  playCalmly();
  // A replay ends here, as one seed need not reach the steps asked for below.
  if (const int seed = numberFromEnvironment("WILD_SEED", 0); seed != 0) return playWildly(seed);

  const int seeds = numberFromEnvironment("WILD_SEEDS", 40);
  // A failed ASSERT leaves only playWildly, so the loop itself has to look for failures before the
  // next seed.
  for (int seed = 1; seed <= seeds && !HasFailure(); ++seed) playWildly(seed);
  if (HasFailure()) return;
  // Guards the test itself: over the seeds, a rampage must have acted at the step of each gesture.
  for (const Gesture& gesture : recipe.gestures) EXPECT_THAT(disturbed, testing::Contains(gesture.step));
}

INSTANTIATE_TEST_SUITE_P(Recipes, Wild, testing::ValuesIn(walkthrough::all()),
                         testing::PrintToStringParamName());

}  // namespace
