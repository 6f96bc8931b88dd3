/*
 * Shows the six recipes as gently rocking pictures and opens the kitchen of the one that is
 * tapped. The constructor lays out the pictures and buttons and connects taps and the back key.
 * tap() then compares the point with the boxes of the pictures that it kept. The home button and
 * the back key both lead to the main menu.
 */
#include "shell/level_scr.h"

#include <string>

#include "engine/engine.h"
#include "engine/particle_system.h"
#include "shell/idle_actions.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "shell/tivorad.h"

namespace shell {
namespace {

using engine::Vec2;

// Two columns in three rows from the top down: recipe 1 is at the upper left, 2 at the upper right
// and 6 at the lower right.
constexpr std::array<Vec2, kRecipeCount> kRecipePlaces{{
    {174.999268f, 851.999817f},
    {588.999084f, 851.999817f},
    {164.999298f, 535},
    {588.999084f, 535},
    {174.999268f, 212.000168f},
    {588.999084f, 212.000168f},
}};

void openMainMenu() {
  engine::scenes().replace(Main_Screen::createScene());
}

}  // namespace

level_scr::level_scr() {
  watchBanner();

  addSprite("levelLevel_Screen_Bg.png", {.at = kWindowCentre});
  addParticles("cover_final_.plist", {.at = {383.999176f, 593.999939f}}, engine::ParticleSystem::kEndless);
  for (int recipe = 1; recipe <= kRecipeCount; ++recipe) {
    const std::string picture = "levelQuellta_Drink" + std::to_string(recipe) + ".png";
    // Recipes count from 1 and places from 0, so recipe 3 takes kRecipePlaces[2], the left of the
    // middle row.
    recipe_pictures[recipe] = addSprite(picture, {.at = kRecipePlaces[recipe - 1], .scale = 0.9f});
    recipe_pictures[recipe]->run(rocking(-3, 1));
  }

  home_button = addSprite("Home_Button.png", {.at = {369.999176f, 99.000221f}});
  more_games_button = addSprite(kMoreGamesPicture, {.at = {384.999146f, 260.000153f}, .z = 150});
  for (engine::Sprite* button : {home_button, more_games_button}) button->run(rocking(7, 0.7f));

  // The frame's centre is 11 lower than the icon's.
  placeIconAd({391.113037f, 612.996643f}, {391.113037f, 601.996643f});
  listenForTaps([this](Vec2 point) { tap(point); });
  listenForBackKey(openMainMenu);
}

void level_scr::tap(Vec2 point) {
  if (more_games_button->box().contains(point)) {
    Tivorad::showMoreApps();
    engine::playSound(kMenuSound);
  }
  if (home_button->box().contains(point)) {
    engine::playSound(kMenuSound);
    openMainMenu();
  }
  // A scene that is being left hears no more touches, so a recipe is chosen only once.
  for (int recipe = 1; recipe <= kRecipeCount; ++recipe) {
    // Where two boxes overlap, the lower recipe number wins, since the loop ends at its first hit.
    if (!recipe_pictures[recipe]->box().contains(point)) continue;
    Tivorad::showInterstitialAds();
    engine::playSound("lamp.mp3");
    openKitchen(recipe);
    return;
  }
}

}  // namespace shell
