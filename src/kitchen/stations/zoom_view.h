#pragma once

#include "kitchen/kitchen.h"

namespace kitchen {

// The close-up of the cloth on which fruit is cut, with its knife and its bowl. The fruit is the recipe's.
class ZoomView {
 public:
  struct Cut {
    int ready = 0;
    Vec2 drop_point{272.4f, 515};
    Callback on_drop;  // Sets the knife going.
    Callback hand_over;
  };

  static constexpr Vec2 kKnifeHome{327.6f, 175.63f};

  // Closed. The recipe adds its fruit to layer().
  explicit ZoomView(Kitchen& kitchen);

  Node& layer() const { return *zoom_layer; }
  Sprite& blade() const { return *knife; }

  // Grows to fill the window, and then shows the hint.
  void open();
  // Waits 0.6 s, shrinks away over whatever the recipe sets out meanwhile, and then does `then`.
  void close(Action then = Action());

  void addCut(Cut cut);
  void putKnifeAway();

 private:
  Kitchen& kitchen_;
  Node* zoom_layer;
  Sprite* knife_button;
  Sprite* knife;
};

}  // namespace kitchen
