/*
 * Declares the menu, whose constructor does all the layout and keeps only the two sprites that
 * tap() has to test.
 */
#pragma once

#include <memory>

#include "shell/screen.h"

namespace shell {

// The main menu.
class Main_Screen : public Screen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<Main_Screen>(); }

  Main_Screen();

 private:
  void tap(engine::Vec2 point);

  engine::Sprite* play_button = nullptr;
  engine::Sprite* more_games_button = nullptr;
};

}  // namespace shell
