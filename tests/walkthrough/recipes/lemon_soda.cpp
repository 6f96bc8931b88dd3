/*
 * Gives recipe 1 as plain data: the pictures to touch at each step that needs a touch, where a
 * drag ends, the instruction pictures in order and the steps of the credits. Nothing is computed
 * or checked here; the test in the real window rehearses and plays its gestures from this.
 */
#include "walkthrough/walkthrough.h"

namespace walkthrough {

Walkthrough lemonSoda() {
  constexpr engine::Vec2 kLemon{272, 515};
  // Every drag but the knife's three ends here. An entry with no point, such as step 24, is
  // pressed and released on the spot.
  constexpr engine::Vec2 kGlass{403, 594};
  // The fields must keep their order of declaration, which C++ requires of designated
  // initialisers.
  return {
      .recipe = 1,
      .kitchen = "Donut_decoration",
      .book = "check_list",
      .last_step = 42,
      .pages = 12,
      .gestures = {{0, {"ZoomLemon_01"}},
                   {1, {"Knife_Button"}, kLemon},
                   {4, {"Knife_Button"}, kLemon},
                   {7, {"Knife_Button"}, kLemon},
                   {9, {"Lemon_Small_Slice"}},
                   {10, {"Lemon_Bowl_on_Table"}, kGlass},
                   {13, {"Orange_Bowl_on_Table"}, kGlass},
                   {16, {"Mint_Bowl_on_Table"}, kGlass},
                   {19, {"Sugar_Spoon"}, kGlass},
                   {22, {"Mortar_on_Table"}, kGlass},
                   {24, {"Mortar_Use"}},
                   {26, {"Spoon_empty", "Crush_Ice_Spoon"}, kGlass},
                   {29, {"Orange_Juice_on_Table"}, kGlass},
                   {32, {"Plane_Soda_on_Table"}, kGlass},
                   {35, {"Big_Spoon"}, kGlass},
                   {38, {"Orange_Pulp_Bowl_on_Table"}, kGlass}},
      .instructions = {"Cut_lemon.png", "Cut_lemon_with_knife.png", "Cut_lemon_with_knife.png",
                       "four_lemon_piece_in_glass.png", "drop_some_orange.png", "drop_some_meant_leaves.png",
                       "Add_some_sugar_powder.png", "ingredients_with_mortar.png", "add_some_cruse_ice.png",
                       "add_some_orange_juice.png", "add_half_plan_soda.png", "ingredients_with_spoon.png",
                       "Add_some_pulp_of_orange.png", "Quelta_Drinks.png"},
      .credits = {10, 13, 16, 19, 22, 26, 29, 32, 35, 38, 41}};
}

}  // namespace walkthrough
