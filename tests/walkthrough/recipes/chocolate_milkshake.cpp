/*
 * Describes the chocolate milkshake as data for `Player`: gestures by step up to 26, instructions
 * in order and the steps that earn credit.
 */
#include "walkthrough/walkthrough.h"

namespace walkthrough {

Walkthrough chocolateMilkshake() {
  // A point in the kitchen layer, shared by the five gestures from step 1 to 13.
  constexpr engine::Vec2 kJar{428, 715};
  // The spoon gestures name the empty spoon first and the full one second, because the player
  // touches pictures in the order given and waits 2 seconds between them while the step stays the
  // same. `finish()` waits for step 26 exactly and for 9 pages, one more than the 8 credits.
  return {.recipe = 3,
          .kitchen = "ChocolateSmoothies",
          .book = "ChocolateCheckList",
          .last_step = 26,
          .pages = 9,
          .gestures = {{0, {"Cocoa_Powder_on_Table"}},
                       {1, {"Spoon_empty", "cocoaPsp"}, kJar},
                       {4, {"Spoon_empty", "Sugar_Spoon"}, kJar},
                       {7, {"Milk_on_Table"}, kJar},
                       {10, {"Chocolate_Syrup_on_Table"}, kJar},
                       {13, {"Spoon_empty", "Crush_Ice_Spoon"}, kJar},
                       {16, {"Mixture_Close"}},
                       {17, {"Switch_Off"}},
                       {19, {"Mixture_Close"}},
                       {21, {"Mixture_Front_Part"}},
                       {23, {"Chocolate_Milkshake_on_Table"}, engine::Vec2{487, 597}}},
          .instructions = {"2_tbsp_cocoa_powder.png", "2_tbsp_sugar_powder.png", "2_cup_milk.png",
                           "Add_some_chocolate_syrup.png", "Add_some_ice_crush.png",
                           "Let_It_blending_In_Mixture.png", "Drop_Chocolate_Milkshake_In_glass.png",
                           "Chocolate_milkshake.png"},
          .credits = {4, 7, 10, 13, 16, 21, 23, 26}};
}

}  // namespace walkthrough
