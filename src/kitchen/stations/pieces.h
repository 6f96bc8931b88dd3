#pragma once

#include <string>
#include <vector>

#include "kitchen/kitchen.h"

namespace kitchen {

// The pieces of one cut fruit in the zoom view. Each flies into the bowl when it is tapped.
class Pieces {
 public:
  struct Piece {
    std::string picture;
    Vec2 on_cloth;
    Vec2 in_bowl;
  };
  struct SetUp {
    std::vector<Piece> pieces;
    float scale = 1;
    float scale_in_bowl = 0.3f;
    int z = 0;
    float clink_delay = 0;
    Callback on_all_collected;  // Once, when a piece lands and none is left on the cloth.
  };

  // All hidden.
  Pieces(Kitchen& kitchen, Node& zoom_layer, SetUp set_up);

  void show(std::size_t index) { sprites_.at(index)->show(); }
  void showAll();
  // Takes every piece under the finger.
  void collectAt(Vec2 point);

 private:
  void count();

  Kitchen& kitchen_;
  SetUp set_up_;
  std::vector<Sprite*> sprites_;
};

}  // namespace kitchen
