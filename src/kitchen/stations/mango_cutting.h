#pragma once

#include <array>

#include "kitchen/stations/pieces.h"
#include "kitchen/stations/zoom_view.h"

namespace kitchen {

// Steps 0 to 10 of the mango dessert: the mango is cut three times and its cubes are tapped into the bowl.
class MangoCutting {
 public:
  static constexpr int kNextStep = 11;

  // `on_done` runs 1.6 s before the zoom view has closed.
  MangoCutting(Kitchen& kitchen, Callback on_done);

 private:
  enum Step { kOpen = 0, kHalve = 1, kScore = 4, kDice = 7, kCollect = 10 };

  void addStages();
  void addCues();
  void cut(Vec2 start, const std::vector<Vec2>& strokes, std::initializer_list<float> chops);
  void finishCut(Nodes gone, Nodes come, float hint_delay);
  void finish();

  Kitchen& kitchen_;
  Callback on_done_;
  Sprite* table_mango;
  ZoomView zoom_;
  Sprite* board_mango;
  Sprite* mango_cut_1;
  std::array<Sprite*, 2> mango_cut;
  Pieces mango_cube;
};

}  // namespace kitchen
