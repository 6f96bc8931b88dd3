/*
 * Plays the mango dessert up to chosen steps and checks drawing order, the places of vessels, and
 * that a rush of touches counts once. The tests play until a step, and most then wait, act and
 * wait again before they read the screen. Those waits are part of the case, since they set the
 * moment at which a touch lands.
 */
#include <algorithm>

#include "kitchen/kitchen_fixture.h"

namespace {

using MangoDessert = KitchenFixture<6>;

TEST_F(MangoDessert, TheZoomViewOpensBehindTheBanner) {
  ASSERT_TRUE(player.playUntil(1));
  player.wait(0.8);
  std::vector<std::string> back_to_front;
  for (const playtest::ShownSprite& shown : game.sprites()) back_to_front.push_back(shown.picture);
  // The lesser iterator is drawn earlier and so lies further back.
  const auto depth = [&](const char* picture) { return std::ranges::find(back_to_front, picture); };
  EXPECT_LT(depth("Magno_On_Table.png"), depth("Zoom_View_Bg.png"));
  EXPECT_LT(depth("Zoom_View_Bg.png"), depth("Text_Panel.png"));
}

// Of two things at one depth, the one that was added later is drawn over the other.
TEST_F(MangoDessert, DrawsItsVesselsInTheOrderThatItBuildsThem) {
  ASSERT_TRUE(player.playUntil(26));
  EXPECT_TRUE(drawnInOrder(
      {"Mango_Dessert_Drink.png", "Glass_Fron_Part.png", "Glass_Back_Part.png", "Jello_In_Bowl.png"}));
  EXPECT_TRUE(drawnInOrder(
      {"Sago_Boiled_Bowl_Back.png", "Sago_Boiled_Bowl_Front.png", "Sieve.png", "Water_In_Sieve.png"}));
  EXPECT_TRUE(drawnInOrder({"Pot_Back_Part.png", "Sago_In_Pot.png", "Water_In_Pot.png"}));
}

TEST_F(MangoDessert, CubesTappedInARushEarnOnePageAndCloseTheZoomOnce) {
  ASSERT_TRUE(player.playUntil(10));
  player.wait(1);
  // The spots are gathered once, before the first tap, and no wait stands between the taps.
  for (const engine::Vec2 cube : player.spotsOf("Mango_Cut_In_Bowl")) game.tap(cube);
  player.wait(3);
  EXPECT_EQ(player.step(), 11);
  EXPECT_EQ(game.popupStepCount(), 3);
  EXPECT_THAT(placeOf("Stove.png"), IsAt(258, 340.73));
}

TEST_F(MangoDessert, ThePotAndTheSieveTappedOnTheirWayInEndInTheirPlaces) {
  ASSERT_TRUE(player.playUntil(13));
  // The short wait makes the tap land early in the step; the two seconds after it let the pot
  // settle before its place is read.
  player.wait(0.25);
  ASSERT_TRUE(player.tap("Pot_Back_Part"));
  player.wait(2);
  EXPECT_THAT(placeOf("Pot_Back_Part.png"), IsAt(325.2, 569.69));

  ASSERT_TRUE(player.playUntil(24));
  player.wait(3.25);
  ASSERT_TRUE(player.tap("Sieve.png"));
  player.wait(2);
  EXPECT_THAT(placeOf("Sieve.png"), IsAt(271.2, 487.66));
}

TEST_F(MangoDessert, TheCubesBowlComesBackFullAndPoursOverTheGlass) {
  ASSERT_TRUE(player.playUntil(65));
  player.wait(1);
  EXPECT_THAT(placeOf("InMango_In_Bowl.png"), IsAt(161, 371));
  player.makeGesture();
  player.wait(1);
  EXPECT_THAT(placeOf("Mango_Fall_In_Bowl.png"), IsAt(517, 749));
  EXPECT_GT(game.find("Jello_In_Bowl.png").value().opacity, 0);
}

}  // namespace
