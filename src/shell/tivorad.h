#pragma once

namespace shell {

// The bridge to the ad service on the Java side. Without the service the game plays on: calls do nothing,
// no icon is loaded and the banner has no height.
class Tivorad {
 public:
  enum rectangleBannerPostion { kRectangleBannerPosition = 1 };

  Tivorad() = delete;

  static void ShowAlertAD();
  static void showMoreApps();
  static void showInterstitialAds();

  static void showBannerAdsTop();
  static void hideBannerAds();
  // In device pixels.
  static int getBannerHeight();

  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();

  static bool isIconADLoaded();
  // A rectangle of window points, centred on (x, y).
  static void showIconAd(float x, float y, float w, float h);
  static void hideIconAd();
};

}  // namespace shell
