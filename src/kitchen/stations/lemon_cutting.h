#pragma once

#include <array>

#include "kitchen/stations/pieces.h"
#include "kitchen/stations/zoom_view.h"

namespace kitchen {

// Steps 0 to 9 of the lemon soda: two lemons are each cut three times and tapped into the bowl.
class LemonCutting {
 public:
  static constexpr int kNextStep = 10;

  // `on_done` runs as the zoom view starts to close.
  LemonCutting(Kitchen& kitchen, Callback on_done);

 private:
  enum Step { kOpen = 0, kHalve = 1, kSlice = 4, kDice = 7, kCollect = 9 };

  void addStages();
  void addCues();
  void halve();
  void slice();
  void dice();
  void finishCut(Nodes gone, Nodes come);
  void splitSlice(std::size_t index);
  void finishDicing();
  void bringSecondLemon();
  void finish();
  Pieces& currentPieces() { return lemon_index == 0 ? slices_a : slices_b; }

  Kitchen& kitchen_;
  Callback on_done_;
  std::array<Sprite*, 2> zoom_lemon;
  ZoomView zoom_;
  std::array<Sprite*, 2> cloth_lemon;
  std::array<Sprite*, 2> lemon_cut_left;
  std::array<Sprite*, 3> lemon_slice;
  Pieces slices_a;
  Pieces slices_b;
  std::size_t lemon_index = 0;
  Pieces* collecting_ = nullptr;  // The set that answers to taps.
};

}  // namespace kitchen
