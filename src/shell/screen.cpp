/*
 * Gives screens their shared dealings with the banner, the icon ad and taps.
 */
#include "shell/screen.h"

#include <utility>

#include "shell/ads.h"
#include "shell/game_application.h"

namespace shell {

void Screen::watchBanner() {
  GameApplication::GetBannerHeight(*this);
  every(1, [this] { GameApplication::GetBannerHeight(*this); });
}

void Screen::placeIconAd(engine::Vec2 centre, engine::Vec2 frame, int z) {
  if (isBannerUp()) addSprite(kAdFramePicture, {.at = frame, .z = z});
  // The centre is stored even with no banner up, so that a later showStoredIconAd() finds this
  // screen's place and not the last one's.
  storeIconAdCentre(centre);
  showStoredIconAd();
}

void Screen::listenForTaps(std::function<void(engine::Vec2)> on_tap) {
  listenForTouches({.down = [on_tap = std::move(on_tap)](engine::Vec2 point) {
    on_tap(point);
    return true;
  }});
}

}  // namespace shell
