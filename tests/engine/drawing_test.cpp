/*
 * Checks what is drawn, in what order, and where. The Drawing tests read the names of the quads in
 * a frame, while the Boxes tests compare rectangles worked out from scale, rotation and anchor.
 * Sizes come from the fake screen, where an ordinary picture is 100 x 50.
 */
#include "engine/engine_fixture.h"
#include "engine/progress_bar.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using Drawing = EngineFixture;
using Boxes = EngineFixture;

TEST_F(Drawing, GoesByGlobalZThenLocalZThenOrderOfAdding) {
  Node* top = layer().addSprite("top", {.z = -5, .global_z = 1});
  top->addSprite("child of top", {});
  Node* parent = layer().addSprite("parent", {.z = 1});
  parent->addSprite("in front", {});
  parent->addSprite("behind", {.z = -1});
  layer().addSprite("first", {});
  layer().addSprite("second", {});
  // A global z is not passed on: "top" is drawn last, but its child stays at 0 and goes first
  // through its parent's local z of -5.
  EXPECT_THAT(drawn(), ElementsAre("child of top", "first", "second", "behind", "parent", "in front", "top"));

  parent->setZ(0);
  top->setGlobalZ(0);
  // With equal z, "parent" goes before "first" and "second" because it was added earlier.
  EXPECT_THAT(drawn(), ElementsAre("top", "child of top", "behind", "parent", "in front", "first", "second"));
}

TEST_F(Drawing, LeavesOutWhatNobodyCouldSee) {
  layer().addSprite("hidden", {.hidden = true})->addSprite("child of hidden", {.global_z = 1});
  layer().addSprite("clear", {.opacity = 0})->addSprite("child of clear", {});
  layer().addSprite("shrunk", {.at = {99, 99}, .scale = 0});
  layer().addSprite("outside", {.at = {-51, 99}});
  layer().addSprite("peeping in", {.at = {-49, 99}});
  layer().addSprite("missing", {});
  // Hiding takes the children along, whatever their global z, but an opacity of 0 does not. A
  // picture 100 wide at x = -51 ends at -1, outside the frame, while one at -49 still shows a
  // single point.
  EXPECT_THAT(drawn(), ElementsAre("child of clear", "peeping in"));
}

TEST_F(Drawing, UncoversAProgressBarFromTheLeft) {
  layer().add(std::make_unique<ProgressBar>("bar"), {.at = {50, 25}})->setPercentage(30);
  ASSERT_THAT(drawn(), ElementsAre("bar"));
  EXPECT_THAT(Rect::enclosing(screen.frame[0].corners), FieldsAre(isAt(0, 0), isAt(30, 50)));
  // The texture is cut at the same 30%, so the picture is uncovered and not squeezed.
  EXPECT_FLOAT_EQ(screen.frame[0].part.max.x, 0.3f);
}

TEST_F(Boxes, TakeInScaleAndClockwiseRotationAndChildrenStartFromTheCorner) {
  Node* parent = layer().addSprite("parent", {.at = {300, 300}, .scale = 2, .rotation = 90});
  // Doubled to 200 x 100 and turned a quarter, the box is 100 wide and 200 high around (300, 300).
  EXPECT_THAT(parent->box(), FieldsAre(isAt(250, 200), isAt(350, 400)));
  Node* child = parent->addSprite("child", {});
  EXPECT_THAT(child->box().centre(), isAt(0, 0));
  // The parent's lower left corner, where the child sits, is turned clockwise to the upper left.
  EXPECT_THAT(child->windowBox().centre(), isAt(250, 400));
  // The point is 20 below the child's centre in the window. Undoing the turn and the scale makes
  // that 10 to the right, and the centre is (50, 25) from the child's corner.
  EXPECT_THAT(child->fromWindow({250, 380}), isAt(60, 25));
}

TEST_F(Boxes, CountTheirEdgesAndAreAPointAtScaleZero) {
  const Rect box = layer().addSprite("bowl", {.at = {50, 25}})->box();
  EXPECT_TRUE(box.contains({100, 50}));
  EXPECT_FALSE(box.contains({100.1f, 50}));
  const Rect point = layer().addSprite("marker", {.at = {100, 10}, .scale = 0})->box();
  EXPECT_THAT(point, FieldsAre(isAt(100, 10), isAt(100, 10)));
  // The point lies exactly on the right edge of the bowl, at x = 100, and touching counts.
  EXPECT_TRUE(point.intersects(box));
}

TEST_F(Boxes, ALayerStaysPutWhateverItsAnchorAndScalesAboutIt) {
  layer().setPosition({10, 0});
  layer().setAnchor({1, 0});
  EXPECT_THAT(layer().windowBox(), FieldsAre(isAt(10, 0), isAt(778, 1024)));
  layer().setScale(0.5f);
  // The anchor is the lower right corner, so x = 778 stays fixed and the halved width of 384 puts
  // the left edge at 394.
  EXPECT_THAT(layer().windowBox(), FieldsAre(isAt(394, 0), isAt(778, 512)));
}

}  // namespace
}  // namespace engine
