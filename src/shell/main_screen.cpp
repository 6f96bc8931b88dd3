/*
 * Lays out the main menu and slides its title and buttons in from the sides. The constructor
 * starts the movements, places the icon ad and passes taps to tap(), which opens the recipe select
 * or the list of more games. Nothing has to finish first: the entrances and the idle motions run
 * side by side.
 */
#include "shell/main_screen.h"

#include "engine/engine.h"
#include "engine/particle_system.h"
#include "shell/idle_actions.h"
#include "shell/level_scr.h"
#include "shell/sounds.h"
#include "shell/tivorad.h"

namespace shell {

using namespace engine::actions;
using engine::Vec2;

Main_Screen::Main_Screen() {
  watchBanner();

  addSprite("mainMain_Screen_Bg.png", {.at = kWindowCentre});
  addParticles("cover_final_.plist", {.at = {305.999207f, 493.070465f}}, engine::ParticleSystem::kEndless);
  addSprite("mainTable.png", {.at = {384.999146f, 162.000183f}});
  addSprite("mainQuellta_Drink.png", {.at = {118.999352f, 348.000092f}});
  addSprite("mainIce_Cream.png", {.at = {385.999176f, 348.000092f}});
  addSprite("mainMango_Dessert_Drinks.png", {.at = {625.999023f, 298.000092f}});

  engine::Sprite* title = addSprite("mainTitle.png", {.at = {1400, 824.788635f}});
  // The title waits half a second out at x 1400, then takes one second to slide in. backOut
  // carries it a little past its place before it settles.
  title->run(sequence(wait(0.5f), moveTo(1, {382.799194f, 824.788635f}, backOut)));
  // Rocking changes the rotation and the entrance changes the position, so the two can run at
  // once. The same holds for the play button's pulsing, which changes the scale.
  title->run(rocking(3, 1));

  // Both buttons start from this one point on the left and part on the way to their own places.
  constexpr Vec2 kButtonsStart{-200, 642.999939f};
  play_button = addSprite("mainPlay_Button.png", {.at = kButtonsStart});
  play_button->run(moveTo(1, {377.601654f, 660.026337f}));
  play_button->run(pulsing());
  more_games_button = addSprite(kMoreGamesPicture, {.at = kButtonsStart});
  more_games_button->run(moveTo(1, {535.999146f, 642.999939f}));

  placeIconAd({206.22287f, 578.2008f}, {206.22287f, 567.200806f});
  listenForTaps([this](Vec2 point) { tap(point); });
}

void Main_Screen::tap(Vec2 point) {
  if (more_games_button->box().contains(point)) {
    Tivorad::showMoreApps();
    engine::playSound(kMenuSound);
  }
  if (play_button->box().contains(point)) {
    engine::playSound(kMenuSound);
    engine::scenes().replace(level_scr::createScene());
  }
}

}  // namespace shell
