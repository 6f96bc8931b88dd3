/*
 * Runs the built game as a process of its own on a virtual display and judges it by its window,
 * its error output and its exit code. In the longer tests a playtest driver plays the same steps
 * beside it, and the driver's idea of the screen tells what the window should come to show.
 * Nothing ties the two together, so sizes, taps and the way back must be given to both, in step.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/sdl/pixels.h"
#include "support/desktop_game.h"
#include "support/eventually.h"

namespace {

using engine::Size;
using support::DesktopGame, support::Process, support::program;
using testing::EndsWith, testing::HasSubstr;

TEST(Desktop, OpensAsLargeAsFitsAndClosesCleanly) {
  // The window keeps 3 by 4 in whole pixels: a screen 601 wide has room for 200 times 3 by 4, so
  // 600 by 800.
  for (const auto& [screen, window] : {std::pair<SDL_Point, Size>{{1920, 1200}, {768, 1024}},
                                       {{1366, 768}, {576, 768}},
                                       {{601, 1200}, {600, 800}}}) {
    DesktopGame game(screen.x, screen.y);
    EXPECT_EQ(game.windowSize(), window);
    game.closeWindow();
    EXPECT_EQ(game.process().finish(), 0) << game.process().errors();
  }
}

TEST(Desktop, ItsIconIsTheBooksSmilingStar) {
  const DesktopGame game;
  support::VirtualDisplay::Icon icon;
  EXPECT_TRUE(support::eventually([&] { return !(icon = game.icon()).pixels.empty(); }));
  const platform::SurfaceHandle made(IMG_Load((platform::findAssets() / "notes_NStarImages.png").c_str()));
  const platform::SurfaceHandle star(SDL_ConvertSurfaceFormat(made.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_EQ(icon.width, star->w);
  ASSERT_EQ(icon.height, star->h);
  std::vector<std::uint32_t> pixels;
  // Row by row, because a surface's rows may be padded while the icon's pixels are compared as one
  // unbroken run.
  for (int y = 0; y < star->h; ++y) std::ranges::copy(platform::rowOf(*star, y), std::back_inserter(pixels));
  EXPECT_EQ(icon.pixels, pixels);
}

TEST(Desktop, EscapeOnTheSplashEndsTheGame) {
  DesktopGame game;
  playtest::Driver guide;
  guide.wait(1);
  ASSERT_TRUE(game.comesToShow(guide, "quarvelbg_2.png"));
  game.pressKey("Escape");
  EXPECT_EQ(game.process().finish(), 0) << game.process().errors();
}

// Resized by a person, the window keeps its shape, led by the side that they changed more.
TEST(Desktop, ClicksLeadToTheRecipeSelectAndEscapeLeadsBackInAWindowThatKeepsItsShapeAsItIsResized) {
  DesktopGame game;
  playtest::Driver guide;
  // The guide gets the new size only after the window has settled on it, so that both lay out the
  // same picture.
  const auto resize = [&](Size asked, Size kept) {
    game.resizeWindow(static_cast<int>(asked.width), static_cast<int>(asked.height));
    EXPECT_TRUE(support::eventually([&] { return game.windowSize() == kept; }))
        << "asked for " << asked.width << " by " << asked.height << ", it is " << game.windowSize().width
        << " by " << game.windowSize().height;
    guide.setDevice(kept);
  };
  resize({500, 400}, {300, 400});
  game.pressKey("Return");

  for (const char* play_button : {"quarvel_play.png", "mainPlay_Button.png"}) {
    guide.wait(10);
    ASSERT_TRUE(game.comesToShow(guide, play_button));
    const engine::Vec2 centre = guide.find(play_button).value().box.centre();
    game.tap(centre);
    guide.tap(centre);
  }
  guide.frame();
  ASSERT_EQ(guide.sceneName(), "level_scr");
  ASSERT_TRUE(game.comesToShow(guide, "levelLevel_Screen_Bg.png"));

  // From 300 by 400 the width changes by 150 and the height by 10, so the width leads: 450 by 600.
  resize({450, 410}, {450, 600});
  // The guide goes back first, and the game must not follow yet: this proves that it is Escape
  // that brings the table back.
  guide.back();
  guide.wait(10);
  ASSERT_FALSE(game.shows(guide, "mainTable.png"));
  game.pressKey("Escape");
  EXPECT_TRUE(game.comesToShow(guide, "mainTable.png"));
}

TEST(Desktop, WithoutADisplayItSaysSoAndFails) {
  // An empty environment names no display.
  Process game({"env", "-i", program("sip-and-scoop")});
  EXPECT_EQ(game.finish(), 1);
  // The leading line break makes the message a line of its own.
  EXPECT_THAT(game.errors(), EndsWith("\nsip-and-scoop: there is no display to play on\n"));
}

TEST(Desktop, WithoutItsAssetsItSaysWhereItLookedAndFails) {
  const support::ScratchFolder elsewhere;
  copy_file(program("sip-and-scoop"), elsewhere / "game");
  Process game({elsewhere / "game"});
  EXPECT_EQ(game.finish(), 1);
  EXPECT_THAT(game.errors(), HasSubstr("no assets folder at " + (elsewhere / "assets").string()));
}

}  // namespace
