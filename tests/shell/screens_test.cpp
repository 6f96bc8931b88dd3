/*
 * Plays through the splash, loading, main and recipe screens as a player would, with taps, the
 * back key and waiting. Each test launches its own game in a Driver, often jumps straight to one
 * scene, and clears the recorded events so that only later ones count. It then compares the
 * scenes, sounds and ad calls that follow, mostly as exact lists, so that an extra event fails as
 * surely as a lost one.
 */
#include <gmock/gmock.h>

#include "shell/globals.h"
#include "shell/level_scr.h"
#include "shell/loading_ad.h"
#include "shell/main_screen.h"
#include "shell/splash.h"
#include "shell/watching.h"

namespace {

using namespace testing;
using namespace watching;
using playtest::Driver;

constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;

// Checks that the label changes to `text` within two frames of `time`.
void expectLabelAt(Driver& game, double time, const std::string& text) {
  SCOPED_TRACE(time);
  // `time` is a moment on the driver's clock, not a delay, so calls must come in rising order of
  // time. The label must still differ two frames before it, and match two frames after.
  game.wait(time - 2 * kFrame - game.time());
  EXPECT_NE(labelText(game), text);
  game.wait(4 * kFrame);
  EXPECT_EQ(labelText(game), text);
}

TEST(Splash, FlipsItsTitleCountsToAHundredAndBringsThePlayButton) {
  Driver game;
  game.wait(2);
  // Half way through its flip the title stands edge on, with almost no width.
  EXPECT_LT(game.find("quarveltittle.png").value().box.size().width, 1);

  // The count rises by 2 every 0.1 s, so from 2 it takes 49 steps, or 4.9 s, to reach 100.
  expectLabelAt(game, 2.6, "2");
  expectLabelAt(game, 7.5, "100");
  // Until the count is over, the button waits wholly below the bottom edge.
  EXPECT_LT(game.find("quarvel_play.png").value().box.max.y, 0);
  expectLabelAt(game, 7.6, "");
  game.wait(1);
  EXPECT_NEAR(centreOf(game, "quarvel_play.png").y, 118.2, 0.01);
}

TEST(Splash, TheBackKeyEndsTheGame) {
  Driver game;
  game.back();
  EXPECT_TRUE(game.engine().hasEnded());
}

TEST(LoadingScreen, FillsItsBarUnderTheRectangleBannerAndAsksForOneInterstitial) {
  Driver game;
  game.clearEvents();
  // Set here so that the 0 below can only come from opening the scene.
  shell::open_check = 1;
  game.open(shell::Loading_AD::createScene());
  EXPECT_EQ(shell::open_check, 0);
  // The back key must not leave this screen: the last check still finds Loading_AD.
  game.back();

  expectLabelAt(game, 2.1, "  2%");
  expectLabelAt(game, 7.0, "100%");
  EXPECT_THAT(adCalls(game), ElementsAre("hideBanner", "showRectangleBanner 1"));
  EXPECT_THAT(game.names("missing"), IsEmpty());
  // Separates the calls made while the bar fills from those made once it is full.
  game.clearEvents();
  expectLabelAt(game, 7.1, "");

  // No recipe was asked for, so it stays.
  game.wait(2);
  EXPECT_THAT(adCalls(game), ElementsAre("rectangleBannerHide", "bannerAdTop", "interstitialAd"));
  EXPECT_EQ(game.sceneName(), "Loading_AD");
}

TEST(LoadingScreen, OpensTheKitchenThatWasAskedFor) {
  Driver game;
  // This has to follow the Driver, whose launch sets the count back to 0.
  shell::level_count = 1;
  game.open(shell::Loading_AD::createScene());
  game.wait(7.1 + 2 * kFrame);
  EXPECT_EQ(game.sceneName(), "Donut_decoration");
}

TEST(Menus, LeadToTheRecipesAndBackUnderABanner) {
  Driver game({.banner = "200"});
  game.wait(9);
  game.clearEvents();
  const auto press = [&](const std::string& picture) {
    // Looked up before the first tap, so that both taps land on the same spot.
    const engine::Vec2 button = centreOf(game, picture);
    game.tap(button);
    game.tap(button);  // An eager second tap must not act again.
    game.wait(1.5);
  };

  press("quarvel_play.png");
  // On Main_Screen the back key brings ShowAlertAD and no change of scene; on level_scr, below, it
  // leads back to Main_Screen.
  game.back();
  press("mainPlay_Button.png");
  press("Home_Button.png");
  press("mainPlay_Button.png");
  game.back();
  game.frame();

  EXPECT_THAT(game.names("scene"),
              ElementsAre("Main_Screen", "level_scr", "Main_Screen", "level_scr", "Main_Screen"));
  EXPECT_THAT(adCalls(game), ElementsAre("ShowAlertAD"));
  // One for each of the four presses, although each press taps twice.
  EXPECT_THAT(game.names("sound"), SizeIs(4));
  EXPECT_THAT(game.names("missing"), IsEmpty());
}

TEST(Menus, EveryMoreGamesButtonOpensThePageAndNothingElse) {
  struct Case {
    // A function and not a scene, so that each scene is made after its own Driver has launched the
    // game.
    std::unique_ptr<engine::Scene> (*scene)();
    const char* button;
    const char* sound;
  };
  for (const Case& c : std::initializer_list<Case>{
           {shell::Loding_Screen_quarvelGames::createScene, "quarvelbutton_1.png", "button_sound.mp3"},
           {shell::Main_Screen::createScene, shell::kMoreGamesPicture, "particals sound 2_FINAL.mp3"},
           {shell::level_scr::createScene, shell::kMoreGamesPicture, "particals sound 2_FINAL.mp3"},
           {shell::Loading_AD::createScene, shell::kMoreGamesPicture, "coloring_selected.mp3"},
       }) {
    Driver game;
    game.open(c.scene());
    SCOPED_TRACE(game.sceneName());
    game.wait(1.5);
    game.clearEvents();
    tapOn(game, c.button);
    game.frame();
    EXPECT_THAT(adCalls(game), ElementsAre("moreApps"));
    EXPECT_THAT(game.names("sound"), ElementsAre(c.sound));
    EXPECT_THAT(game.names("scene"), IsEmpty());
  }
}

TEST(RecipeSelect, TwoTapsOnACardOpenItsKitchenOnce) {
  Driver game;
  game.open(shell::level_scr::createScene());
  game.clearEvents();
  // No frame runs between the two taps, so the second comes before the game has moved on.
  tapOn(game, "levelQuellta_Drink1.png");
  tapOn(game, "levelQuellta_Drink1.png");
  game.frame();
  EXPECT_THAT(game.names("scene"), ElementsAre("Donut_decoration"));
  EXPECT_THAT(adCalls(game), Contains("interstitialAd").Times(1));
  EXPECT_THAT(game.names("sound"), Contains("lamp.mp3").Times(1));
}

// One touch on an overlap would act on both.
TEST(RecipeSelect, NoTwoControlsOverlapAsTheyRock) {
  Driver game({.banner = "90"});
  game.open(shell::level_scr::createScene());
  for (int frame = 0; frame < 15 * Driver::kFramesPerSecond; ++frame) {
    game.frame();
    const auto shown = game.sprites();
    ASSERT_THAT(shown, SizeIs(10));  // The background, six cards, two buttons and the ad frame.
    // Starts at 1 because the background, at 0, lies under everything else.
    for (std::size_t a = 1; a < shown.size(); ++a) {
      for (std::size_t b = a + 1; b < shown.size(); ++b) {
        ASSERT_FALSE(shown[a].box.intersects(shown[b].box))
            << shown[a].picture << " and " << shown[b].picture;
      }
    }
  }
}

}  // namespace
