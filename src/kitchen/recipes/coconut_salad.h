#pragma once

#include <memory>

#include "kitchen/kitchen.h"
#include "kitchen/stations/mixing_bowl.h"
#include "kitchen/stations/sieve.h"
#include "kitchen/stations/spooned_glass.h"
#include "kitchen/stations/stove.h"

namespace kitchen {

// Recipe 5: sago is washed, boiled and drained, and mixed with coconut, banana, milk and jello.
class CoconutSalad : public Kitchen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<CoconutSalad>(); }

  CoconutSalad();

 private:
  enum Step {
    kDrySago = 0,
    kSoak = 3,
    kWash = 6,
    kStove = 9,
    kSieve = kStove + Stove::kNextStep,
    kMeat = kSieve + Sieve::kNextStep,
    kBanana = 37,
    kCoconutWater = 40,
    kMilk = 43,
    kCondensedMilk = 46,
    kBoiledSago = 49,
    kFirstMix = 52,
    kJello = 55,
    kSecondMix = 58,
    kSyrup = 61,
    kThirdMix = 64,
    kGlass = 67,
    kServe = 70,
    kDone = 71,
  };

  // coconut_salad.cpp: from the dry sago to the sieve.
  void addCues();
  void addWashing();
  void washSago();
  void addSagoForPot();
  void addCooking();

  // coconut_salad_mixing.cpp
  void addMixing();
  void addMixingHints();
  void addMeat();
  void addBanana();
  void addCoconutWater();
  void addMilk();
  void addCondensedMilk();
  void addBoiledSago();
  void addJello();
  void addSyrup();
  void addMixes();
  void bringIngredients();
  // Sends a bowl off to the left, and the spoon comes to mix in what it held.
  void swapForSpoon(Sprite* bowl, float clink_delay);

  Utensils utensils_;
  Stove stove_;
  Sieve sieve_;
  MixingBowl bowl_;
  SpoonedGlass glass_;

  Sprite *sago_big_bowl_back, *sago_in_big_bowl, *water_in_big_bowl, *sago_big_bowl_front;
  Sprite* sago_bowl_for_pot;

  // In the mixing bowl.
  Sprite *coconut_meat_in_bowl, *banana_in_bowl, *coconut_water_in_bowl, *evaporated_milk_in_bowl;
  Sprite *condensed_milk_in_bowl, *filtered_sago_in_bowl, *jello_in_bowl, *rose_syrup_in_bowl, *mix_anim;

  // Around it.
  Sprite *coconut_meat_bowl, *coconut_spoon, *banana_bowl, *milk_bowl, *coconut_water_bottle;
  Sprite *condensed_milk_can, *filtered_sago_bowl, *jello_bowl, *rose_syrup_bowl;
};

}  // namespace kitchen
