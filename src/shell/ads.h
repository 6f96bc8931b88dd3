#pragma once

#include "engine/geometry.h"

// What the screens do with the ad service, in the steps that they share.
namespace shell {

inline constexpr const char* kAdFramePicture = "FrameAd.png";

// Whether the top banner is there, and higher than a sliver.
bool isBannerUp();
void swapToRectangleBanner();
void swapToTopBanner();

// Shows the icon where `centre` is drawn on a layer that has been fitted under the banner.
void showIconAdAt(engine::Vec2 centre);
void storeIconAdCentre(engine::Vec2 centre);
// Shows the icon at the stored centre, if it is loaded and the banner is up.
void showStoredIconAd();

}  // namespace shell
