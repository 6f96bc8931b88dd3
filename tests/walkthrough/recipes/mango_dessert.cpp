/*
 * Gives recipe 6 as plain data, from cutting the fruit through cooking, sieving and mixing to
 * filling the glass. Gestures are looked up by their exact step, so a step between two entries has
 * none. The gestures, instructions and credits are separate lists of different lengths, and an
 * index into one says nothing about another.
 */
#include "walkthrough/walkthrough.h"

namespace walkthrough {

Walkthrough mangoDessert() {
  // The knife is dragged here at steps 1, 4 and 7; the last differs only in having its hand marked
  // as absent.
  constexpr engine::Vec2 kMango{266, 471};
  constexpr engine::Vec2 kPot{330, 598};
  // The same picture can have different targets, so the step decides: Water_Jug.png goes to kPot
  // at step 15 and here at 29.
  constexpr engine::Vec2 kSieve{375, 511};
  constexpr engine::Vec2 kBowl{433, 446};
  // The spoon ends here at steps 51 and 57, not at kBowl where the ingredients go: 45 less in x
  // and 75 more in y.
  constexpr engine::Vec2 kOverBowl{388, 521};
  constexpr engine::Vec2 kGlass{440, 570};
  // Pictures to touch are matched by how their names begin, so the spelling must be that of the
  // pictures, oddities included. Repeated instructions are meant to be counted:
  // Pour_Into_Glass_With_Spoon.png comes to rest twice in a row.
  return {.recipe = 6,
          .kitchen = "Mango_Dessert",
          .book = "MangoScheck_list",
          .last_step = 69,
          .pages = 20,
          .gestures = {{0, {"Magno_On_Table"}},
                       {1, {"Knife_Button"}, kMango},
                       {4, {"Knife_Button"}, kMango},
                       {7, {"Knife_Button"}, kMango, Hand::kAbsent},
                       {10, {"Mango_Cut_In_Bowl"}},
                       {11, {"Off_Button"}},
                       {13, {"Pot_Back_Part"}},
                       {15, {"Water_Jug.png"}, kPot},
                       {18, {"Sago_Spoon"}, kPot},
                       {21, {"Big_Spoon_Seive"}, kPot},
                       {24, {"Sieve.png"}},
                       {26, {"BoiledBowel"}, kSieve},
                       {29, {"Water_Jug.png"}, kSieve},
                       {32, {"Big_Spoon_Seive"}, kSieve},
                       {36, {"Milk_on_Table"}, kBowl},
                       {39, {"Condensed_Milk_Close_On_Table"}, kBowl},
                       {42, {"Heavy_Cream_Bowl_On_Table"}, kBowl},
                       {45, {"InMango_In_Bowl"}, kBowl},
                       {48, {"Sago_Filter_Bowl"}, kBowl},
                       {51, {"Big_Spoon_Seive"}, kOverBowl},
                       {54, {"Jello_Bowl_On_Table"}, kBowl},
                       {57, {"Big_Spoon_Seive"}, kOverBowl},
                       {61, {"NewSpoon_Empty", "Spoon_With_Fill_Mango_Dessert_Drink_Empty"}, kGlass},
                       {65, {"InMango_In_Bowl"}, kGlass}},
          .instructions = {"Take_One_Mango_(500gm).png",
                           "Use_Knife_To_Cut_Mango.png",
                           "Fill_Cut_Mango_Cubes_In_Bowl.png",
                           "Take_A_One_Stove.png",
                           "Take_A_Pot_And_Put_On_Stove.png",
                           "Add_4_Cup_Water_Into_The_Pot.png",
                           "Add_12_Cup_TapiocaSago_Into_The_Pot",
                           "Cook_Until_Transparent_By_Spoon.png",
                           "Take_One_Bowl.png",
                           "Take_A_Sieve.png",
                           "Drop_Sago_Into_Bowl.png",
                           "Add_2_Cup_Water_Into_Sieve.png",
                           "Use_Spoon_To_Filter_Sago_In_Bowl.png",
                           "Add_2_Cup_Milk_Into_The_Bowl.png",
                           "Add_34_Cup_Condensed_Milk",
                           "Add_1_Cup_Heavy_Cream.png",
                           "Mix_The_Mango_Cubes.png",
                           "Add_Boiled_SagoTapioca_Into_Bowl",
                           "Mix_Well_With_Spoon.png",
                           "Add_Jello_Into_The_Bowl.png",
                           "Mix_Well_With_Spoon.png",
                           "Pour_Into_Glass_With_Spoon.png",
                           "Pour_Into_Glass_With_Spoon.png",
                           "Add_Mango_Cubes_Into_The_Glass.png",
                           "Mango_Tapioca_Dessert.png"},
          .credits = {10, 11, 15, 18, 21, 24, 29, 32, 35, 39, 42, 45, 48, 51, 54, 57, 60, 64, 68}};
}

}  // namespace walkthrough
