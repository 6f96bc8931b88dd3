#pragma once

#include "kitchen/stations/pours.h"

namespace kitchen {

// The jug and the spoons that the two sago recipes use again and again. All wait to the right of the window.
class Utensils {
 public:
  // The big spoon goes round in a vessel.
  struct Stir {
    int ready = 0;
    Vec2 drop_point;
    Vec2 set_down;             // Where the spoon shows again afterwards.
    Sprite* in_use = nullptr;  // What is seen to stir, if not `stir_spoon_in_use`.
    Vec2 from;
    Action route;
    Callback on_drop;    // Sets the vessel's contents going, and ends in the hand-over.
    Callback hand_over;  // After the praise.
  };
  // The jug is emptied into a vessel. Its hand-over praises, credits and sends the jug away.
  struct Water {
    int ready = 0;
    Vec2 drop_point;
    Vec2 set_down;
    Vec2 jug_at;
    Vec2 stream_at;
    Sprite* layer = nullptr;
    bool hints_as_jug_leaves = false;
    Callback on_drop;
    Callback hand_over;
  };
  // A spoon of dry sago goes into a vessel. Its hand-over praises, credits and sends spoon and bowl away.
  struct DrySago {
    int ready = 0;
    Vec2 home = kSpoonHome;
    Vec2 drop_point;
    Vec2 over_vessel;
    engine::Placement particles_at;
    Sprite* layer = nullptr;
    Callback hand_over;
  };

  static constexpr Vec2 kSmallBowlPlace{607.2f, 321.8f};
  static constexpr Vec2 kSpoonHome{639.6f, 349.75f};
  // Where the hint for any of them begins.
  static constexpr Vec2 kHintStart{624, 298.37f};

  explicit Utensils(Kitchen& kitchen);

  void add(const Stir& stir);
  void add(const Water& water);
  void add(const DrySago& sago);

  // Each arrives after the delay, and the hint follows.
  void bringJug(float delay);
  void bringStirSpoon(float delay);
  // The same, level from the right, wherever it was left.
  void bringStirSpoonAfresh(float delay);

  // In drawing order.
  Sprite* const stir_spoon_in_use;
  Sprite* const jug_pour;
  Sprite* const jug_stream;
  Sprite* const water_jug;
  Sprite* const sago_small_bowl;
  Sprite* const sago_spoon;
  Sprite* const stir_spoon;

 private:
  void pourSago(const DrySago& sago);

  Kitchen& kitchen_;
};

}  // namespace kitchen
