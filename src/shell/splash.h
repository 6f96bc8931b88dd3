#pragma once

#include <memory>

#include "shell/progress_screen.h"

namespace shell {

// The splash: the title flips, the bar fills, and the play button slides in.
class Loding_Screen_quarvelGames : public ProgressScreen {
 public:
  static std::unique_ptr<engine::Scene> createScene() {
    return engine::makeScene<Loding_Screen_quarvelGames>();
  }

  Loding_Screen_quarvelGames();

 private:
  void finishProgress() override;
  void tap(engine::Vec2 point);

  engine::Sprite* play_button = nullptr;
  engine::Sprite* more_games_button = nullptr;
};

}  // namespace shell
