#pragma once

#include <memory>

#include "kitchen/kitchen.h"
#include "kitchen/stations/mango_cutting.h"
#include "kitchen/stations/mixing_bowl.h"
#include "kitchen/stations/sieve.h"
#include "kitchen/stations/spooned_glass.h"
#include "kitchen/stations/stove.h"

namespace kitchen {

// Recipe 6: a mango is diced, sago is boiled and drained, and both are mixed with milk, cream and jello.
class Mango_Dessert : public Kitchen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<Mango_Dessert>(); }

  Mango_Dessert();

 private:
  void addCues();
  void addDrySago();
  void addCooking();
  void fillBowl();
  void addLiquids();
  void addMango();
  void addBoiledSago();
  void addJello();
  void addMixes();
  void addTopping(const TumblePour& into_bowl);

  void bringSago();
  void bringIngredients();
  // Credits the pour, and sends its empty bowl off to the left.
  void dismiss(Sprite* bowl);
  void swapForSpoon(Sprite* bowl);

  MangoCutting cutting_;
  Utensils utensils_;
  Stove stove_;
  Sieve sieve_;
  MixingBowl bowl_;
  SpoonedGlass glass_;

  // In the mixing bowl.
  Sprite *milk_in_bowl, *cream_in_bowl, *condensed_milk_in_bowl, *mango_in_bowl, *filtered_sago_in_bowl;
  Sprite *mix_anim, *mix_anim_end;

  // Around it.
  Sprite *milk_pack, *condensed_milk_can, *cream_bowl, *mango_cubes_bowl, *filtered_sago_bowl, *jello_bowl;
};

}  // namespace kitchen
