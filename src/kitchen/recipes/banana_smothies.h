#pragma once

#include <memory>

#include "kitchen/kitchen.h"
#include "kitchen/stations/banana_cutting.h"
#include "kitchen/stations/blender.h"
#include "kitchen/stations/serving_glass.h"

namespace kitchen {

// Recipe 2: bananas, orange and berries, blended with yoghurt and ice.
class BananaSmothies : public Kitchen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<BananaSmothies>(); }

  BananaSmothies();

 private:
  void buildLayers();
  void buildTools();
  void addCues();

  void addFruit();
  void addYoghurt();
  void addIce();
  void addWater();

  void setTable();
  void replaceFruitBowls();
  void tipYoghurt();
  void clearTable();

  BananaCutting cutting_;
  Blender blender_;
  ServingGlass glass_;

  // In the blender.
  Sprite *banana_in_mixer, *blueberry_in_mixer, *orange_in_mixer, *strawberry_in_mixer;
  Sprite *yoghurt_in_mixer, *ice_in_mixer, *water_in_mixer;
  Sprite *water_pour, *water_stream;

  // On the table.
  Sprite *banana_bowl, *orange_bowl, *blueberry_bowl, *strawberry_bowl;
  Sprite *yoghurt_bowl, *yoghurt_spoon, *crush_ice_bowl, *ice_spoon, *water_bottle;
};

}  // namespace kitchen
