/*
 * Describes the coconut salad as data for `Player`: gestures by step up to 71, instructions in
 * order and the steps that earn credit. The work moves from one vessel to the next, so it needs
 * several named points where a drink mixed in one jar needs a single one.
 */
#include "walkthrough/walkthrough.h"

namespace walkthrough {

Walkthrough coconutSalad() {
  // These points are in the kitchen layer's coordinates and stand in the order in which the recipe
  // comes to them: the big bowl for steps 0 to 6, the pot for 13 to 19, the sieve for 24 to 30,
  // then the mixing bowl.
  constexpr engine::Vec2 kBigBowl{362, 404};
  constexpr engine::Vec2 kPot{320, 599};
  constexpr engine::Vec2 kSieve{380, 511};
  constexpr engine::Vec2 kMixingBowl{430, 445};
  // Used for the big spoon at steps 52, 58 and 64, while the ingredients use the bowl's own point.
  constexpr engine::Vec2 kOverMixingBowl{388, 521};
  // Step 22 names its fields because it sets `hand` and leaves out the ones between. Names match
  // by their beginning, so "Sieve.png" with its extension rules out longer names, while
  // "Big_Spoon_Seive" accepts whatever follows. An instruction that comes up again is listed
  // again, as with the three for mixing, so the list keeps the order of play and is not a set. The
  // final credit falls at step 70, one before the last step, and the 20 credits again go with one
  // page more, 21.
  return {.recipe = 5,
          .kitchen = "CoconutSalad",
          .book = "BukoSald_checkList",
          .last_step = 71,
          .pages = 21,
          .gestures = {{0, {"Sago_Spoon"}, kBigBowl},
                       {3, {"Water_Jug.png"}, kBigBowl},
                       {6, {"Big_Spoon_Seive"}, kBigBowl},
                       {9, {"Stove"}},
                       {11, {"Pot_Back_Part"}},
                       {13, {"Water_Jug.png"}, kPot},
                       {16, {"Sago_Bowl_In_Pot_On_Table"}, kPot},
                       {19, {"Big_Spoon_Seive"}, kPot},
                       {.step = 22, .pictures = {"Sieve.png"}, .hand = Hand::kAbsent},
                       {24, {"BoiledBowel"}, kSieve},
                       {27, {"Water_Jug.png"}, kSieve},
                       {30, {"Big_Spoon_Seive"}, kSieve},
                       {34, {"Young_Coconut_Empty_Spoon", "yogurt_sp_full"}, kMixingBowl},
                       {37, {"Bananan_Bowl_on_Table"}, kMixingBowl},
                       {40, {"Coconut_Buko_Water.png"}, kMixingBowl},
                       {43, {"Heavy_Cream_Bowl_On_Table"}, kMixingBowl},
                       {46, {"Condensed_Milk_Close_On_Table"}, kMixingBowl},
                       {49, {"Sago_Filter_Bowl"}, kMixingBowl},
                       {52, {"Big_Spoon_Seive"}, kOverMixingBowl},
                       {55, {"Mix_Jello_Bowl_On_Table"}, kMixingBowl},
                       {58, {"Big_Spoon_Seive"}, kOverMixingBowl},
                       {61, {"Rose_Syrup_Bowl_On_Table"}, kMixingBowl},
                       {64, {"Big_Spoon_Seive"}, kOverMixingBowl},
                       {67, {"NewSpoon_Empty", "full_sppon_sald"}, engine::Vec2{452, 569}}},
          .instructions = {"1:2_Cup_Sago:Tapioca.png",
                           "2_Cup_Water.png",
                           "Wash_It_Well.png",
                           "Take_A_One_Stove.png",
                           "Put_Pot_On_Stove.png",
                           "2_Cup_Water_For_Boil.png",
                           "Add_Sago_SagoTapioca.png",
                           "Cook_Until_Transparent.png",
                           "Take_One_Bowl.png",
                           "Take_A_Sieve.png",
                           "Drop_Sago_Into_Bowl.png",
                           "Add_2_Cup_Water_Into_Sieve.png",
                           "Use_Spoon_To_Filter_Sago_In_Bowl.png",
                           "Young_Coconut_(Buko)_Meat_12_Cup",
                           "Medium_Size_Banana_1_Piece.png",
                           "Coconut_Buko_Water_2_Cup.png",
                           "Evaporated_Milk_1_Cup.png",
                           "Condensed_Milk_12_Cup.png",
                           "Add_Boiled_SagoTapioca_Into_Bowl.png",
                           "Mix_Well_With_Spoon.png",
                           "Add_Mix_Jello_Into_Bowl.png",
                           "Mix_Well_With_Spoon.png",
                           "2_Tbsp_Rose_Syrup_Into_The_Bowl.png",
                           "Mix_Well_With_Spoon.png",
                           "Pour_This_Drink_Into_The_Glass.png",
                           "Pour_This_Drink_Into_The_Glass.png",
                           "Buko_Coconut_Salad_Drinks.png"},
          .credits = {3, 6, 9, 13, 16, 19, 22, 27, 30, 33, 37, 40, 43, 46, 49, 52, 55, 58, 64, 70}};
}

}  // namespace walkthrough
