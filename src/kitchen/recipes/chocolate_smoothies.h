#pragma once

#include <memory>

#include "kitchen/kitchen.h"
#include "kitchen/stations/blender.h"
#include "kitchen/stations/pours.h"
#include "kitchen/stations/serving_glass.h"

namespace kitchen {

// Recipe 3: cocoa, sugar, milk, syrup and ice, blended into a milkshake.
class ChocolateSmoothies : public Kitchen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<ChocolateSmoothies>(); }

  ChocolateSmoothies();

 private:
  void buildLayers();
  void buildTable();
  void addCues();

  void addCocoa();
  void addSugar();
  void addMilk();
  void addSyrup();
  void addIce();

  // The same stage, with the jar's front raised while it pours.
  DragStage behindGlass(DragStage stage);
  void openCocoa();
  void putCocoaAway();
  void clearTable();

  Blender blender_;
  ServingGlass glass_;

  // In and over the blender.
  Sprite *cocoa_in_mixer, *sugar_in_mixer, *milk_in_mixer, *syrup_in_mixer, *ice_in_mixer;
  Sprite *milk_pour, *milk_stream, *syrup_pour, *syrup_stream;

  // On the table.
  Sprite *cocoa_jar, *cocoa_lid, *cocoa_spoon, *sugar_powder, *sugar_spoon;
  Sprite *milk_pack, *syrup_bottle, *crush_ice_bowl, *ice_spoon;
};

}  // namespace kitchen
