#pragma once

#include <string>

#include "meters.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/console_log.h"
#include "platform/sdl/trimmer.h"
#include "platform/sdl/window.h"
#include "playtest/driver.h"

namespace benchmarks {

struct BareLoop {
  Cost frame;
  double peak_megabytes = 0;
};

BareLoop runBareLoop();

// The game with the window, the drawing and the sound of `sip-and-scoop`, but on the driver's clock.
class Desk {
 public:
  // With the splash on show and the effects preloaded.
  Desk();

  playtest::Driver& game() { return game_; }
  void show();
  // Draws the frame whole, however little has changed since the last, and shows it.
  void showWhole() {
    window_.forgetFrame();
    show();
  }
  // Shows the frame, and says so, only if it paints a picture that has never been painted. That loads the
  // same pictures at the same moments as showing every frame would, in a fraction of the time.
  bool showIfNew();
  // What the host does with the time that a frame leaves.
  void useSpareTime() { game_.engine().prepareNextPicture(); }
  // The host's round after a step, with the shortcut of `showIfNew`. Yet every frame is presented: until one
  // is, the pictures let go keep their memory, and the peak climbs from round to round.
  void passFrame() {
    if (!showIfNew()) window_.present();
    useSpareTime();
  }
  // The scene, the step and the time, to find the frame again by.
  std::string where() const;

 private:
  platform::ConsoleLog log_;
  platform::Window window_;
  platform::SdlAudio audio_;
  playtest::Driver game_;
  engine::Canvas canvas_;
  platform::Trimmer trimmer_;
};

}  // namespace benchmarks
