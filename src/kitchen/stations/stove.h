#pragma once

#include <string>

#include "kitchen/stations/utensils.h"

namespace kitchen {

// Sago is boiled: the stove is lit, the pot put on it and filled with water, the sago goes in and is stirred.
// How the sago goes in is each recipe's own stage.
class Stove {
 public:
  // Counted from `first_step`.
  static constexpr int kLight = 0, kPot = 2, kWater = 4, kSago = 7, kCook = 10, kNextStep = 13;

  struct SetUp {
    int first_step = 0;
    std::string sago_picture;
    Vec2 sago_at;
    float sago_scale = 1;
    // Whether the sago is added to the pot before its water, and so drawn under it.
    bool sago_under_water = false;
    int pouring_z = 0;  // Of the tilted jug and its stream.
    bool hints_as_jug_leaves = false;
    Callback bring_sago;
  };
  struct Cooking {
    Sprite* in_use = nullptr;
    Vec2 from;
    Action route;
    Vec2 spoon_exit;
    Callback bring_next;
  };

  Stove(Kitchen& kitchen, Utensils& utensils, const SetUp& set_up);

  // The last stage, which is added apart because its spoon may be one of the pot's children.
  void addCooking(const Cooking& cooking);

  // It slides in after the delay, and the hint follows.
  void bringIn(float delay);

  Sprite* vessel() const { return pot; }
  Sprite* sago() const { return sago_in_pot; }

 private:
  void fillPot(const SetUp& set_up);
  void addLighting();
  void addPot();
  void addWater(const SetUp& set_up);
  void addHints();

  Kitchen& kitchen_;
  Utensils& utensils_;
  int first_step_;
  Sprite *stove, *stove_knob, *stove_fire;
  Sprite *pot, *pot_front;
  Sprite *water_in_pot, *sago_in_pot, *pot_cooking_anim;
};

}  // namespace kitchen
