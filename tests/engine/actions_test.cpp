/*
 * Checks how a node's actions share time and position: moves running together, chains, repeated
 * ticks, stopping, rotation, animation and easing curves. Each test starts chains on a node, plays
 * whole frames or one long step, then compares the node's state or the text gathered by note. The
 * order of letters in that text is the order in which the calls ran.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using namespace actions;
using actions::wait;

class Actions : public EngineFixture {
 protected:
  Sprite* node = layer().addSprite("jug", {});
};

TEST_F(Actions, MovesAddUpAndOutlastBeingPlaced) {
  node->run(moveTo(1, {100, 0}));
  node->run(moveBy(1, {0, 40}));
  play(0.5f);
  EXPECT_THAT(node->position(), isAt(50, 20));
  // Half of each move is still to come, (50, 0) and (0, 20), and it is added to the new place,
  // giving (550, 520).
  node->setPosition({500, 500});
  play(1);
  EXPECT_THAT(node->position(), isAt(550, 520));
}

TEST_F(Actions, AMoveFindsItsWayWhenItBegins) {
  node->run(sequence(wait(1), jumpTo(1, {100, 0}, 30)));
  // The jump begins after the wait and so starts from x = 300. Halfway it is at 200, at its full
  // height of 30.
  node->setPosition({300, 0});
  play(1.5f);
  EXPECT_THAT(node->position(), isAt(200, 30));
  play(1);
  EXPECT_THAT(node->position(), isAt(100, 0));
}

TEST_F(Actions, DroppedMovesDoNothingButTheRestKeepsItsTime) {
  node->run(sequence(moveBy(1, {100, 0}), together(jumpTo(1, {}, 50), fadeTo(1, 0)), call(note("end"))));
  play(0.5f);
  // The first move is half done, so x stays at 50, and the jump back to the origin has no effect.
  // The dropped moves still take up their time, which puts the end at 2 seconds. The move started
  // afterwards is unaffected and adds the 10.
  node->dropMoves();
  node->run(moveBy(1, {0, 10}));
  play(1.5f - kFrame);
  EXPECT_EQ(happened(), "");
  play(kFrame);
  EXPECT_EQ(happened(), "end");
  EXPECT_THAT(node->position(), isAt(50, 10));
  EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Actions, ChainsAndTicksDoNotDrift) {
  int ticks = 0;
  int links = 0;
  node->every(0.1f, [&] { ++ticks; });
  // A wait of 0.025 s is one and a half frames, so the part left over has to carry into the next
  // link. That gives four links in each tenth of a second, for 50 seconds.
  node->run(repeat(2000, sequence(wait(0.025f), call([&] { ++links; }))));
  for (int tenth = 1; tenth <= 500; ++tenth) {
    play(0.1f);
    ASSERT_EQ(ticks, tenth);
    ASSERT_EQ(links, 4 * tenth);
  }
}

TEST_F(Actions, ALongFrameSkipsNoCallAndRunsNoneTwice) {
  Vec2 between;
  node->run(sequence(call(note("a")), moveTo(1, {100, 0}), call([&] { between = node->position(); }),
                     moveTo(1, {100, 100}, backOut), call(note("b"))));
  node->every(1, note("t"));
  // One step covers both moves and three ticks. The chain runs to its end before the ticks because
  // it was started first, and the call between the moves already sees the first one finished.
  engine.step(3.5f);
  play(0.25f);
  EXPECT_EQ(happened(), "abttt");
  EXPECT_THAT(between, isAt(100, 0));
  EXPECT_THAT(node->position(), isAt(100, 100));
}

TEST_F(Actions, TheFirstStepComesOnALaterFrame) {
  Node* stepped_later = layer().addSprite("glass", {});
  node->run(call([&] {
    node->run(call(note("a")));
    stepped_later->run(call(note("b")));
  }));
  // The outer call runs in this frame. What it starts waits for the next one, even on a node added
  // later.
  play(kFrame);
  EXPECT_EQ(happened(), "");
  play(kFrame);
  EXPECT_EQ(happened(), "ab");
}

TEST_F(Actions, CallsComeInTheOrderOfWritingAndChainsInTheOrderOfStarting) {
  node->run(sequence(sequence(wait(0.3f), call(note("a"))), call(note("b")), call(note("c"))));
  // Both 0.29 s and 0.3 s fall in the same frame. Within this chain d goes before e because it is
  // due earlier, yet a goes before d because its chain was started first.
  node->run(together(sequence(wait(0.3f), call(note("e"))), sequence(wait(0.29f), call(note("d")))));
  node->after(0.3f, note("f"));
  play(1);
  EXPECT_EQ(happened(), "abcdef");
}

TEST_F(Actions, StoppingFromInsideACallTakesEffectAtOnce) {
  ChainId tick{};
  tick = node->every(0.1f, [&] {
    node->stop(tick);
    note("tick ")();
  });
  node->run(sequence(call(note("goes on")), call([&] { node->stopActions(); }), call(note("too late"))));
  node->run(call(note("too late")));
  // Ten ticks are due within this step, but the first one stops its own chain. Likewise
  // stopActions ends both the sequence it is called from and the chain that has not begun.
  engine.step(1);
  play(1);
  EXPECT_EQ(happened(), "tick goes on");
}

TEST_F(Actions, RotateToTakesTheShortWayAndTheLastOneWins) {
  node->setRotation(350);
  node->run(rotateTo(1, 30));
  // The short way from 350 to 30 is 40 degrees forwards, so halfway is 370, or 10.
  play(0.5f);
  EXPECT_NEAR(std::remainder(node->rotation(), 360), 10, 0.01);
  node->run(rotateTo(1, 0));
  play(1);
  EXPECT_EQ(node->rotation(), 0);
}

TEST_F(Actions, AnAnimationBringsEachFramesSizeAndTheLastFrameStays) {
  node->run(sequence(animate(0.5f, {"first", "page"}), call(note("end"))));
  play(0.25f);
  EXPECT_EQ(node->picture(), "first");
  // At 0.75 s the second picture is still having its half second, so the chain goes on only at 1
  // s.
  play(0.5f);
  EXPECT_EQ(happened(), "");
  play(0.25f);
  EXPECT_EQ(happened(), "end");
  EXPECT_EQ(node->picture(), "page");
  node->setTexture("small");
  // The size is still that of "page": an animation brings its picture's size, while setTexture
  // keeps the node's.
  EXPECT_EQ(node->size(), (Size{768, 1024}));
}

TEST(Easings, RunFromZeroToOneWithoutAJump) {
  for (const Easing easing : {backIn, backOut, backInOut, elasticInOut}) {
    float before = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float now = easing(static_cast<float>(step) / 1000);
      // The first pass compares with 0, so this checks the start of the curve as well as its
      // smoothness.
      ASSERT_NEAR(now, before, 0.02);
      before = now;
    }
    EXPECT_NEAR(before, 1, 0.001);
  }
  EXPECT_LT(backIn(0.4f), -0.09f);
  EXPECT_GT(backOut(0.6f), 1.09f);
}

}  // namespace
}  // namespace engine
