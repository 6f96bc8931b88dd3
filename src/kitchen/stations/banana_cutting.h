#pragma once

#include <array>

#include "kitchen/stations/pieces.h"
#include "kitchen/stations/zoom_view.h"

namespace kitchen {

// Steps 0 to 6 of the smoothie and of the ice cream: two bananas are each peeled, sliced and tapped into the
// bowl. It brings its own hints, and the instructions for peeling and cutting.
class BananaCutting {
 public:
  enum Step { kOpen = 0, kPeel = 1, kCut = 3, kCollect = 6, kNextStep = 7 };

  // The hand's first nod, over the bananas on the table.
  static constexpr KitchenSetUp::Bob kHandBob{{348.8f, 305.58f}, {348.8f, 322.7f}};

  // `on_done` runs as the zoom view starts to close.
  BananaCutting(Kitchen& kitchen, Callback on_done);

 private:
  enum class Phase { kFirstBanana, kFirstSlices, kSecondBanana, kSecondSlices, kDone };

  void addStages();
  void addCues();
  void open();
  void peel();
  void cut();
  void showSlices();
  void bringSecondBanana();
  void finish();
  Sprite& banana() const { return *zoom_banana[0]; }

  Kitchen& kitchen_;
  Callback on_done_;
  Sprite* banana_on_table;
  ZoomView zoom_;
  std::array<Sprite*, 2> zoom_banana;  // The first is peeled both times; the second only flies in.
  Pieces slices_a;
  Pieces slices_b;
  Phase tool_phase = Phase::kFirstBanana;
};

}  // namespace kitchen
