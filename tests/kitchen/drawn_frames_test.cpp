// The window is drawn over only where its quads changed. Every frame must come out the same, to the pixel,
// as the frame drawn afresh: across the shell, each recipe played through with its quit prompt and its book,
// and a window resized on the way.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "playtest/recording_log.h"
#include "walkthrough/player.h"

namespace {

using walkthrough::Player;

// Every frame is drawn over the last, yet only one in so many is also drawn afresh to be compared, where the
// sanitizers slow drawing tenfold.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kComparedFrames = 10;
#else
constexpr int kComparedFrames = 1;
#endif

class DrawnFrames {
 public:
  explicit DrawnFrames(engine::Size device) : game({.device = device}) {}

  Player::Watcher watcher() {
    return {.each_frame = [this] { drawAndCompare(); }};
  }

  void drawAndCompare() {
    platform::Offscreen& drawn = game.draw();
    if (++frames % kComparedFrames != 0 || differs) return;
    canvas.clear(game.engine().windowSize());
    engine::scenes().running()->draw(canvas);
    afresh.resize(drawn.size());
    graphics.draw(canvas.quads(), game.engine().windowSize());
    for (int y = 0; y < static_cast<int>(drawn.size().height); ++y) {
      const auto [over, fresh] = std::ranges::mismatch(drawn.row(y), afresh.row(y));
      if (over == drawn.row(y).end()) continue;
      differs = true;
      ADD_FAILURE() << game.sceneName() << ", step " << game.stepCount().value_or(-1) << ", at "
                    << game.time() << " s: pixel " << over - drawn.row(y).begin() << ", " << y << " is "
                    << std::hex << *over << " and drawn afresh " << *fresh;
      return;
    }
  }

  void tapAndWait(Player& player, const std::string& picture, double seconds) {
    ASSERT_TRUE(player.tap(picture)) << picture;
    player.wait(seconds);
  }

  playtest::Driver game;
  playtest::RecordingLog log{[](auto&&...) {}};
  platform::Offscreen afresh{{768, 1024}};
  platform::SdlGraphics graphics{afresh, platform::findAssets(), log};
  engine::Canvas canvas;
  int frames = 0;
  bool differs = false;
};

TEST(DrawnFrames, OverTheShellAreAsIfDrawnAfreshInAWindowOfAnySize) {
  DrawnFrames frames({768, 1024});
  Player player(frames.game, walkthrough::all().front(), frames.watcher());
  player.wait(9);
  frames.tapAndWait(player, "quarvel_play", 1.5);
  frames.game.setDevice({300, 400});
  player.wait(1.5);
  frames.tapAndWait(player, "mainPlay_Button", 1.5);
  frames.game.setDevice({600, 800});
  player.wait(1.5);
  frames.tapAndWait(player, "levelQuellta_Drink1", 9);
  EXPECT_EQ(frames.game.sceneName(), walkthrough::all().front().kitchen);
  EXPECT_GT(frames.frames, 1000);
}

class DrawnRecipeFrames : public testing::TestWithParam<walkthrough::Walkthrough> {};

TEST_P(DrawnRecipeFrames, AreAsIfDrawnAfresh) {
  const walkthrough::Walkthrough& recipe = GetParam();
  // Small, for the frames drawn afresh take most of the test's time.
  DrawnFrames frames({192, 256});
  frames.game.open(recipe.recipe);
  Player player(frames.game, recipe, frames.watcher());
  ASSERT_TRUE(player.finish()) << "stuck at step " << player.step();
  player.wait(Player::kLookingTime);
  frames.tapAndWait(player, "Level_Screen_Buton", 1);
  frames.tapAndWait(player, "ExitNo_Button", 0.5);
  frames.tapAndWait(player, "notes_Panel_Button", 1);
  for (int page = recipe.pages; page > 1; --page) frames.tapAndWait(player, "notes_Previous_Button", 1);
  frames.tapAndWait(player, "notes_Close_Butoon", 0.5);
  frames.tapAndWait(player, "Next_Button", 1);
  EXPECT_EQ(frames.game.sceneName(), "Loading_AD");
}

INSTANTIATE_TEST_SUITE_P(Recipes, DrawnRecipeFrames, testing::ValuesIn(walkthrough::all()),
                         testing::PrintToStringParamName());

}  // namespace
