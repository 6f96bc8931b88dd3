#include "kitchen/hint_hand.h"

#include <algorithm>

#include "kitchen/depths.h"

namespace kitchen {

HintHand::HintHand(Node& kitchen, Vec2 place)
    : hint_hand(kitchen.addSprite("hand.png", {.at = place, .z = kHandZ, .hidden = true})) {}

void HintHand::bob(Vec2 first, Vec2 second) {
  hint_hand->show();
  hint_hand->run(forever(path(0.7f, {first, second})));
}

bool HintHand::point(int step) {
  const auto hint = std::ranges::find_if(
      hints_, [step](const Hint& row) { return row.step == step && (!row.when || row.when()); });
  if (hint == hints_.end()) return false;

  hint_hand->stopActions();
  hint_hand->setRotation(hint->rotation);
  if (hint->global_z) hint_hand->setGlobalZ(*hint->global_z);
  hint_hand->setPosition(hint->from);
  hint_hand->show();
  hint_hand->run(forever(moveTo(1, hint->to), wait(0.3f), disappear(),
                         moveTo(0.1f, hint->back_to.value_or(hint->from)), appear()));
  return true;
}

void HintHand::stop() {
  hint_hand->stopActions();
  hint_hand->hide();
}

}  // namespace kitchen
