// What all kitchens share, tried in the lemon soda's.

#include <set>

#include "kitchen/kitchen.h"
#include "kitchen/kitchen_fixture.h"
#include "shell/globals.h"

namespace {

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using MusicState = playtest::RecordingAudio::MusicState;

constexpr const char* kLemonBowl = "Lemon_Bowl_on_Table.png";
constexpr const char* kPourSound = "maker_pouring_powder.mp3";

class Framework : public KitchenFixture<1> {
 protected:
  // Waits after reaching the step so that whatever it brings in can settle, then clears the
  // events, so that a test sees only those it causes itself.
  void waitAt(int step) {
    ASSERT_TRUE(player.playUntil(step));
    game.wait(walkthrough::Player::kLookingTime);
    game.clearEvents();
  }

  // Leaves the game at step 12, one second into the pour. The pour lasts just under three seconds,
  // and the tests below count on that remainder.
  void startPour() {
    waitAt(10);
    player.makeGesture();
    game.wait(1);
    game.clearEvents();
  }

  void flick(Vec2 from, Vec2 to) {
    game.down(from);
    game.move(to);
    game.up();
  }

  // The cast throws if the layer on show is not a kitchen. The reference belongs to that layer, so
  // fetch it again after a change of scene.
  kitchen::Kitchen& kitchen() { return dynamic_cast<kitchen::Kitchen&>(game.layer()); }
};

TEST_F(Framework, NothingStartsUntilTheCardIsSkipped) {
  game.tap({607, 240});
  game.wait(0.6);
  player.makeGesture();
  EXPECT_EQ(player.step(), 0);
  // Only the card's own opening is heard, so neither the tap nor the gesture has reached the
  // kitchen.
  EXPECT_THAT(game.names("sound"), ElementsAre("pop_up_open.mp3"));

  ASSERT_TRUE(player.tap("notes_Skip_Button"));
  game.wait(1);
  // The skipped card stays among the sprites but has shrunk to nothing, which is why its size is
  // checked and not its absence.
  EXPECT_EQ(game.find("notes_Ingredients.png")->box.size(), engine::Size{});
  EXPECT_THAT(placeOf("Level_Screen_Buton.png"), IsAt(61.2, 790.54));
  player.makeGesture();
  EXPECT_EQ(player.step(), 1);

  game.clearEvents();
  ASSERT_TRUE(player.tap("More_Games_Button"));
  EXPECT_THAT(game.names("java"), ElementsAre("moreApps"));
}

TEST_F(Framework, AToolLetGoEarlyGoesHomeAndTheHandStaysAway) {
  waitAt(10);
  flick(placeOf(kLemonBowl), {100, 150});
  game.wait(0.3);
  EXPECT_EQ(player.step(), 10);
  EXPECT_THAT(placeOf(kLemonBowl), IsAt(640.6, 277.63));
  // One sound for taking the bowl and one for its return. No other may come between.
  EXPECT_THAT(game.names("sound"), ElementsAre("button_touch.mp3", "general_tools_back_to_place.mp3"));
  EXPECT_FALSE(isShown("hand.png"));
}

TEST_F(Framework, ACancelledTouchLeavesTheToolToTheNextDrag) {
  waitAt(10);
  game.down(placeOf(kLemonBowl));
  game.cancel();
  // The step has moved from 10 to 11 with the touch, and the cancel does not take it back.
  EXPECT_EQ(player.step(), 11);
  // This drag begins far from the bowl and still carries it to the target, because the bowl counts
  // as in hand.
  flick({20, 1000}, {403, 594});
  EXPECT_EQ(player.step(), 12);
}

TEST_F(Framework, AToolTappedOnItsWayBackStillComesToRestAtHome) {
  waitAt(10);
  flick(placeOf(kLemonBowl), {40, 150});
  // The bowl is still on its way home at this point. The tap must not stop it there or give it a
  // wrong place to return to.
  game.wait(0.15);
  game.tap(placeOf(kLemonBowl));
  game.wait(1);
  EXPECT_THAT(placeOf(kLemonBowl), IsAt(640.6, 277.63));
}

TEST_F(Framework, AToolTappedOnItsWayInGoesHomeAndItsArrivalStillBringsTheHint) {
  ASSERT_TRUE(player.playUntil(35));
  game.wait(0.35);
  ASSERT_TRUE(player.tap("Big_Spoon"));
  game.wait(2);
  // Matching a single element also proves that no second spoon is left over from the interrupted
  // arrival.
  EXPECT_THAT(player.spotsOf("Big_Spoon"), ElementsAre(IsAt(594, 667.94)));
  EXPECT_EQ(player.instruction().picture(), "ingredients_with_spoon.png");
}

TEST_F(Framework, AKnifeTakenAgainIsNotPutAwayByItsEarlierReturn) {
  waitAt(1);
  const Vec2 button = placeOf("Knife_Button.png");
  flick(button, {700, 900});
  // The knife is taken again while its first return is running. The wait of a second below gives
  // that return time to end, and its ending must neither hide nor move the knife in hand.
  game.wait(0.1);
  game.down(button);
  game.move({700, 100});
  game.wait(1);
  ASSERT_TRUE(isShown("Knife_Use.png"));
  EXPECT_THAT(placeOf("Knife_Use.png"), IsAt(700, 100));
}

TEST_F(Framework, TheKnifesTargetStandsOnTheLemonOnlyWhileTheKnifeIsInHand) {
  // The target is the one picture that is drawn at no size.
  const auto target = [this] {
    for (const playtest::ShownSprite& shown : game.sprites()) {
      if (shown.picture == "Big_Spoon.png" && shown.box.size() == engine::Size{}) return shown.box.centre();
    }
    // Neither expected place is near this point, so a missing target fails the checks instead of
    // passing by chance.
    return Vec2{-1, -1};
  };
  waitAt(1);
  for (const int cut : {4, 7}) {
    game.down(placeOf("Knife_Button.png"));
    EXPECT_THAT(target(), IsAt(272.4, 515));
    game.move({272, 515});
    game.up();
    // Without the knife in hand the target waits far outside the window, where no drop can meet
    // it.
    EXPECT_THAT(target(), IsAt(2000, 2000));
    ASSERT_TRUE(player.playUntil(cut));
  }
}

TEST_F(Framework, TheSpoonsOfTheLemonSodaCountTheirSpoonfulsUnseen) {
  struct Case {
    // The spoon stands at step `ready` twice, once for each spoonful, before the play moves on to
    // `next`.
    int ready;
    int next;
    const char* spoon;
  };
  for (const auto& [ready, next, spoon] :
       {Case{19, 22, "Sugar_Spoon.png"}, Case{26, 29, "Spoon_empty.png"}}) {
    SCOPED_TRACE(spoon);
    waitAt(ready);
    const int credits = game.popupStepCount();
    player.makeGesture();
    game.wait(3);
    // The step number is the same as before the gesture, as the first spoonful sends the play back
    // for a second.
    EXPECT_EQ(player.step(), ready);
    EXPECT_EQ(game.find(spoon)->opacity, 255);
    waitAt(next);
    EXPECT_EQ(game.find(spoon)->opacity, 255);
    // Two spoonfuls earn one credit between them, so the first must not add its own.
    EXPECT_EQ(game.popupStepCount(), credits + 1);
  }
}

TEST_F(Framework, OverlappingSlidesEndOnThePanelWithTheLastPicture) {
  kitchen().showInstruction("drop_some_orange.png");
  // The first slide is still moving when the second begins. Only the last picture may remain, with
  // the panel at its usual place.
  game.wait(0.25);
  kitchen().showInstruction("Quelta_Drinks.png");
  game.wait(2);
  EXPECT_THAT(player.instruction().position(), IsAt(360, 37.86));
  EXPECT_EQ(player.instruction().picture(), "Quelta_Drinks.png");
}

TEST_F(Framework, OverlappingCreditsAllCountAndLeaveEverythingInItsPlace) {
  // The delays let some credits start while earlier ones are still running, at 0 and 0.25 seconds
  // above all.
  for (const float delay : {0.f, 0.25f, 1.6f, 3.65f}) kitchen().creditAfter(delay);
  game.wait(8);
  EXPECT_EQ(game.popupStepCount(), 5);
  EXPECT_THAT(placeOf("notes_Panel_Button.png"), IsAt(704.4, 51.38));
  EXPECT_THAT(placeOf("notes_NStarImages.png"), IsAt(384, 512));
  // The star must have shrunk away again, and not be left at some size by an overlapping run.
  EXPECT_EQ(game.find("notes_NStarImages.png")->box.size(), engine::Size{});
}

TEST_F(Framework, ANewHintReplacesTheRunningOne) {
  waitAt(10);
  kitchen().hintAfter(0.5f);
  // The first 0.5 is the delay just asked for, and the rest leads into the new hint's own
  // movement. A hint still running from before would put the hand elsewhere.
  game.wait(0.5 + 1.4 + 1.1);
  EXPECT_THAT(placeOf("hand.png"), IsAt(440.4, 541.75));
}

TEST_F(Framework, EveryWordOfPraiseIsHeard) {
  for (int i = 0; i < 100; ++i) kitchen::Kitchen::setRandom_Sound();
  const std::vector<std::string> heard = game.names("sound");
  // The set drops repeats, so the hundred draws must have covered exactly eight different sounds.
  // With equal odds, missing one of them would happen about once in 80,000 runs.
  EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 8U);
}

TEST_F(Framework, ThePromptHoldsAPourAndNoLetsItGoOn) {
  startPour();
  game.back();
  // The second press must not open another prompt, which would repeat the calls listed below. The
  // tap after it must not open the book underneath either.
  game.back();
  game.tap(placeOf("notes_Panel_Button.png") + Vec2{40, 0});
  // Ten seconds would be more than enough to finish the pour if the prompt did not hold it.
  game.wait(10);
  EXPECT_EQ(player.step(), 12);
  EXPECT_THAT(game.names("java"), ElementsAre("showIconAd", "hideBanner", "showRectangleBanner"));
  EXPECT_THAT(game.audio().pausedLoops(), ElementsAre(kPourSound));
  EXPECT_EQ(game.audio().musicState(), MusicState::kPaused);

  ASSERT_TRUE(player.tap("ExitNo_Button"));
  EXPECT_THAT(game.audio().playingLoops(), ElementsAre(kPourSound));
  EXPECT_EQ(game.audio().musicState(), MusicState::kPlaying);
  // One second had passed before the prompt, so this makes 2.9 and the pour is not quite over. The
  // last tenth completes it.
  game.wait(1.9);
  EXPECT_EQ(player.step(), 12);
  game.wait(0.1);
  EXPECT_EQ(player.step(), 13);
}

TEST_F(Framework, YesLeavesAPourForTheRecipeSelectInSilence) {
  startPour();
  ASSERT_TRUE(player.tap("Level_Screen_Buton"));
  ASSERT_TRUE(player.tap("ExitYes_Button"));
  game.frame();
  EXPECT_EQ(game.sceneName(), "level_scr");
  EXPECT_THAT(game.audio().playingLoops(), IsEmpty());
  EXPECT_THAT(game.audio().pausedLoops(), IsEmpty());
  // The music has been started once more for the recipe select, after the start in the kitchen.
  EXPECT_EQ(game.audio().musicStarts(), 2);

  // Opens the recipe again, to show that the abandoned pour leaves nothing behind that would block
  // a new play.
  game.open(1);
  EXPECT_TRUE(player.playUntil(4));
}

TEST_F(Framework, ADragUnderThePromptStartsNoPour) {
  waitAt(10);
  game.down(placeOf(kLemonBowl));
  game.back();
  game.move({403, 594});
  game.up();
  // Taking the bowl alone moves the step to 11, as a cancelled touch shows. A step of 10 means
  // that the prompt has undone the taking, so the drop on the target counts for nothing.
  EXPECT_EQ(player.step(), 10);
}

TEST_F(Framework, ThePromptIsDeafEvenInTheStripThatTheBannerHasLeft) {
  game.setBanner("90");
  waitAt(10);
  // Leaves the bowl in hand at step 11, where a touch anywhere could carry it on if it got past
  // the prompt.
  game.down(placeOf(kLemonBowl));
  game.cancel();
  game.back();
  game.tap({384, 1000});
  EXPECT_EQ(player.step(), 11);
}

TEST_F(Framework, TheBookHoldsAPourAndOpensAtThePageReached) {
  startPour();
  ASSERT_TRUE(player.tap("notes_Panel_Button"));
  game.wait(10);
  EXPECT_TRUE(isShown("Step_02.png"));
  EXPECT_THAT(game.audio().pausedLoops(), ElementsAre(kPourSound));

  ASSERT_TRUE(player.tap("notes_Close_Butoon"));
  // Together with the second before the book was opened this makes 2.9, just short of the pour's
  // end, so the ten seconds of reading were not counted.
  game.wait(1.9);
  EXPECT_EQ(player.step(), 12);
  EXPECT_THAT(game.audio().playingLoops(), ElementsAre(kPourSound));
}

TEST_F(Framework, AKitchenThatIsBeingLeftHearsNothingMore) {
  ASSERT_TRUE(player.finish());
  game.wait(1);
  // The place is kept now, because the button goes with its scene and is tapped again after that.
  const Vec2 next = placeOf("Next_Button.png");

  // Both taps come before the next frame, in which the scene changes. The result is not asserted,
  // as only the state after leaving matters.
  player.tap("notes_Panel_Button");
  game.tap(next);
  game.frame();
  EXPECT_EQ(game.sceneName(), "check_list");
  player.tap("notes_Close_Butoon");
  game.frame();
  // The closing tap must not have reached the book of the kitchen that was left, which would show
  // in this shared counter.
  EXPECT_EQ(shell::popup_close, 0);

  game.clearEvents();
  game.tap(next);
  game.back();
  game.wait(7.2);
  // The advert still comes, so the stray tap and the back key have not held up the scene that
  // follows.
  EXPECT_THAT(game.names("java"), Contains("interstitialAd"));
}

}  // namespace
