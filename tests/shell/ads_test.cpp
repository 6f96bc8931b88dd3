/*
 * Checks how screens shrink to make room for a banner, and when and where they ask for the icon
 * ad. A Driver runs the game without a window and plays the ad service: `banner` is its answer for
 * the banner's height in device pixels, as text, and `icon` its answer on whether there is an
 * icon. The tests then read the layer's scale, the sprites and the recorded service calls.
 */
#include <gmock/gmock.h>

#include "shell/level_scr.h"
#include "shell/loading_ad.h"
#include "shell/main_screen.h"
#include "shell/watching.h"

namespace {

using namespace testing;
using namespace watching;
using playtest::Driver;

TEST(BannerFit, CatchesALateBannerAtTheNextSecondAndOnlyOnce) {
  Driver game({.device = {1080, 1920}, .icon = "YES"});
  game.open(shell::Main_Screen::createScene());
  game.wait(1.5);
  // 96 of 1920 pixels is a share of 0.05, so the scale should become 0.95. At 1.95 s it is still
  // 1, and by 2.05 s the change is due.
  game.setBanner("96");
  game.wait(0.45);
  EXPECT_EQ(game.layer().scale().y, 1);

  game.wait(0.1);
  // Taken up, 300 would give about 0.84; the 0.95 below shows that the first height stays.
  game.setBanner("300");
  game.wait(3);
  const engine::Rect background = game.find("mainMain_Screen_Bg.png").value().box;
  EXPECT_EQ(background.min, engine::Vec2{});
  EXPECT_FLOAT_EQ(background.max.x, 768);
  EXPECT_FLOAT_EQ(background.max.y, 1024 * 0.95f);
  EXPECT_FALSE(game.find("FrameAd.png"));
  EXPECT_THAT(game.names("java"), Not(Contains("showIconAd")));
}

TEST(BannerFit, StartsTheMusicOnlyWhenThereIsNone) {
  Driver game({.banner = "90"});
  game.open(shell::Main_Screen::createScene());
  game.wait(2.5);
  EXPECT_EQ(game.audio().musicStarts(), 1);

  engine::audio().stopMusic();
  game.wait(1);
  EXPECT_EQ(game.audio().musicStarts(), 2);
}

TEST(IconAd, FollowsWhatTheServiceAnswers) {
  struct Case {
    const char* banner;
    const char* icon;
    bool framed;
    bool shown;
    float scale;
  };
  // The height is the leading number, 0 without one and held to the range of an int, and the scale
  // is 1 - height / 1000. The frame needs more than 20 here, and the icon also an exact YES.
  for (const Case& c : std::initializer_list<Case>{
           {"20", "YES", false, false, 0.98f},
           {"21", "YES", true, true, 0.979f},
           {"21", "yes", true, false, 0.979f},
           {" 90px", "", true, false, 0.91f},
           {"", "YES", false, false, 1},
           {"tall", "YES", false, false, 1},
           {"-4", "YES", false, false, 1.004f},
           {"1000", "YES", true, true, 0},
           {"99999999999", "YES", true, true, 1 - 2147483.648f},
           {"-99999999999", "YES", false, false, 1 + 2147483.648f},
       }) {
    SCOPED_TRACE(std::string(c.banner) + "/" + c.icon);
    Driver game({.device = {600, 1000}, .banner = c.banner, .icon = c.icon});
    game.open(shell::level_scr::createScene());
    EXPECT_FLOAT_EQ(game.layer().scale().y, c.scale);
    EXPECT_EQ(game.find("FrameAd.png").has_value(), c.framed);
    EXPECT_THAT(game.names("java"), Contains("showIconAd").Times(c.shown ? 1 : 0));

    // However flat or tall the answer has made the screen, it can be drawn, touched and left.
    game.wait(1.1);
    game.draw();
    game.tap({384, 0});
    game.back();
    game.frame();
    EXPECT_EQ(game.sceneName(), "Main_Screen");
  }
}

TEST(IconAd, IsGivenInDevicePixelsFromTheTopLeft) {
  Driver game({.device = {1080, 1920}, .banner = "96", .icon = "YES"});
  game.clearEvents();
  game.open(shell::Main_Screen::createScene());
  game.open(shell::level_scr::createScene());
  // 100 units square become 100 * 1080 / 768 = 140 by 100 * 1920 / 1024 = 187 pixels, fractions
  // dropped.
  EXPECT_THAT(adCalls(game), ElementsAre("showIconAd 219 796 140 187", "showIconAd 479 734 140 187"));
}

TEST(IconAd, NeedsNoBannerOnTheLoadingScreen) {
  Driver game({.icon = "YES"});
  game.open(shell::Loading_AD::createScene());
  EXPECT_THAT(adCalls(game), Contains("showIconAd 90 834 100 100"));
  EXPECT_TRUE(game.find("FrameAd.png"));
}

}  // namespace
