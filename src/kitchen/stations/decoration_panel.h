#pragma once

#include <string>
#include <vector>

#include "kitchen/kitchen.h"

namespace kitchen {

// The toppings for a cone: a tab of five sprinkles and a tab of five fruits, to choose from without end.
class DecorationPanel {
 public:
  // Out of sight, and deaf at any other step than `step`.
  DecorationPanel(Kitchen& kitchen, int step, Node& cone_stand);

  void bringIn();

 private:
  struct Menu {
    Sprite* tab = nullptr;
    std::vector<Sprite*> buttons;
    Sprite* topping = nullptr;
    std::string topping_prefix;
    bool was_opened = false;
  };

  Menu addMenu(const std::string& tab, Vec2 tab_at, const std::string& button_prefix, Node& cone_stand,
               const std::string& topping_prefix, Vec2 topping_at);
  void touch(Vec2 point);
  void open(Menu& menu, const Menu& other);
  // False if none of its buttons is there.
  bool choose(const Menu& menu, Vec2 point);

  Kitchen& kitchen_;
  Node* decoration_layer;
  Menu sprinkles_;
  Menu fruits_;
  bool next_shown = false;
  bool is_finished_ = false;  // Something was chosen after both tabs had been opened.
};

}  // namespace kitchen
