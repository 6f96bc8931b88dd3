/*
 * Plays the banana ice cream recipe up to chosen steps and then acts out of turn: too early, with
 * a drag cut short, or under the prompt and the book. Each test then checks the step number, which
 * pictures are shown and where they rest. The later tests decorate the cone from the panel, where
 * `reachPanel` must come before `press`.
 */
#include "kitchen/kitchen_fixture.h"

namespace {

class BananaIceCream : public KitchenFixture<4> {
 protected:
  // A failed ASSERT returns from this helper only, so the calling test would carry on from the
  // wrong step.
  void reachPanel() {
    ASSERT_TRUE(player.playUntil(62));
    game.wait(1);
  }

  // Waits for the buttons and the banner afterwards.
  void press(const std::string& picture) {
    ASSERT_TRUE(player.tap(picture)) << picture;
    game.wait(2);
  }

  bool hasNextButton() const { return !player.spotsOf("Next_Button").empty(); }
};

TEST_F(BananaIceCream, AWrapTappedOnItsWayInEndsOnTheBowl) {
  ASSERT_TRUE(player.playUntil(38));
  // A tenth of a second leaves the wrap still on its way when it is tapped. Its resting place is
  // checked afterwards, so that the arrival and the tap's own move cannot leave it in between.
  game.wait(0.1);
  game.tap({384, 900});
  game.wait(2);
  EXPECT_EQ(player.step(), 40);
  EXPECT_THAT(placeOf("Plastic_Wrap.png"), IsAt(453, 412));
}

TEST_F(BananaIceCream, ADropperLetGoEarlyGoesBackIntoItsBottle) {
  ASSERT_TRUE(player.playUntil(29));
  game.wait(2);
  game.down({249, 535});
  // The bottle stays open while the dropper is held. Letting go here, away from the target, must
  // close it again and leave the step as it was.
  game.move({200, 800});
  EXPECT_TRUE(isShown("Vanilla_Essense_Open_Bottle.png"));
  game.up();
  game.wait(0.4);
  EXPECT_EQ(player.step(), 29);
  EXPECT_FALSE(isShown("BiTop.png"));
  EXPECT_TRUE(isShown("Vanilla_Essense_Close_Bottle.png"));
}

TEST_F(BananaIceCream, ThePromptAndTheBookHoldTheFridgeTimerAndTapsDoNotHurryIt) {
  ASSERT_TRUE(player.playUntil(46));
  game.wait(3);
  game.tap({553, 577});

  game.back();
  game.wait(20);
  ASSERT_TRUE(player.tap("ExitNo_Button"));
  game.wait(3);

  ASSERT_TRUE(player.tap("notes_Panel_Button"));
  game.wait(20);
  ASSERT_TRUE(player.tap("notes_Close_Butoon"));
  // Outside the prompt and the book the waits come to 3 + 3 + 3.3 = 9.3 seconds, just short of the
  // timer's end. The two waits of 20 seconds must not count, and the 0.4 below carries it over.
  game.wait(3.3);
  EXPECT_EQ(player.step(), 46);
  EXPECT_THAT(game.audio().playingLoops(), testing::ElementsAre("NFF-clock-tick.mp3"));

  game.wait(0.4);
  EXPECT_EQ(player.step(), 47);
  EXPECT_THAT(game.audio().playingLoops(), testing::IsEmpty());
}

TEST_F(BananaIceCream, TheBowlOnTheShelfIsTakenOutWhereItReachesOverTheOpenDoor) {
  ASSERT_TRUE(player.playUntil(49));
  game.wait(1);
  // The fridge stands behind the table, under everything but the room.
  EXPECT_EQ(game.sprites().at(1).picture, "Fridge.png");
  EXPECT_TRUE(
      drawnInOrder({"Bg.png", "Fridge.png", "Bowl_In_Fridge.png", "Fridge_Open_Door.png", "Table.png"}));
  const engine::Rect bowl = game.find("Bowl_In_Fridge.png").value().box;
  const engine::Rect fridge = game.find("Fridge.png").value().box;
  // The test means something only if the bowl sticks out past the fridge by more than 10. The tap,
  // 5 inside the bowl's edge, then lies outside the fridge's own box.
  ASSERT_LT(bowl.min.x + 10, fridge.min.x);
  game.tap({bowl.min.x + 5, bowl.centre().y});
  game.wait(1);
  EXPECT_EQ(player.step(), 51);
}

// The full scoop waits in the bowl, and the hand shows it being dragged onto the cone.
TEST_F(BananaIceCream, TheHintForTheConeStartsOnTheFullScoop) {
  ASSERT_TRUE(player.playUntil(58));
  // Looks frame by frame for at most two seconds, to catch the hand as it appears and before it
  // moves far along the drag.
  for (int frame = 0; frame < 2 * playtest::Driver::kFramesPerSecond && !isShown("hand.png"); ++frame)
    game.frame();
  ASSERT_TRUE(isShown("hand.png"));
  // The fingertip is not at the middle of the hand's picture but 24 less in x and 60 more in y.
  const engine::Vec2 fingertip = placeOf("hand.png") + engine::Vec2{-24, 60};
  EXPECT_TRUE(game.find("Cream_In_Scoop.png").value().box.contains(fingertip))
      << testing::PrintToString(fingertip);
  EXPECT_FALSE(game.find("Coan.png").value().box.contains(fingertip));
}

TEST_F(BananaIceCream, AButtonAtScaleZeroIsNotHit) {
  reachPanel();
  press("fruit_btn");
  for (const std::string choice : {"01.png", "02.png", "03.png", "04.png", "05.png"}) {
    // The sprinkles' buttons can still be located while the fruit panel is open. A tap there must
    // reach the fruit's button at the same spot, so the fruit appears and the sprinkles do not.
    game.tap(placeOf("Panel_Sprinkles_Button_" + choice));
    EXPECT_FALSE(isShown("Sprinkles_Use_" + choice));
    EXPECT_TRUE(isShown("Fruit_Use_" + choice));
  }
}

// The table of plays begins with the fruit.
TEST_F(BananaIceCream, TheSprinklesMayComeFirstButOnlyAFruitBringsTheNextButton) {
  reachPanel();
  press("sprinkal_btn");
  press("Panel_Sprinkles_Button_02");
  press("fruit_btn");
  EXPECT_EQ(player.instruction().picture(), "Set_Sprinkle_On_Cream.png");
  press("sprinkal_btn");
  press("Panel_Sprinkles_Button_05");
  EXPECT_EQ(player.instruction().picture(), "Banana_Flavour_Ice_Cream.png");
  // Two choices of sprinkles have been made by now, and neither may bring the button.
  EXPECT_FALSE(hasNextButton());

  press("fruit_btn");
  press("Panel_Fruits_Button_04");
  EXPECT_TRUE(hasNextButton());
  // Choosing the fruit must leave the sprinkles that were chosen earlier in place.
  EXPECT_TRUE(isShown("Sprinkles_Use_05.png"));
  EXPECT_TRUE(isShown("Fruit_Use_04.png"));
  EXPECT_EQ(game.popupStepCount(), 18);
}

}  // namespace
