/*
 * Opens the game with a title, a bar that fills and then a play button. The constructor sets out
 * the parts and gives the title an action that ends by starting the progress. The base class fills
 * the bar and calls finishProgress(), which brings the play button into view, and a tap on that
 * opens the main menu.
 */
#include "shell/splash.h"

#include "engine/actions.h"
#include "engine/engine.h"
#include "shell/ads.h"
#include "shell/main_screen.h"
#include "shell/tivorad.h"

namespace shell {
namespace {

using namespace engine::actions;
using engine::Vec2;

constexpr Vec2 kBar{384, 346};
constexpr engine::Color kWhite{255, 255, 255};
constexpr const char* kButtonSound = "button_sound.mp3";

}  // namespace

Loding_Screen_quarvelGames::Loding_Screen_quarvelGames() {
  watchBanner();
  swapToTopBanner();

  addSprite("quarvelbg_2.png", {.at = kWindowCentre});
  engine::Sprite* title = addSprite("quarveltittle.png", {.at = {381.070435f, 573.000366f}});
  // The title waits 1.5 seconds, narrows to nothing and widens again, so the bar starts after 2.5
  // seconds. By then the constructor has long added the bar and label that startProgress() relies
  // on.
  title->run(
      sequence(wait(1.5f), scaleTo(0.5f, Vec2{0, 1}), scaleTo(0.5f, 1.f), call([this] { startProgress(); })));

  engine::Sprite* progress_back = addSprite("quarvelprogress_back.png", {.at = {-kBar.x, kBar.y}});
  progress_back->run(moveTo(0.5f, kBar, backInOut));
  addProgressBar("quarvelprogress_front.png", kBar);
  // The text is the bare number, such as "42", without a percent sign.
  addPercentLabel([](int percentage) { return std::to_string(percentage); }, 40, kWhite, {375, 400});
  addLoadingAnimation({"quarvelloading_ani_1.png", "quarvelloading_ani_2.png", "quarvelloading_ani_3.png"},
                      {.at = {400, 250}});

  // The play button waits below the window, out of reach until finishProgress(). The other button
  // is in view and can be tapped from the start.
  play_button = addSprite("quarvel_play.png", {.at = {367, -200}});
  more_games_button = addSprite("quarvelbutton_1.png", {.at = {627.59906f, 89.239655f}});

  // There is no screen before this one, so the back key ends the game.
  listenForBackKey([] { engine::Engine::current().end(); });
  listenForTaps([this](Vec2 point) { tap(point); });
}

void Loding_Screen_quarvelGames::finishProgress() {
  play_button->run(moveTo(1, {367, 118.200226f}, backOut));
  more_games_button->run(moveTo(1, {641.619812f, 118.600197f}, backOut));
}

void Loding_Screen_quarvelGames::tap(Vec2 point) {
  if (play_button->box().contains(point)) {
    Tivorad::ShowAlertAD();
    engine::playSound(kButtonSound);
    engine::scenes().replace(Main_Screen::createScene());
  }
  if (more_games_button->box().contains(point)) {
    engine::playSound(kButtonSound);
    Tivorad::showMoreApps();
  }
}

}  // namespace shell
