/*
 * Plays the banana smoothie recipe and checks when taps begin to count and in which order the
 * parts of the jar and the glass are drawn. Depth is read from the list of shown sprites, where a
 * later entry lies over an earlier one. The last two tests play on to the end and look at the
 * glass as it is served.
 */
#include <algorithm>

#include "kitchen/kitchen_fixture.h"

namespace {

using playtest::ShownSprite;
using testing::ElementsAre;

constexpr const char* kLid = "Mixture_Close.png";
constexpr engine::Vec2 kOnBoard{265, 479};
constexpr engine::Vec2 kMotor{421, 421};

class Smoothie : public KitchenFixture<2> {};

TEST_F(Smoothie, PeelingWaitsForTheCloseUpAndTakesTwoTaps) {
  ASSERT_TRUE(player.playUntil(1));
  // At 0.9 seconds the tap is too early, and at 1.2 it counts, so the close-up becomes ready in
  // between.
  game.wait(0.9);
  game.tap(kOnBoard);
  EXPECT_FALSE(isShown("ZoombigBanana_02.png"));

  game.wait(0.3);
  game.tap(kOnBoard);
  EXPECT_TRUE(isShown("ZoombigBanana_02.png"));
  // The first tap that counts changes only the picture. The step moves on with the second,
  // straight to 3.
  EXPECT_EQ(player.step(), 1);

  game.tap(kOnBoard);
  game.wait(0.1);
  EXPECT_TRUE(isShown("Banana_03.png"));
  EXPECT_EQ(player.step(), 3);
}

TEST_F(Smoothie, IceFallsBehindTheGlassOfTheJar) {
  ASSERT_TRUE(player.playUntil(24));
  game.wait(0.1);
  const auto drawn = game.sprites();
  const auto spoon = std::ranges::find(drawn, "Crush_Ice_Spoon_Animation_02.png", &ShownSprite::picture);
  const auto glass = std::ranges::find(drawn, "Mixture_Front_Part.png", &ShownSprite::picture);
  ASSERT_TRUE(glass != drawn.end());
  // The spoon needs no check of its own: if it were missing, its iterator would be the end, which
  // does not come before the glass.
  EXPECT_TRUE(spoon < glass);
}

// The tap comes before the lid has arrived, and skips the hint at the switch.
TEST_F(Smoothie, OneEarlyTapOnTheMotorBlendsUnderAClosedLid) {
  ASSERT_TRUE(player.playUntil(28));
  // There is no wait before this tap, and the mixer must start at once while the lid is still
  // arriving.
  game.tap(kMotor);
  EXPECT_THAT(game.audio().playingLoops(), ElementsAre("mixer.mp3"));

  game.wait(2.5);
  EXPECT_EQ(player.step(), 31);
  EXPECT_THAT(placeOf(kLid), IsAt(423.5, 723.86));
  // The hint's hand must stay above the lid, so their global depths are compared, not their places
  // in one parent.
  EXPECT_GT(game.find("hand.png").value().sprite->globalZ(), game.find(kLid).value().sprite->globalZ());
}

// The backs of the jar and of the glass are their rims, which lie over everything in them.
TEST_F(Smoothie, TheRimsAreDrawnOverWhatIsInTheJarAndTheGlass) {
  ASSERT_TRUE(player.playUntil(28));
  game.wait(1.5);
  EXPECT_TRUE(drawnInOrder({"Mixture.png", "Banana_In_Mixture.png", "Youghurt_In_Mixture.png",
                            "Mixture_Front_Part.png", "Mixture_Back_Part.png", kLid}));

  // Goes on from step 28, where the first half of the test stopped.
  ASSERT_TRUE(player.finish());
  game.wait(2);
  EXPECT_TRUE(
      drawnInOrder({"Banana_Smoothie_In_Glass.png", "banana_Glass_Front.png", "banana_Glass_Back.png"}));
}

TEST_F(Smoothie, IsServedInTheGlassItWasPouredInto) {
  ASSERT_TRUE(player.finish());
  game.wait(2);
  for (const char* part :
       {"banana_Glass_Back.png", "Banana_Smoothie_In_Glass.png", "banana_Glass_Front.png"}) {
    const auto shown = game.find(part);
    ASSERT_TRUE(shown) << part;
    // Full opacity shows that no part is left half faded once the serving is over.
    EXPECT_EQ(shown->opacity, 255) << part;
  }
  EXPECT_THAT(placeOf("banana_Glass_Front.png"), IsAt(448.8, 420.96));
}

}  // namespace
