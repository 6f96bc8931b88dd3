/*
 * Turns the ad service's separate hide and show calls into whole steps: a swap hides one kind of
 * banner before it shows the other, and the icon ad is placed from a centre that is passed in or
 * was stored earlier.
 */
#include "shell/ads.h"

#include "shell/globals.h"
#include "shell/tivorad.h"

namespace shell {

bool isBannerUp() {
  constexpr int kSliver = 20;
  return Tivorad::getBannerHeight() > kSliver;
}

void swapToRectangleBanner() {
  Tivorad::hideBannerAds();
  Tivorad::showRectangleBanner(Tivorad::kRectangleBannerPosition);
}

void swapToTopBanner() {
  Tivorad::hideRectangleBanner();
  Tivorad::showBannerAdsTop();
}

// The centre drops by the banner's share of the frame: with a banner of 100 on a frame 1000 high,
// y 600 becomes 540. Device_Resosultion_Height must have been set by then.
void showIconAdAt(engine::Vec2 centre) {
  constexpr float kSide = 100;
  const auto banner = static_cast<float>(Tivorad::getBannerHeight());
  Tivorad::showIconAd(centre.x, centre.y - centre.y * banner / Device_Resosultion_Height, kSide, kSide);
}

void storeIconAdCentre(engine::Vec2 centre) {
  StoreiconadX = centre.x;
  StoreiconadY = centre.y;
}

void showStoredIconAd() {
  if (Tivorad::isIconADLoaded() && isBannerUp()) showIconAdAt({StoreiconadX, StoreiconadY});
}

}  // namespace shell
