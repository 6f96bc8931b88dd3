/*
 * Interrupts a kitchen with a question and puts the game back in motion on either answer.
 * openOver() stops sound and clock and adds the layer, whose constructor swaps the banners and
 * raises open_check. Yes and No both lower that flag, bring back the top banner and resume the
 * clock. Yes then replaces the scene with the recipe select, while No leaves the kitchen running.
 */
#include "shell/exit_popup_ad_view.h"

#include <utility>

#include "engine/engine.h"
#include "shell/ads.h"
#include "shell/globals.h"
#include "shell/level_scr.h"
#include "shell/sounds.h"
#include "shell/tivorad.h"

namespace shell {
namespace {

using engine::audio;
using engine::Engine;
using engine::Vec2;

constexpr int kOverKitchenZ = 500;
constexpr int kOverEverythingGlobalZ = 10;
constexpr float kButtonRow = 80.000183f;
constexpr Vec2 kParked{10000, 10000};

constexpr const char* kBackdrop = "ExitTransparent_Bg.png";
constexpr const char* kPanel = "ExitExit_Popup_Panel.png";
constexpr const char* kYes = "ExitYes_Button.png";
constexpr const char* kNo = "ExitNo_Button.png";

}  // namespace

// The effects are paused before `sound` is played, so that the pause does not take in the prompt's
// own sound.
void Exit_PopUp_Ad_View::openOver(engine::Node& kitchen, const std::string& sound) {
  Tivorad::hideIconAd();
  audio().pauseEffects();
  Engine::current().pauseClock();
  audio().pauseMusic();
  engine::playSound(sound);
  kitchen.add(std::make_unique<Exit_PopUp_Ad_View>(), {.z = kOverKitchenZ});
}

// These are the five pictures that the constructor uses. One that is added there belongs here too,
// or the first opening has to load it.
std::vector<std::shared_ptr<engine::Texture>> Exit_PopUp_Ad_View::loadPictures() {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (const char* name : {kBackdrop, kPanel, kYes, kNo, kMoreGamesPicture}) {
    pictures.push_back(Engine::current().textures().get(name));
  }
  return pictures;
}

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
  swapToRectangleBanner();
  // From here the touch listener below swallows touches. Both answers must set this back to 0, or
  // the kitchen stays deaf.
  open_check = 1;

  bg_button = addButton(kBackdrop, kWindowCentre, [] {});
  panel = addSprite(kPanel, {.at = {382.999146f, 233.000122f}, .global_z = kOverEverythingGlobalZ});
  yes_button = addButton(kYes, {131.999313f, kButtonRow}, [this] { Yes_touchEvent(); });
  no_button = addButton(kNo, {635.999023f, kButtonRow}, [this] { No_touchEvent(); });
  more_games_button = addButton(kMoreGamesPicture, {386.999176f, kButtonRow}, More_touchEvent);

  // The backdrop shrinks with a fitted kitchen, and the strip that the banner has left must be deaf too.
  listenForTouches({.down = [](Vec2) { return open_check == 1; }, .swallows = true});
}

engine::Button* Exit_PopUp_Ad_View::addButton(const std::string& picture, Vec2 at,
                                              engine::Callback on_press) {
  return add(std::make_unique<engine::Button>(picture, std::move(on_press)),
             {.at = at, .global_z = kOverEverythingGlobalZ});
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
  open_check = 0;
  swapToTopBanner();
  audio().stopEffects();
  removeChildren();
  // The clock was stopped in openOver(), and the next scene needs it running for its timers and
  // actions.
  Engine::current().resumeClock();
  audio().stopMusic();
  // The music starts afresh here, where No_touchEvent() resumes it from where it was paused.
  audio().loopMusic(kMusic);
  audio().resumeMusic();
  engine::scenes().replace(level_scr::createScene());
}

// The layer itself stays in the kitchen. With open_check at 0 its listener lets touches through,
// and its parts are moved far out of the window instead of being removed.
void Exit_PopUp_Ad_View::No_touchEvent() {
  engine::playSound(kMenuSound);
  open_check = 0;
  swapToTopBanner();
  // This needs the top banner to be up, so it comes after the swap. The centre is the one that was
  // stored last.
  showStoredIconAd();
  audio().resumeEffects();
  audio().resumeMusic();
  Engine::current().resumeClock();
  for (Node* part :
       std::initializer_list<Node*>{bg_button, yes_button, no_button, more_games_button, panel}) {
    part->setPosition(kParked);
  }
}

// The prompt stays open: neither open_check nor the paused clock is touched.
void Exit_PopUp_Ad_View::More_touchEvent() {
  engine::playSound(kMenuSound);
  Tivorad::showMoreApps();
}

}  // namespace shell
