/*
 * Checks which nodes hear a touch or the back key, and for how long. Each listener writes its name
 * with v for down, > for move and ^ for up, so the gathered text shows who heard what and in which
 * order. Further tests remove nodes, replace scenes or pause the clock in the middle of a touch.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

class Input : public EngineFixture {
 protected:
  // A listener that claims goes on to hear the moves and the release. One that also swallows keeps
  // the touch from those behind it.
  void listen(Node& node, const std::string& name, bool claims, bool swallows) {
    node.listenForTouches({.down =
                               [down = note(name + "v"), claims](Vec2) {
                                 down();
                                 return claims;
                               },
                           .move = [move = note(name + ">")](Vec2) { move(); },
                           .up = note(name + "^"),
                           .swallows = swallows});
  }

  static Button* addButton(Node& parent, Callback on_press, const Placement& placement = {}) {
    return parent.add(std::make_unique<Button>("button", std::move(on_press)), placement);
  }

  // The default start is the origin, where nodes land without a placement, so it hits the middle
  // of a 100 x 50 picture.
  static void drag(Vec2 from = {}) {
    scene().touchDown(from);
    scene().touchMove({5, 5});
    scene().touchUp();
  }
};

TEST_F(Input, GoesFromTheFrontToTheFirstListenerThatClaimsAndSwallows) {
  listen(layer(), "a", true, false);
  listen(*layer().addSprite("b", {}), "b", true, true);
  listen(*layer().addSprite("d", {.global_z = 1}), "d", false, true);
  listen(*layer().addSprite("c", {}), "c", true, false);
  drag();
  // d is in front through its global z, but does not claim, so its swallowing has no effect. c
  // claims and lets the touch through, b claims and swallows it, and a is never asked.
  EXPECT_EQ(happened(), "dvcvbvc>b>c^b^");
}

TEST_F(Input, ACancelledTouchIsHeardNoMore) {
  listen(layer(), "a", true, false);
  scene().touchDown({});
  scene().touchCancel();
  scene().touchMove({});
  scene().touchUp();
  EXPECT_EQ(happened(), "av");
}

TEST_F(Input, AButtonSwallowsEvenWhenClearButNotWhenHiddenShrunkOrMissed) {
  listen(layer(), "a", false, false);
  addButton(layer(), note("clear"), {.opacity = 0});
  addButton(layer(), note("hidden"), {.hidden = true});
  addButton(layer(), note("shrunk"), {.scale = 0});
  drag();
  EXPECT_EQ(happened(), "clear");
  // The buttons reach only to x = 50, so this touch passes them and comes to the layer. The layer
  // does not claim it, and hears the down alone.
  drag({51, 0});
  EXPECT_EQ(happened(), "av");
}

TEST_F(Input, AButtonMayRemoveItselfInItsOwnCallback) {
  listen(layer(), "a", true, false);
  Button* button = addButton(layer(), [&] {
    layer().removeChildren();
    // The button is read after its removal, so it has to outlive its own callback.
    note(button->picture())();
  });
  button->after(0, note("too late"));
  scene().touchDown({});
  // This frame would run the callback scheduled on the button, had removal not silenced it.
  play(kFrame);
  scene().touchUp();
  EXPECT_EQ(happened(), "button");
  drag();
  EXPECT_EQ(happened(), "ava>a^");
}

TEST_F(Input, ANodeRemovedInADragHearsNoMoreOfIt) {
  listen(*layer().addSprite("parent", {})->addSprite("b", {}), "b", true, true);
  scene().touchDown({});
  // Removing the parent is enough to cut off the child that holds the touch.
  layer().removeChildren();
  scene().touchMove({});
  play(kFrame);
  scene().touchUp();
  EXPECT_EQ(happened(), "bv");
}

TEST_F(Input, AButtonMayReplaceItsSceneWhichThenHearsNothingMore) {
  layer().listenForBackKey(note("back"));
  Button* button = addButton(layer(), [&] {
    scenes().replace(makeScene<Layer>());
    note(button->picture())();
  });
  drag();
  // The second drag and the back key arrive before another frame has been played, and still
  // neither old listener hears them.
  drag();
  scene().backKey();
  EXPECT_EQ(happened(), "button");
  play(kFrame);
  EXPECT_THAT(drawn(), testing::IsEmpty());
}

TEST_F(Input, ACoveredSceneLosesItsTouchAndHearsAgainWhenUncovered) {
  listen(layer(), "a", true, false);
  scene().touchDown({});
  scenes().push(makeScene<Layer>());
  drag();
  play(kFrame);
  scenes().pop();
  play(kFrame);
  // The touch begun before the push was dropped when the scene was covered, so its release is not
  // heard. Only the fresh drag below is.
  scene().touchUp();
  EXPECT_EQ(happened(), "av");
  drag();
  EXPECT_EQ(happened(), "ava>a^");
}

TEST_F(Input, ArrivesWhileTheClockIsPaused) {
  layer().listenForBackKey(note("back "));
  addButton(layer(), note("button"));
  engine.pauseClock();
  // A whole second passes on the paused clock, yet both kinds of input are delivered at once.
  play(1);
  scene().backKey();
  drag();
  EXPECT_EQ(happened(), "back button");
}

}  // namespace
}  // namespace engine
