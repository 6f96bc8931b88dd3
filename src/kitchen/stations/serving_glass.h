#pragma once

#include <string>

#include "kitchen/stations/blender.h"
#include "kitchen/stations/pours.h"

namespace kitchen {

// The last stage of the smoothie and of the milkshake: the blender's jug is poured into a glass, and the
// finale follows. It brings its own hint; the instructions are the recipe's.
class ServingGlass {
 public:
  // Counted from the stage's ready value.
  static constexpr int kServed = 3;

  struct SetUp {
    int ready = 0;
    std::string drink;
    std::string tilted_jug;
    std::string stream;       // What the names of its two frames begin with.
    std::string final_glass;  // If set, the garnished drink, which takes the place of the filled glass.
    float jug_leave_delay = 0;
  };

  ServingGlass(Kitchen& kitchen, const Blender& blender, SetUp set_up);

  // For when the jug is out: credits that step, slides the glass in and points at the jug.
  void bringIn();

 private:
  void serve(const StreamPour& pour);

  Kitchen& kitchen_;
  SetUp set_up_;
  Sprite *drink_in_glass, *glass_front, *glass_back;  // In the order they are drawn: the back is the rim.
};

}  // namespace kitchen
