/*
 * Plays the coconut salad recipe to chosen steps and checks what depends on timing or on the order
 * of building. Vessels tapped while still moving must reach their proper places, layers must keep
 * their depth, and streams must start from the right picture. The last test follows a step that is
 * played twice.
 */
#include "kitchen/kitchen_fixture.h"

namespace {

using CoconutSalad = KitchenFixture<5>;

TEST_F(CoconutSalad, ThePotTappedOnItsWayInEndsOnTheFlame) {
  ASSERT_TRUE(player.playUntil(11));
  // The short wait catches the pot in motion. Its final place is checked, since a cut-off arrival
  // could leave it beside the flame.
  player.wait(0.25);
  ASSERT_TRUE(player.tap("Pot_Back_Part"));
  player.wait(2);
  EXPECT_EQ(player.step(), 13);
  EXPECT_THAT(placeOf("Pot_Back_Part.png"), IsAt(325.2, 569.69));
}

TEST_F(CoconutSalad, TheSieveTappedOnItsWayInEndsOnItsBowl) {
  ASSERT_TRUE(player.playUntil(22));
  player.wait(3.25);
  ASSERT_TRUE(player.tap("Sieve.png"));
  player.wait(2);
  EXPECT_EQ(player.step(), 24);
  EXPECT_THAT(placeOf("Sieve.png"), IsAt(271.2, 487.66));
}

// Of two things at one depth, the one that was added later is drawn over the other.
TEST_F(CoconutSalad, DrawsItsVesselsInTheOrderThatItBuildsThem) {
  ASSERT_TRUE(player.playUntil(24));
  EXPECT_TRUE(
      drawnInOrder({"Buko_Coconut_Salad_Drinks_In_Glass.png", "Glass_Fron_Part.png", "Glass_Back_Part.png"}));
  EXPECT_TRUE(drawnInOrder(
      {"Sago_Boiled_Bowl_Back.png", "Sago_Boiled_Bowl_Front.png", "Sieve.png", "Water_In_Sieve.png"}));
  EXPECT_TRUE(drawnInOrder({"Pot_Back_Part.png", "Water_In_Pot.png", "Sago_Mix_In_Pot_04.png"}));
}

TEST_F(CoconutSalad, TheFirstSpoonCanBeTakenWhileTheCardIsUp) {
  player.wait(1);
  player.makeGesture();
  // The step moves on although the card's skip button is still on show.
  EXPECT_EQ(player.step(), 2);
  EXPECT_TRUE(isShown("notes_Skip_Button.png"));
}

// A stream shows its waiting picture on the frame of the drop, before its frames begin.
TEST_F(CoconutSalad, TheStreamsStartFromTheirWaitingPictures) {
  for (const auto& [step, stream] : {std::pair{40, "Coconut_Buko_Water_Animtaion_03.png"},
                                     {43, "Heavy_Cream_Fall_In_Bowl_Animation_03.png"},
                                     {46, "Condensed_Milk_Fall_In_Bowl_Animation_01.png"},
                                     {61, "Rose_Syrup_Fall_In_Bowl_Animation_01.png"}}) {
    ASSERT_TRUE(player.playUntil(step));
    player.wait(1.5);
    // The picture is looked for straight after the gesture, as any wait would let the stream's
    // frames replace it.
    player.makeGesture();
    EXPECT_TRUE(isShown(stream)) << step;
  }
}

TEST_F(CoconutSalad, TheFirstSpoonfulHalfFillsTheGlassAndEarnsNothing) {
  ASSERT_TRUE(player.playUntil(69));
  player.wait(5);
  // The count goes back from 69 to 67, because the spoon must be filled and emptied once more.
  EXPECT_EQ(player.step(), 67);
  // Half of the full opacity of 255, rounded down, stands for a glass that is half full.
  EXPECT_EQ(game.find("Buko_Coconut_Salad_Drinks_In_Glass.png").value().opacity, 127);
  EXPECT_THAT(placeOf("NewSpoon_Empty.png"), IsAt(658, 343));
  EXPECT_EQ(game.popupStepCount(), 20);
}

}  // namespace
