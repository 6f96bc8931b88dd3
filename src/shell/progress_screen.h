#pragma once

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "shell/screen.h"

namespace shell {

// A screen that fills a bar in five seconds and counts along with it.
class ProgressScreen : public Screen {
 protected:
  void addProgressBar(const std::string& picture, engine::Vec2 at);
  // It shows only while the bar is filling. `wording` gives its text for a percentage.
  void addPercentLabel(std::string (*wording)(int), int size, engine::Color color, engine::Vec2 at);
  engine::Sprite* addLoadingAnimation(const std::vector<std::string>& frames,
                                      const engine::Placement& placement);
  void startProgress();

 private:
  // Comes one tick after the bar is full.
  virtual void finishProgress() = 0;

  void progress_done();

  engine::ProgressBar* progress_bar = nullptr;
  engine::Label* percent_label = nullptr;
  std::string (*wording_)(int) = nullptr;
  engine::ChainId tick_{};
};

}  // namespace shell
