/*
 * Feeds made-up SDL events to Input and compares what a listening layer hears, written as short
 * notes in order. Mouse and fingers end up as one touch: whichever presses first holds it until it
 * is released or cancelled, and the others are ignored meanwhile. Positions go from the window,
 * counted from its top, to the game's 768 by 1024 points, counted from the bottom. Key releases
 * and window events lead to the back key and to the engine's frame loop.
 */
#include "platform/sdl/input.h"

#include <gmock/gmock.h>

#include "playtest/driver.h"

namespace platform {
namespace {

using testing::ElementsAre;

// The window is shown at half its size, so the game hears twice the mouse's coordinates.
class InputTest : public testing::Test {
 protected:
  InputTest() {
    game.open(engine::makeScene<engine::Layer>());
    // One note serves both down and move, with the first word bound in advance. It returns true so
    // that the layer takes the touch and goes on hearing it.
    const auto note = [this](const std::string& what, engine::Vec2 at) {
      heard.push_back(what + std::to_string(std::lround(at.x)) + ',' + std::to_string(std::lround(at.y)));
      return true;
    };
    game.layer().listenForTouches({.down = std::bind_front(note, "down "),
                                   .move = std::bind_front(note, "move "),
                                   .up = [this] { heard.emplace_back("up"); }});
    game.layer().listenForBackKey([this] { heard.emplace_back("back"); });
  }

  void send(const SDL_Event& event) { input.handle(event, {384, 512}); }
  void button(Uint32 type, int x, int y, Uint8 which_button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    send({.button = {.type = type, .which = mouse, .button = which_button, .x = x, .y = y}});
  }
  void motion(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
  // Fingers are placed by fractions of the window, from 0 to 1, not by pixels.
  void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    send({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
  }
  void window(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

  playtest::Driver game;
  Input input{game.engine(), game.application()};
  std::vector<std::string> heard;
};

TEST_F(InputTest, TheLeftButtonIsTheFingerAndStaysInTheWindow) {
  motion(1, 1);
  button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, 10, 12);
  button(SDL_MOUSEBUTTONUP, 10, 12, SDL_BUTTON_RIGHT);
  // Twice -30 is left of the picture and 1024 - 2 * 900 is below it, so both are held at 0.
  motion(-30, 900);
  button(SDL_MOUSEBUTTONUP, -30, 900);
  motion(1, 1);
  EXPECT_THAT(heard, ElementsAre("down 20,1000", "move 0,0", "up"));
}

// A window of another shape than the picture's shows it in the middle, at its own shape.
TEST_F(InputTest, InAWindowOfAnotherShapeTheGameIsHeardInThePicturesBox) {
  const engine::Size wide{900, 500};  // The picture is 375 wide, from 262.
  input.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 262, .y = 0}}, wide);
  // The picture's 375 pixels stand for 768 points, so 637 - 262 = 375 gives 768. The next move, at
  // 100, is left of the picture and held at 0.
  input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = 637, .y = 500}}, wide);
  input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 250}}, wide);
  input.handle({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 100, .y = 250}}, wide);
  // The middle of the window is half a point right of the picture's.
  input.handle({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 7, .x = 0.5f, .y = 0.5f}}, wide);
  EXPECT_THAT(heard, ElementsAre("down 0,1024", "move 768,0", "move 0,512", "up", "down 385,512"));
}

TEST_F(InputTest, OnlyTheFirstFingerIsHeardAndNoEcho) {
  // SDL marks a mouse event made from a touch, and a touch made from the mouse, with these ids;
  // hearing them would count one press twice.
  button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 0, 0, 0, SDL_MOUSE_TOUCHID);
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 2, 0, 0);
  button(SDL_MOUSEBUTTONDOWN, 1, 1);
  button(SDL_MOUSEBUTTONUP, 1, 1);
  finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f);
  finger(SDL_FINGERUP, 1, 0.25f, 0.5f);
  // The second finger pressed while the first was down, so it stays unheard even after the first
  // has gone.
  finger(SDL_FINGERMOTION, 2, 1, 1);
  finger(SDL_FINGERUP, 2, 1, 1);
  EXPECT_THAT(heard, ElementsAre("down 384,768", "move 192,512", "up"));
}

TEST_F(InputTest, LosingFocusCancelsADragAndFreesTheTouch) {
  button(SDL_MOUSEBUTTONDOWN, 0, 0);
  // A cancelled drag gives no "up". The touch is free again, so the finger's press is heard, and
  // the late release of the mouse does not end it.
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  motion(5, 5);
  finger(SDL_FINGERDOWN, 1, 1, 1);
  button(SDL_MOUSEBUTTONUP, 5, 5);
  EXPECT_THAT(heard, ElementsAre("down 0,1024", "down 768,0"));
}

TEST_F(InputTest, OnlyTheReleaseOfEscapeOrBackIsTheBackKey) {
  for (const SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE, SDLK_AC_BACK, SDLK_BACKSPACE}) {
    // Two presses before the release, as a held key repeats.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYDOWN, SDL_KEYUP}) {
      send({.key = {.type = type, .keysym = {.sym = key}}});
    }
  }
  EXPECT_THAT(heard, ElementsAre("back", "back"));
}

TEST_F(InputTest, MinimisingIsBackgroundHoweverTheWindowComesBack) {
  for (const Uint8 comeback : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED}) {
    button(SDL_MOUSEBUTTONDOWN, 0, 0);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(game.engine().isFrameLoopRunning());
    window(comeback);
    EXPECT_TRUE(game.engine().isFrameLoopRunning());
    // Minimising has cancelled the press, so this release is silent and the next round can press
    // again.
    button(SDL_MOUSEBUTTONUP, 0, 0);
  }
  EXPECT_THAT(heard, ElementsAre("down 0,1024", "down 0,1024"));
}

}  // namespace
}  // namespace platform
