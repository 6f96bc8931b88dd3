#pragma once

#include <set>

#include "engine/random.h"
#include "walkthrough/player.h"

// A four-year-old. Does anything at any moment, except leave the kitchen by Yes or by the next button.
class WildPlayer {
 public:
  WildPlayer(playtest::Driver& game, walkthrough::Player& player, std::uint64_t seed)
      : game_(game), player_(player), random_(seed) {}

  // May leave the book or the prompt open, and a tool in the air.
  void rampage();
  // True once in so many times.
  bool chance(std::size_t one_in) { return random_.below(one_in) == 0; }
  const std::set<int>& disturbedSteps() const { return disturbed_steps_; }

 private:
  void act();
  void pause();
  void down(engine::Vec2 point);
  void tap(engine::Vec2 point);
  void drag();
  void interrupt();
  engine::Vec2 anyPoint();
  engine::Vec2 anyThing();
  engine::Vec2 theTool();

  playtest::Driver& game_;
  walkthrough::Player& player_;
  engine::Random random_;
  std::set<int> disturbed_steps_;
};
