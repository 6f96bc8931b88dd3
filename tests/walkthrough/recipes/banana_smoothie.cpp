/*
 * Describes the banana smoothie as data: the gestures that carry it from step 0 to 38, the
 * instructions in order and the steps that earn credit. `Player` reads it while playing.
 */
#include "walkthrough/walkthrough.h"

namespace walkthrough {

Walkthrough bananaSmoothie() {
  // In the kitchen layer's coordinates; the player converts points to the window before touching.
  // The gestures from step 7 to 25 share it.
  constexpr engine::Vec2 kJar{430, 718};
  // Gestures are listed by the step at which they fall due, and gaps are steps without an entry:
  // after 7 comes 10. Pictures are matched by how their names begin. Where a gesture has two, as
  // at step 19, the second is looked for after the first has been touched, if the step has not
  // moved on. `pages` is 13, one more than the 12 credits.
  return {.recipe = 2,
          .kitchen = "BananaSmothies",
          .book = "bananaScheck_list",
          .last_step = 38,
          .pages = 13,
          .gestures = {{0, {"Banana_on_Table"}},
                       {1, {"ZoombigBanana_02", "ZoomBigBanana_01"}},
                       {3, {"Knife_Button"}, engine::Vec2{272, 515}},
                       {6, {"Banana_Cut_Small_Slice"}},
                       {7, {"Bananan_Bowl_on_Table"}, kJar},
                       {10, {"Orange_Bowl_on_Table"}, kJar},
                       {13, {"Blueberry_Bowl_on_Table"}, kJar},
                       {16, {"Strawberry_Bowl_on_Table"}, kJar},
                       {19, {"Spoon_empty", "Youghurt_Spoon"}, kJar},
                       {22, {"Spoon_empty", "Crush_Ice_Spoon"}, kJar},
                       {25, {"Water_Bottle_on_Table"}, kJar},
                       {28, {"Mixture_Close"}},
                       {29, {"Switch_Off"}},
                       {31, {"Mixture_Close"}},
                       {33, {"Mixture_Front_Part"}},
                       {35, {"banana_Smoothie_on_Table"}, engine::Vec2{487, 597}}},
          .instructions = {"Banana_Smoothie_Drinks.png", "Tap_on_Banana.png", "Cut_with_knife.png",
                           "Tap_on_Banana.png", "Cut_with_knife.png", "Add_2_banana_in_mixture.png",
                           "Add_half_orange_in_mixture.png", "Add_some_Blueberry_in_mixture.png",
                           "Add_some_Strawberry_in_mixture.png", "Add_some_youghurt_in_mixture.png",
                           "Add_some_ice_in_mixture.png", "Add_half_water_in_mixture.png",
                           "ingredients_in_mixture.png", "Add_banana_smoothie_in_glass.png",
                           "Banana_Smoothie_Drinks.png"},
          .credits = {6, 7, 10, 13, 16, 19, 22, 25, 28, 31, 35, 38}};
}

}  // namespace walkthrough
