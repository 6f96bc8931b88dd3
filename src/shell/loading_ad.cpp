/*
 * Fills a bar between two kitchens while the large rectangle ad is up. The constructor swaps the
 * banners, lays out the screen and sets a delay of two seconds, after which the loading animation
 * appears and the bar starts to fill. The base class counts the bar up and calls finishProgress(),
 * which restores the top banner and opens the kitchen named by level_count.
 */
#include "shell/loading_ad.h"

#include <iomanip>
#include <sstream>

#include "engine/actions.h"
#include "engine/engine.h"
#include "shell/ads.h"
#include "shell/globals.h"
#include "shell/kitchens.h"
#include "shell/tivorad.h"

namespace shell {
namespace {

using namespace engine::actions;
using engine::Vec2;

constexpr engine::Color kGreen{0, 255, 0};

// The width of 3 applies to the number alone and pads it with spaces on the left: 8 becomes two
// spaces and "8%", while 100 becomes "100%".
std::string percentText(int percentage) {
  std::ostringstream text;
  text << std::setw(3) << percentage << '%';
  return text.str();
}

}  // namespace

Loading_AD::Loading_AD() {
  swapToRectangleBanner();

  addSprite("Loading_Bg.png", {.at = kWindowCentre});
  engine::Sprite* progress_back = addSprite("Progress_Bar_Down.png", {.at = {-384, 170.366409f}});
  // The bar's back is in place after 1.5 seconds, half a second before the filling starts.
  progress_back->run(sequence(wait(1), moveTo(0.5f, {385.199188f, 230.366409f}, elasticInOut)));
  addProgressBar("Progress_Bar_Up.png", {388.799164f, 232.169174f});
  loading_animation =
      addLoadingAnimation(numbered("Loading_", 1, 3), {.at = {372.3992f, 281.746613f}, .hidden = true});
  more_games_button = addSprite(kMoreGamesPicture, {.at = {329.999207f, 153.000183f}});
  addPercentLabel(percentText, 30, kGreen, {542.399048f, 278.535339f});
  placeOwnIconAd();

  after(2, [this] { progressbar_fill_start(); });
  // A scene that opens here starts with no prompt, whatever the kitchen before it left in the
  // flag.
  open_check = 0;
  listenForTaps([this](Vec2 point) { tap(point); });
}

// The top banner is away while this screen is up, so the icon does not wait for it.
void Loading_AD::placeOwnIconAd() {
  constexpr Vec2 kIcon{140, 140};
  if (Tivorad::isIconADLoaded()) addSprite(kAdFramePicture, {.at = {140, 110}});
  if (Tivorad::isIconADLoaded()) showIconAdAt(kIcon);
  // The centre is stored even when no icon was loaded, and replaces the one of the screen before.
  storeIconAdCentre(kIcon);
}

void Loading_AD::progressbar_fill_start() {
  loading_animation->show();
  startProgress();
}

void Loading_AD::finishProgress() {
  swapToTopBanner();
  Tivorad::showInterstitialAds();
  // level_count must be 1 to kRecipeCount by now. Any other number opens nothing, and this screen
  // would stay with its bar full.
  openKitchen(level_count);
}

void Loading_AD::tap(Vec2 point) {
  if (!more_games_button->box().contains(point)) return;
  Tivorad::showMoreApps();
  engine::playSound("coloring_selected.mp3");
}

}  // namespace shell
