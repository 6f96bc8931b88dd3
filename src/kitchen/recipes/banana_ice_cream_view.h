#pragma once

#include <memory>

#include "kitchen/kitchen.h"
#include "kitchen/stations/banana_cutting.h"
#include "kitchen/stations/blender.h"
#include "kitchen/stations/cone_filling.h"
#include "kitchen/stations/decoration_panel.h"
#include "kitchen/stations/fridge.h"
#include "kitchen/stations/ice_cream_bowl.h"

namespace kitchen {

// Recipe 4: bananas blended with milk, flavoured, frozen, scooped onto a cone and decorated. It has no
// finale: decorating goes on until the next button is tapped.
class BAnanaIceCreamView : public Kitchen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<BAnanaIceCreamView>(); }

  BAnanaIceCreamView();

 private:
  void buildTools();
  void addCues();

  void addBanana();
  void addMilkPowder();
  void addMilk();
  void addSkimMilk();

  void setTable();
  void clearTable();
  void bringBowl();

  BananaCutting cutting_;
  Blender blender_;
  IceCreamBowl bowl_;
  Fridge fridge_;
  ConeFilling cone_;
  DecorationPanel decoration_;

  // On the table, round the blender.
  Sprite *banana_bowl, *sugar_powder, *sugar_spoon, *milk_pack, *skim_milk_bowl;
};

}  // namespace kitchen
