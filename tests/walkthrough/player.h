#pragma once

#include <functional>
#include <string_view>

#include "playtest/driver.h"
#include "walkthrough/walkthrough.h"

namespace walkthrough {

inline constexpr engine::Rect kWindow = engine::Rect::of({768, 1024});

// Plays the running kitchen from whatever state it is in, touching only what shows in the window.
class Player {
 public:
  // Long enough for the slowest hand-over, with its hint and its instruction.
  static constexpr double kLookingTime = 5;

  struct Watcher {
    std::function<void()> each_frame;
    std::function<void(const Gesture&)> before_gesture;
  };

  Player(playtest::Driver& game, const Walkthrough& recipe, Watcher watcher = {})
      : game_(game), recipe_(recipe), watcher_(std::move(watcher)) {}

  // These give up, with false, when a long row of tries has led nowhere.
  // Stops in the very frame in which the step is reached or passed: the hand-over has only just begun.
  [[nodiscard]] bool playUntil(int step);
  // Until the next button is there and the last page has been earned.
  [[nodiscard]] bool finish();

  void wait(double seconds);
  // Touches what the present step asks for, without waiting first.
  void makeGesture();
  // False if the picture does not show in the window.
  bool tap(std::string_view picture);
  // The middle of what shows of each picture whose name begins so.
  std::vector<engine::Vec2> spotsOf(std::string_view picture) const;
  // The sprite on the banner.
  const engine::Sprite& instruction() const;
  int step() const { return game_.stepCount().value_or(-1); }
  // Null while there is nothing to do.
  const Gesture* gesture() const { return recipe_.gestureAt(step()); }

 private:
  bool play(const std::function<bool()>& done);
  bool waitFor(double seconds, const std::function<bool()>& done);
  void touch(engine::Vec2 spot, const Gesture& gesture);
  engine::Vec2 toWindow(engine::Vec2 point) const { return game_.layer().toParent().apply(point); }

  playtest::Driver& game_;
  const Walkthrough& recipe_;
  Watcher watcher_;
};

}  // namespace walkthrough
