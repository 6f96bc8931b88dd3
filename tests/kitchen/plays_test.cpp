// The table of plays: every recipe, by touches alone, on the real assets.

#include <algorithm>
#include <optional>

#include "kitchen/kitchen_fixture.h"
#include "kitchen/photographer.h"

namespace {

using engine::Vec2;
using testing::IsEmpty;
using walkthrough::Gesture;
using walkthrough::Hand;
using walkthrough::kWindow;

// Plays a recipe from start to finish and takes notes on the way. watchFrame gathers instructions,
// credits and the hint's fingertip on the player's frames, inspectStage judges the stage before a
// gesture, and the test compares the notes with the walkthrough at the end.
class Play : public testing::TestWithParam<walkthrough::Walkthrough> {
 protected:
  Play() { game.open(recipe.recipe); }

  void watchFrame() {
    photographer.eachFrame();
    const bool at_rest = testing::Value(banner->position(), IsAt(360, 37.86));
    // The exchange runs only while the banner is at rest, so an instruction is noted once on
    // arrival, and again only after the banner has moved away and come back.
    if (at_rest && !std::exchange(banner_was_at_rest, true)) instructions.push_back(banner->picture());
    banner_was_at_rest = at_rest;
    // The first page brings no credit: with the list empty, a count of 1 adds nothing, and a count
    // of 2 notes the present step.
    if (game.popupStepCount() > std::ssize(credits) + 1) credits.push_back(player.step());
    if (fingertip) return;
    if (const auto hand = game.find("hand.png")) {
      // The tip lies off the hand's centre in the sprite's own coordinates, so toParent has to
      // bring it to where the sprite is placed.
      fingertip =
          hand->sprite->toParent().apply(engine::Rect::of(hand->sprite->size()).centre() + Vec2{-24, 60});
    }
  }

  void inspectStage(const Gesture& gesture) {
    SCOPED_TRACE("step " + std::to_string(gesture.step));
    photographer.beforeGesture();
    EXPECT_THAT(game.audio().playingLoops(), IsEmpty());
    expectNothingPeeksIn();
    expectHint(gesture);
    // Cleared after it has been judged, so that watchFrame takes the first tip of the next stage.
    fingertip.reset();
  }

  void expectHint(const Gesture& gesture) const {
    ASSERT_EQ(fingertip.has_value(), gesture.hand != Hand::kAbsent);
    if (!fingertip || gesture.spot) return;
    const auto is_pointed_at = [&](const playtest::ShownSprite& shown) {
      const auto names_it = [&](const std::string& picture) { return shown.picture.starts_with(picture); };
      return shown.box.contains(*fingertip) && std::ranges::any_of(gesture.pictures, names_it);
    };
    EXPECT_EQ(std::ranges::any_of(game.sprites(), is_pointed_at), gesture.hand == Hand::kOnTool)
        << "the fingertip is at " << testing::PrintToString(*fingertip);
  }

  // What is parked or has been sent away must be wholly out of the window.
  void expectNothingPeeksIn() const {
    // Half a unit is shaved off each side, so a picture parked flush with the edge does not fail
    // through rounding.
    const engine::Rect inside{kWindow.min + Vec2{0.5f, 0.5f}, kWindow.max - Vec2{0.5f, 0.5f}};
    for (const playtest::ShownSprite& shown : game.sprites()) {
      if (shown.opacity == 0 || kWindow.contains(shown.box.centre())) continue;
      EXPECT_FALSE(shown.box.intersects(inside)) << shown.picture << " at x = " << shown.box.centre().x;
    }
  }

  const walkthrough::Walkthrough& recipe = GetParam();
  playtest::Driver game;
  Photographer photographer{game, recipe.recipe};
  walkthrough::Player player{game,
                             recipe,
                             {.each_frame = [this] { watchFrame(); },
                              .before_gesture = [this](const Gesture& gesture) { inspectStage(gesture); }}};
  const engine::Sprite* banner = nullptr;
  bool banner_was_at_rest = false;
  std::optional<Vec2> fingertip;  // Where the hint of the present stage began.
  std::vector<std::string> instructions;
  std::vector<int> credits;
};

TEST_P(Play, LeadsFromTheCardToTheNextRecipe) {
  // watchFrame reads through this pointer, so it must be set before the player lets a frame pass.
  banner = &player.instruction();
  player.wait(0.7);
  photographer.shoot("card");

  ASSERT_TRUE(player.finish()) << "stuck at step " << player.step();
  player.wait(walkthrough::Player::kLookingTime);
  photographer.shoot("dish");
  EXPECT_EQ(game.sceneName(), recipe.kitchen);
  EXPECT_EQ(game.popupStepCount(), recipe.pages);
  EXPECT_EQ(credits, recipe.credits);
  EXPECT_EQ(instructions, recipe.instructions);
  EXPECT_THAT(game.audio().playingLoops(), IsEmpty());
  EXPECT_FALSE(game.find("hand.png"));
  expectNothingPeeksIn();

  // The book opens at the finished dish, and is read back to its first page.
  ASSERT_TRUE(player.tap("notes_Panel_Button"));
  for (int page = recipe.pages; page >= 1; --page) {
    game.wait(1);
    EXPECT_EQ(game.sceneName(), recipe.book);
    EXPECT_TRUE(game.find("notes_" + std::to_string(page) + ".png"));
    photographer.shoot("page" + std::to_string(page));
    player.tap("notes_Previous_Button");
  }
  ASSERT_TRUE(player.tap("notes_Close_Butoon"));
  game.frame();

  ASSERT_TRUE(player.tap("Next_Button"));
  game.frame();
  EXPECT_EQ(game.sceneName(), "Loading_AD");
  EXPECT_THAT(game.names("missing"), IsEmpty());
  game.wait(7.2);
  // The recipes form a ring: 3 leads to 4, and 6 % 6 + 1 leads back to 1.
  EXPECT_EQ(game.sceneName(), walkthrough::ofRecipe(recipe.recipe % 6 + 1).kitchen);
}

INSTANTIATE_TEST_SUITE_P(Recipes, Play, testing::ValuesIn(walkthrough::all()),
                         testing::PrintToStringParamName());

}  // namespace
