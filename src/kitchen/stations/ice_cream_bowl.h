#pragma once

#include "kitchen/kitchen.h"
#include "kitchen/stations/blender.h"

namespace kitchen {

// The bowl in which the ice cream is made: the blend is poured in, flavoured, stirred and wrapped.
class IceCreamBowl {
 public:
  static constexpr int kFirstStep = 26;
  static constexpr int kNextStep = 40;

  // Out of sight, until the blender has given up its jug.
  IceCreamBowl(Kitchen& kitchen, const Blender& blender);

  // Slides in, and then shows the hint.
  void bringIn();

  Sprite* bowl() const { return ice_cream_bowl; }
  // A child of the bowl.
  Sprite* wrap() const { return plastic_wrap; }

 private:
  // A tool that lives in a bottle or a jar, and shows by itself only while it is out.
  struct Dipper {
    Sprite* holder;
    const char* with_tool;
    const char* without_tool;
    Sprite* tool;
    Vec2 home;

    void takeOut() const;
    void putAway() const;
    Action goBack() const;
  };

  void addCues();
  void addBlend(const Blender& blender);
  void addFlavour(int ready, const Dipper& dipper, Callback on_drop, Callback then);
  void addVanilla();
  void addHoney();
  void addStirring();
  void addWrapping();
  void stir();

  Kitchen& kitchen_;
  Sprite *ice_cream_bowl, *blend_in_bowl, *honey_in_bowl, *vanilla_in_bowl, *plastic_wrap;
  Sprite *smoothie_pour, *smoothie_stream;
  Sprite *honey_jar, *honey_stream, *honey_stick, *vanilla_bottle, *vanilla_dropper;
  Sprite *stir_spoon, *stir_spoon_in_use;
};

}  // namespace kitchen
