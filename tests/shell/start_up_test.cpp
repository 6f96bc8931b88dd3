/*
 * Checks what a launch leaves behind: the sounds, sizes, first scene, ad calls and cleared
 * globals. Constructing a Driver is the launch, so a test that needs an earlier state sets it
 * before that. The last test sends the game to the background and back.
 */
#include <gmock/gmock.h>

#include "shell/globals.h"
#include "shell/watching.h"

namespace {

using namespace testing;
using namespace watching;
using playtest::Driver;

TEST(StartUp, SetsUpSoundWindowSplashAndBanner) {
  Driver game({.device = {1080, 1920}});

  EXPECT_THAT(game.log().debugLines(), ElementsAre(StartsWith("main: ")));
  EXPECT_THAT(game.audio().preloaded(), SizeIs(51));
  EXPECT_EQ(shell::ResolutionSize, (engine::Size{1080, 1920}));
  EXPECT_EQ(shell::Device_Resosultion_Height, 1920);
  EXPECT_EQ(game.layer().size(), (engine::Size{768, 1024}));
  EXPECT_EQ(game.sceneName(), "Loding_Screen_quarvelGames");
  EXPECT_THAT(adCalls(game), ElementsAre("rectangleBannerHide", "bannerAdTop", "bannerAdTop"));
  EXPECT_EQ(game.audio().music(), "BGM_game_3.mp3");
  EXPECT_FLOAT_EQ(game.audio().musicVolume(), 0.3f);
  EXPECT_THAT(game.names("missing"), IsEmpty());
}

TEST(StartUp, InheritsNothingFromAnEarlierLaunch) {
  // Anything but 0 would do, so that the launch has something to clear.
  shell::open_check = shell::popup_close = shell::popup_step_count = shell::level_count = 1;
  const Driver game;
  EXPECT_THAT(
      (std::array{shell::open_check, shell::popup_close, shell::popup_step_count, shell::level_count}),
      Each(0));
}

TEST(StartUp, TheBackgroundHoldsTheGameAndLeavesMusicAndAdsAlone) {
  Driver game;
  // Falls between two steps of the count, which reaches 10 at 3.0 s and 12 at 3.1 s.
  game.wait(3.05);
  game.clearEvents();

  game.background();
  game.wait(10);
  EXPECT_EQ(labelText(game), "10");
  EXPECT_TRUE(game.audio().isMusicPlaying());

  game.foreground();
  game.wait(1);
  // One second is ten steps of 2, from 10 to 30. Had the 10 s away counted, the label would be
  // empty by now.
  EXPECT_EQ(labelText(game), "30");
  EXPECT_THAT(game.events(), IsEmpty());
}

}  // namespace
