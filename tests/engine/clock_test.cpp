/*
 * Checks which stretches of real time count as game time. A node moving at a steady speed serves
 * as the clock's hand, and each test pauses, covers, stops or replaces the scene and then reads
 * how far the hand has moved.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

class Clock : public EngineFixture {
 protected:
  // 6000 points in 100 seconds is one point a frame, so x is the number of frames counted.
  Clock() { hand_->run(actions::moveBy(100, {100 / kFrame, 0})); }

  long framesOfGameTime() const { return std::lround(hand_->position().x); }

 private:
  Node* hand_ = layer().addSprite("hand", {});
};

TEST_F(Clock, APauseHoldsActionsButNotDrawing) {
  engine.pauseClock();
  play(1);
  EXPECT_THAT(drawn(), testing::ElementsAre("hand"));
  engine.resumeClock();
  play(1);
  EXPECT_EQ(framesOfGameTime(), 60);
}

TEST_F(Clock, ACoveredSceneIsHeld) {
  scenes().push(makeScene<Layer>());
  play(1);
  EXPECT_THAT(drawn(), testing::IsEmpty());
  scenes().pop();
  play(1);
  EXPECT_EQ(framesOfGameTime(), 60);
}

TEST_F(Clock, TimeInTheBackgroundIsLost) {
  engine.stopFrameLoop();
  play(1);
  engine.startFrameLoop();
  // The first step after a restart counts as a single frame, however long it was. The next one
  // counts in full, adding 60.
  engine.step(30);
  EXPECT_EQ(framesOfGameTime(), 1);
  engine.step(1);
  EXPECT_EQ(framesOfGameTime(), 61);
}

TEST_F(Clock, TimeToBuildASceneAndFirstDrawItIsLost) {
  auto next = makeScene<Layer>();
  next->layer().after(0.5f, note("due"));
  layer().after(0, [&] { scenes().replace(std::move(next)); });
  play(kFrame);
  // Neither long step brings the callback due: one takes in building the scene, the other its
  // first drawing.
  engine.step(5);
  engine.step(5);
  EXPECT_EQ(happened(), "");
  engine.step(0.5f);
  EXPECT_EQ(happened(), "due");
}

TEST_F(Clock, ANodeRemovedByItsOwnActionFallsStillAtOnce) {
  using actions::call;
  Node* node = layer().addSprite("jug", {});
  node->run(actions::sequence(call([&] {
                                layer().removeChildren();
                                // A removed node accepts no new work either, and its child and the
                                // rest of its own sequence fall still with it.
                                node->after(0, note("too late"));
                              }),
                              call(note("too late"))));
  node->addSprite("lid", {})->after(0, note("too late"));
  play(1);
  EXPECT_EQ(happened(), "");
}

}  // namespace
}  // namespace engine
