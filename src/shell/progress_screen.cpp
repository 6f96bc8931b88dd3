/*
 * Drives a progress bar and its label from a repeating timer. A subclass adds its bar and label
 * first, then calls startProgress(), because each tick uses both. When the bar is full the timer
 * stops and the subclass's finishProgress() takes over.
 */
#include "shell/progress_screen.h"

#include "engine/actions.h"

namespace shell {

using namespace engine::actions;

void ProgressScreen::addProgressBar(const std::string& picture, engine::Vec2 at) {
  progress_bar = add(std::make_unique<engine::ProgressBar>(picture), {.at = at});
}

void ProgressScreen::addPercentLabel(std::string (*wording)(int), int size, engine::Color color,
                                     engine::Vec2 at) {
  // This is a plain function pointer, so a lambda given here cannot capture anything.
  wording_ = wording;
  percent_label = add(std::make_unique<engine::Label>(wording(0), engine::Font{"arial.ttf", size}, color),
                      {.at = at, .hidden = true});
}

engine::Sprite* ProgressScreen::addLoadingAnimation(const std::vector<std::string>& frames,
                                                    const engine::Placement& placement) {
  // `frames` must not be empty: its first entry is the picture that the sprite starts with.
  engine::Sprite* animation = addSprite(frames.front(), placement);
  animation->run(forever(animate(0.2f, frames)));
  return animation;
}

void ProgressScreen::startProgress() {
  tick_ = every(0.1f, [this] { progress_done(); });
}

void ProgressScreen::progress_done() {
  // From 0, fifty ticks of 2 bring the bar to 100 in five seconds. The fifty-first finds it full
  // and goes on below.
  if (progress_bar->percentage() < 100) {
    progress_bar->setPercentage(progress_bar->percentage() + 2);
    percent_label->setText(wording_(progress_bar->percentage()));
    percent_label->show();
    return;
  }
  // The timer is stopped before the subclass is told, so that finishProgress() runs once and not
  // on every later tick.
  stop(tick_);
  percent_label->hide();
  finishProgress();
}

}  // namespace shell
