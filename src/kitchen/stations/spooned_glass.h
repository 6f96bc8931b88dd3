#pragma once

#include <string>

#include "kitchen/kitchen.h"

namespace kitchen {

// A glass is filled from a bowl in two spoonfuls. When the bowl has left, the hand-over at `ready` + 3 is the
// recipe's.
class SpoonedGlass {
 public:
  struct SetUp {
    int ready = 0;
    // Pictures.
    std::string drink;
    std::string bowl;
    std::string full_spoon;
    std::string tilted_spoon;
    std::string stream;  // The beginning of its two frames' names.
    std::string dish;
  };

  SpoonedGlass(Kitchen& kitchen, SetUp set_up);

  // The hint follows the glass.
  void bringIn(float bowl_delay, float glass_delay);
  // The finale: the finished dish takes the glass's place.
  void serve();
  // The parent for a topping.
  Sprite* glass() const { return glass_front; }

 private:
  void pour();
  void finishSpoonful();

  Kitchen& kitchen_;
  SetUp set_up_;
  Sprite *glass_front, *drink_in_glass, *final_glass;
  Sprite *drinks_bowl, *drink_spoon, *drink_spoon_pour, *drink_stream;
  int glass_pour_count = 0;
};

}  // namespace kitchen
