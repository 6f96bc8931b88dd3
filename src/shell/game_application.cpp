/*
 * Starts the game and answers the platform's calls on it. nativeStart() clears the shared globals
 * before it makes a new application, and launchFinished() then loads the effects, measures the
 * frame and opens the first screen. Screens call GetBannerHeight() again and again, and it needs
 * the height measured at launch.
 */
#include "shell/game_application.h"

#include <memory>

#include "engine/engine.h"
#include "shell/globals.h"
#include "shell/sounds.h"
#include "shell/splash.h"
#include "shell/tivorad.h"
#include "shell/window.h"

engine::Application& engine::nativeStart(Log& log) {
  static std::unique_ptr<shell::GameApplication> application;
  log.debug("main", "Starting Sip & Scoop");
  shell::resetGlobals();
  // The static pointer owns the application, so the reference returned below holds until the next
  // start replaces it.
  application = std::make_unique<shell::GameApplication>();
  return *application;
}

namespace shell {

using engine::Engine;

engine::SurfaceFormat GameApplication::surfaceFormat() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApplication::launchFinished() {
  preloadEffects();

  Engine& game = Engine::current();
  game.setFrameInterval(1.f / 60);
  // The frame is measured before the first screen is made, because that screen's constructor
  // already fits itself under the banner and divides by this height.
  ResolutionSize = game.graphics().frameSize();
  Device_Resosultion_Height = ResolutionSize.height;
  game.setWindowSize(kWindowSize);

  game.scenes().replace(Loding_Screen_quarvelGames::createScene());
  Tivorad::showBannerAdsTop();
  return true;
}

void GameApplication::enterBackground() {
  Engine::current().stopFrameLoop();
}

void GameApplication::enterForeground() {
  Engine::current().startFrameLoop();
}

void GameApplication::GetBannerHeight(engine::Layer& layer) {
  engine::Audio& audio = engine::audio();
  // The volumes are set only when the music has to be started, not on each call.
  if (!audio.isMusicPlaying()) {
    audio.loopMusic(kMusic);
    audio.setMusicVolume(0.3f);
    audio.setEffectsVolume(1.1f);
  }

  // Until a banner arrives its height is 0, which leaves the scale at exactly 1 for the next try.
  if (layer.scale().y != 1) return;
  // A banner of 100 on a frame 1000 high covers 0.1, so the layer is scaled to 0.9. The anchor at
  // the bottom edge leaves the freed strip at the top.
  const float covered = static_cast<float>(Tivorad::getBannerHeight()) / Device_Resosultion_Height;
  layer.setAnchor({0.5f, 0});
  layer.setScale({layer.scale().x, 1 - covered});
}

}  // namespace shell
