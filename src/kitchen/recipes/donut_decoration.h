/*
 * Declares the scene for a lemon, mint and soda drink, split into set-up functions, which prepare
 * one ingredient or tool apiece, and actions such as pourIntoGlass() and pound(), which take no
 * part in naming a step themselves. The sprite pointers are the state they share.
 */
#pragma once

#include <memory>
#include <vector>

#include "kitchen/kitchen.h"
#include "kitchen/stations/lemon_cutting.h"
#include "kitchen/stations/pours.h"

namespace kitchen {

// Recipe 1: lemon, mint and soda, built up in a glass.
class Donut_decoration : public Kitchen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<Donut_decoration>(); }

  Donut_decoration();

 private:
  void buildGlass();
  void buildTools();
  void addCues();

  void addFruit(int ready, const BowlPour& pour);
  void addSugar();
  void addMortar();
  void addIce();
  void addJuice();
  void addSoda();
  void addStirring();
  void addPulp();

  void setTable();
  void pourIntoGlass(const BowlPour& pour);
  void pound();
  void finishPounding();
  void stir();
  void serve();

  // Built before the sprite pointers below, since members are initialised in the order they are
  // declared.
  LemonCutting cutting_;

  // The glass, and what is in it or over it.
  Sprite *glass_back, *glass_front, *final_glass;
  // These pointers have no initialisers, so they hold no usable value until set-up code assigns
  // them; nothing may read one earlier.
  Sprite *lemon_in_glass, *orange_in_glass, *mix, *sugar_mix, *crush_ice_in_glass;
  Sprite *juice, *orange_juice_in_glass, *soda_in_glass, *ingredients_anim;
  std::vector<Sprite*> pulp_slice;
  Sprite *lemon_pour, *orange_pour, *mint_pour, *orange_pulp_pour;
  Sprite *orange_juice_pour, *orange_juice_stream, *soda_pour, *soda_stream;
  Sprite *mortar_use, *stir_spoon_in_use;

  // On the table.
  Sprite *lemon_bowl, *mint_bowl, *orange_bowl, *sugar_powder, *sugar_spoon, *mortar_on_table;
  Sprite *orange_juice_bottle, *orange_pulp_bowl, *crush_ice_bowl, *ice_spoon, *plane_soda, *stir_spoon;

  // Starts at 0 with each new scene, so no count carries over from an earlier play.
  int pound_count = 0;
};

}  // namespace kitchen
