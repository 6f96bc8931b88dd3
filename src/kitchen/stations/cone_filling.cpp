/*
 * Moves a scoop of ice cream from the unwrapped bowl onto a cone, from step 53 until the table is
 * cleared at 61. The constructor places the cone and scoop off the table and registers a tap and
 * two drags; their actions end in a hand-over, whose callback praises and prepares the next stage.
 * One scoop sprite serves both drags, its picture showing whether it is full, and waggleScoop()
 * moves it in both.
 */
#include "kitchen/stations/cone_filling.h"

namespace kitchen {
namespace {

// A tap stage takes two steps and a drag stage three: 53 + 2 = 55, 55 + 3 = 58, 58 + 3 = 61. The
// single hand-over at 61 then leads to kNextStep, 62.
enum Step { kUnwrap = ConeFilling::kFirstStep, kScoop = 55, kServe = 58, kClearTable = 61 };

constexpr const char* kEmptyScoop = "Scoop_In_Bowl.png";

constexpr Vec2 kScoopHome{443, 677};
// Digging leaves the scoop here, and the second drag has its home here, so the two have to agree.
constexpr Vec2 kScoopInBowl{283, 545};

}  // namespace

ConeFilling::ConeFilling(Kitchen& kitchen, Sprite* bowl, Sprite* wrap, Callback on_filled)
    : kitchen_(kitchen),
      cone_stand(kitchen.addSprite("Coan_Stand_Back_Part.png", {{1000, 369}})),
      scoop(kitchen.addSprite(kEmptyScoop, {{1000, 677}})) {
  // The order of adding is the order of drawing: the cone and its ice cream go between the back
  // and the front of the stand.
  cone_stand->addSprite("Coan.png", {{124, 216}});
  cream_in_cone = cone_stand->addHidden("Ice_Cream.png", {124, 365});
  cone_stand->addSprite("Coan_Stand_Front_Part.png", {{111, 150}});

  kitchen.addHints({{kUnwrap, {384, 377}, {368, 384}},
                    {kScoop, {441, 518}, {271, 347}},
                    // From the handle of the full scoop, where it waits in the bowl, onto the cone.
                    {kServe, {363, 525}, {613, 492}}});
  kitchen.addInstructions(
      {{kUnwrap, "Remove_Plastic_Wrape_From_Bowl.png"}, {kScoop, "Use_Scoop_To_Drop_Cream_In_Coan.png"}});

  addUnwrapping(bowl, wrap);
  addScooping();
  addServing(bowl);
  kitchen.addHandOver(kClearTable, [this, on_filled = std::move(on_filled)] {
    on_filled();
    cone_stand->run(leave(cone_stand, 0, -200, backIn));
  });
}

void ConeFilling::addUnwrapping(Sprite* bowl, Sprite* wrap) {
  const auto pull_off = [this, wrap] {
    kitchen_.clinkAfter({0.3f});
    wrap->run(sequence(moveTo(0.5f, {-700, 147}), kitchen_.handOver()));
  };
  const auto bring_cone = [this] {
    kitchen_.hushAndPraise();
    kitchen_.creditAfter(0.5f);
    kitchen_.clinkAfter({0.3f, 0.5f});
    cone_stand->run(moveTo(0.5f, {579, 369}));
    // The hint waits for the scoop to arrive at kScoopHome, where the first drag expects it.
    scoop->run(sequence(arrive(0.2f, kScoopHome), kitchen_.hint()));
  };
  kitchen_.addTapStage({.ready = kUnwrap,
                        .targets = {wrap, bowl},
                        .ends_touch = true,
                        .on_tap = pull_off,
                        .hand_over = bring_cone});
}

void ConeFilling::addScooping() {
  const auto dig = [this] {
    // The scoop looks full only after the waggle, 0.1 + 3 × 0.5 = 1.6 s after the drop.
    waggleScoop(kScoopInBowl, 0.5f, sequence(become("Cream_In_Scoop.png"), kitchen_.handOver()));
  };
  const auto finish = [this] {
    kitchen_.hushAndPraise();
    kitchen_.hintAfter(0.5f);
  };
  kitchen_.addDragStage({.ready = kScoop,
                         .tool = scoop,
                         .home = kScoopHome,
                         .drop_point = {255, 390},
                         .on_drop = dig,
                         .hand_over = finish});
}

void ConeFilling::addServing(Sprite* bowl) {
  const auto shake_out = [this] {
    waggleScoop({646, 706}, 0.2f, sequence(become(kEmptyScoop), moveBy(0.1f, {0, 30})));
    // The wait matches the waggle above: 0.1 + 3 × 0.2 = 0.7 s, the moment at which the scoop
    // turns empty. If one time changes, so must the other, or the ice cream would be seen in both
    // places or in neither.
    cream_in_cone->run(sequence(wait(0.7f), appear(), kitchen_.handOver()));
  };
  const auto clear_table = [this, bowl] {
    kitchen_.hushAndPraise();
    kitchen_.creditAfter(0.5f);
    kitchen_.clinkAfter({0.4f, 0.8f});
    clearOut({{bowl, 0.1f, -800}});
    // This hand-over, once the scoop is gone, is the one that kClearTable waits for.
    scoop->run(sequence(leave(scoop, 0.2f, 800, backIn), kitchen_.handOver()));
  };
  kitchen_.addDragStage({.ready = kServe,
                         .tool = scoop,
                         .home = kScoopInBowl,
                         .drop_point = {593, 538},
                         .on_drop = shake_out,
                         .hand_over = clear_table});
}

// The scoop jumps to `place` and stays there. The last turn goes back to 0, so that the next drag
// starts with it upright, and `then` runs after that.
void ConeFilling::waggleScoop(Vec2 place, float seconds_each, Action then) {
  loopSound("washing_powder.mp3");
  scoop->setPosition(place);
  scoop->run(sequence(wait(0.1f), rotateTo(seconds_each, 10), rotateTo(seconds_each, -10),
                      rotateTo(seconds_each, 0), std::move(then)));
}

}  // namespace kitchen
