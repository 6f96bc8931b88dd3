/*
 * Checks the milkshake recipe's own card, its lid when tapped early, and the timing of its syrup.
 */
#include "kitchen/kitchen_fixture.h"

namespace {

using ChocolateMilkshake = KitchenFixture<3>;

TEST_F(ChocolateMilkshake, OpensWithItsOwnCard) {
  game.wait(1);
  EXPECT_TRUE(isShown("Chocolate_Ingredients.png"));
  EXPECT_FALSE(isShown("Banana_Ingredients.png"));
}

TEST_F(ChocolateMilkshake, ALidClosedOnItsWayInStaysOnTheJar) {
  ASSERT_TRUE(player.playUntil(16));
  game.wait(1.5);
  game.tap({384, 900});
  game.wait(3);
  EXPECT_EQ(player.step(), 17);
  EXPECT_THAT(placeOf("Mixture_Close.png"), IsAt(423.5, 723.86));
}

TEST_F(ChocolateMilkshake, TheSyrupRunsOutBeforeItsBottleIsPutDown) {
  ASSERT_TRUE(player.playUntil(12));
  game.wait(1.9);
  // At 1.9 seconds the stream has gone and the syrup lies in the jar, while the bottle reaches the
  // table only by 2.4.
  EXPECT_FALSE(isShown("Syrup_Animation_02.png"));
  EXPECT_TRUE(isShown("Chocolate_Syrup_Fall_In_Mixture.png"));
  game.wait(0.5);
  EXPECT_EQ(player.step(), 13);
  EXPECT_THAT(placeOf("Chocolate_Syrup_on_Table.png"), IsAt(185, 358));
}

}  // namespace
