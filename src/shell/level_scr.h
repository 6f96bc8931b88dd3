/*
 * Declares the recipe menu, which keeps pointers to the sprites it must test for taps.
 */
#pragma once

#include <array>
#include <memory>

#include "shell/kitchens.h"
#include "shell/screen.h"

namespace shell {

// The recipe select.
class level_scr : public Screen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<level_scr>(); }

  level_scr();

 private:
  void tap(engine::Vec2 point);

  // The extra slot, 0, stays null, so loops over the recipes must start at 1.
  std::array<engine::Sprite*, kRecipeCount + 1> recipe_pictures{};  // By recipe number, from 1.
  engine::Sprite* home_button = nullptr;
  engine::Sprite* more_games_button = nullptr;
};

}  // namespace shell
