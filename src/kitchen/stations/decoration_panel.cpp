/*
 * Offers two tabs of toppings at a single step and puts the chosen pictures on the cone. A touch
 * goes through touch(), which opens a tab's menu while shutting the other, or lets choose() change
 * the one topping sprite that the menu keeps on the cone. Nothing here moves the step on, so the
 * player can go on choosing; the flags keep credits, instructions and the next button from being
 * repeated.
 */
#include "kitchen/stations/decoration_panel.h"

#include <algorithm>
#include <utility>

#include "engine/layer.h"

namespace kitchen {

// The panel's sprites are children of this layer, parked 1000 to the left, so bringIn() has one
// node to move.
DecorationPanel::DecorationPanel(Kitchen& kitchen, int step, Node& cone_stand)
    : kitchen_(kitchen), decoration_layer(kitchen.add(std::make_unique<engine::Layer>(), {{-1000, 0}})) {
  decoration_layer->addSprite("Panel.png", {{83, 360}});
  sprinkles_ = addMenu("sprinkal_btn.png", {338, 179}, "Panel_Sprinkles_Button_", cone_stand,
                       "Sprinkles_Use_", {126, 374});
  fruits_ =
      addMenu("fruit_btn.png", {227, 179}, "Panel_Fruits_Button_", cone_stand, "Fruit_Use_", {126, 369});

  // The three share a step and are told apart by `when`. The conditions read this panel through
  // `this`, as the touch rule below does, so it has to stay at its address for as long as the
  // kitchen may call them.
  kitchen.addInstructions(
      {{.step = step, .picture = "Banana_Flavour_Ice_Cream.png", .when = [this] { return is_finished_; }},
       {.step = step,
        .picture = "Set_Sprinkle_On_Cream.png",
        .when = [this] { return sprinkles_.was_opened; }},
       {.step = step, .picture = "Set_Fruit_On_Cream.png", .when = [this] { return fruits_.was_opened; }}});
  kitchen.addTouchRule([this, step](Vec2 point) {
    if (kitchen_.stepCount() == step) touch(point);
  });
}

DecorationPanel::Menu DecorationPanel::addMenu(const std::string& tab, Vec2 tab_at,
                                               const std::string& button_prefix, Node& cone_stand,
                                               const std::string& topping_prefix, Vec2 topping_at) {
  Menu menu{.tab = decoration_layer->addSprite(tab, {tab_at}),
            .topping = cone_stand.addHidden(numbered(topping_prefix, 1), topping_at),
            .topping_prefix = topping_prefix};
  int number = 0;
  // Both menus use these five places, numbered from 1 in the order listed, and begin at scale 0.
  // One menu therefore has to shrink before the other grows.
  for (const float y : {504.0f, 436.0f, 367.0f, 288.0f, 212.0f}) {
    menu.buttons.push_back(
        decoration_layer->addSprite(numbered(button_prefix, ++number), {.at = {84, y}, .scale = 0}));
  }
  return menu;
}

void DecorationPanel::bringIn() {
  kitchen_.clinkAfter({0.3f});
  decoration_layer->run(moveTo(0.5f, {0, 0}));
}

void DecorationPanel::touch(Vec2 point) {
  if (kitchen_.hits(fruits_.tab, point)) {
    open(fruits_, sprinkles_);
  } else if (kitchen_.hits(sprinkles_.tab, point)) {
    open(sprinkles_, fruits_);
  } else if (!choose(sprinkles_, point) && choose(fruits_, point) && !next_shown) {
    // Reached for a fruit alone: a chosen sprinkle makes the first test false and ends the
    // condition there. The flag brings the button in once, however many fruits follow.
    next_shown = true;
    kitchen_.bringInNextButton();
  }
}

void DecorationPanel::open(Menu& menu, const Menu& other) {
  playSound(kTouchSound);
  for (Sprite* button : other.buttons) {
    // Without this, a quick change of tabs would leave an earlier, delayed growth running against
    // the shrinking.
    button->stopActions();
    button->run(scaleTo(0.5f, 0));
  }
  for (Sprite* button : menu.buttons) {
    button->stopActions();
    // The wait is as long as the other menu takes to shrink.
    button->run(sequence(wait(0.5f), scaleTo(0.5f, 1)));
  }
  // exchange() returns the old value, so the credit and the new instruction come at the first
  // opening and not when the tab is touched again.
  if (std::exchange(menu.was_opened, true)) return;
  kitchen_.instructionAfter(0);
  kitchen_.creditAfter(0.5f);
}

bool DecorationPanel::choose(const Menu& menu, Vec2 point) {
  // A button that has shrunk to nothing still covers its own centre, which is that of the other tab's button.
  const auto chosen = std::ranges::find_if(menu.buttons, [&](const Sprite* button) {
    return button->scale().x > 0 && kitchen_.hits(button, point);
  });
  if (chosen == menu.buttons.end()) return false;

  kitchen_.praise();
  playSound(kChoiceSound);
  // Pictures count from 1 and the vector from 0: the third button has index 2 and gives picture 3.
  menu.topping->setTexture(
      numbered(menu.topping_prefix, static_cast<int>(chosen - menu.buttons.begin()) + 1));
  menu.topping->show();
  // exchange() stands last, so that is_finished_ is not set while a tab is still unopened.
  if (sprinkles_.was_opened && fruits_.was_opened && !std::exchange(is_finished_, true))
    kitchen_.instructionAfter(0);
  return true;
}

}  // namespace kitchen
