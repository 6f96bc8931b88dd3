#pragma once

#include "kitchen/kitchen.h"

namespace kitchen {

// The cold bowl is unwrapped, and a scoop of it goes onto a cone.
class ConeFilling {
 public:
  static constexpr int kFirstStep = 53;
  static constexpr int kNextStep = 62;

  // `on_filled` comes with the next step, as the cone sets off for the middle of the cleared table.
  ConeFilling(Kitchen& kitchen, Sprite* bowl, Sprite* wrap, Callback on_filled);

  // The cone and its ice cream are its children.
  Node& stand() const { return *cone_stand; }

 private:
  void addUnwrapping(Sprite* bowl, Sprite* wrap);
  void addScooping();
  void addServing(Sprite* bowl);
  void waggleScoop(Vec2 place, float seconds_each, Action then);

  Kitchen& kitchen_;
  Sprite *cone_stand, *cream_in_cone, *scoop;
};

}  // namespace kitchen
