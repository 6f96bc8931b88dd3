/*
 * Forwards each ad request to one Java class, naming the method by string along with its JNI
 * signature. Requests go out through tell, and answers come back through ask as text that is read
 * here. Only the icon ad needs arithmetic, to turn window points into device pixels.
 */
#include "shell/tivorad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "shell/window.h"

namespace shell {
namespace {

using engine::Engine;

constexpr const char* kService = "com/tivorad/sdk/TivoradLumbrix";

void tell(const char* method, const char* signature = "()V", std::span<const int> arguments = {}) {
  Engine::current().java().callVoid({kService, method, signature}, arguments);
}

std::string ask(const char* method) {
  return Engine::current().java().callString({kService, method, "()Ljava/lang/String;"});
}

// Towards zero. The icon's place follows from the service's own answer, so it can be any float at all.
int wholePixels(float pixels) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or an out-of-range float to int is undefined behaviour, so both are dealt with
  // before the cast.
  if (std::isnan(pixels)) return 0;
  // The clamp works in double because a float cannot hold the largest int: it would round up to
  // 2147483648 and overflow.
  return static_cast<int>(std::clamp<double>(pixels, Limits::min(), Limits::max()));
}

}  // namespace

void Tivorad::ShowAlertAD() {
  tell("ShowAlertAD");
}

void Tivorad::showMoreApps() {
  tell("moreApps");
}

void Tivorad::showInterstitialAds() {
  tell("interstitialAd");
}

void Tivorad::showBannerAdsTop() {
  tell("bannerAdTop");
}

void Tivorad::hideBannerAds() {
  tell("hideBanner");
}

int Tivorad::getBannerHeight() {
  int height = 0;
  // An empty answer leaves the initial 0 in place, and text that is not a number reads as 0.
  std::istringstream(ask("bannerHeight")) >> height;
  return height;
}

void Tivorad::showRectangleBanner(rectangleBannerPostion position) {
  tell("showRectangleBanner", "(I)V", std::array<int, 1>{position});
}

void Tivorad::hideRectangleBanner() {
  tell("rectangleBannerHide");
}

bool Tivorad::isIconADLoaded() {
  return ask("isIconLoaded") == "YES";
}

void Tivorad::showIconAd(float x, float y, float w, float h) {
  // The service measures in device pixels, from the top-left corner.
  const engine::Size frame = Engine::current().graphics().frameSize();
  const auto across = [&](float points) { return points * frame.width / kWindowSize.width; };
  const auto up = [&](float points) { return points * frame.height / kWindowSize.height; };
  // Window y runs upwards, so the icon's top edge is subtracted from the frame height. On a 1536 x
  // 2048 frame, a 100 x 50 icon at (384, 512) is sent as 668, 974, 200, 100.
  tell("showIconAd", "(IIII)V",
       std::array{wholePixels(across(x - w / 2)), wholePixels(frame.height - up(y + h / 2)),
                  wholePixels(across(w)), wholePixels(up(h))});
}

void Tivorad::hideIconAd() {
  // Hiding is done by asking for an icon of zero width and height.
  showIconAd(0, 0, 0, 0);
}

}  // namespace shell
