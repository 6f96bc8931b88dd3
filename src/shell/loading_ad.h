#pragma once

#include <memory>

#include "shell/progress_screen.h"

namespace shell {

// The pause between two recipes. When its bar is full it opens the kitchen of `level_count`.
class Loading_AD : public ProgressScreen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::makeScene<Loading_AD>(); }

  Loading_AD();

 private:
  void placeOwnIconAd();
  void progressbar_fill_start();
  void finishProgress() override;
  void tap(engine::Vec2 point);

  engine::Sprite* loading_animation = nullptr;
  engine::Sprite* more_games_button = nullptr;
};

}  // namespace shell
