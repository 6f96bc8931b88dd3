/*
 * Runs the Tivorad functions against the real ad service in a JVM, with fakes for the rest of the
 * engine. The functions are static, and their Java calls go through the engine built by the
 * fixture to the detour and then to the JVM. callEverythingAndGetNoAnswer makes the same calls
 * with working, throwing and absent methods, and the service's own list shows which of them
 * arrived.
 */
#include "shell/tivorad.h"

#include <climits>
#include <utility>

#include "engine/fakes.h"
#include "platform/jni/jvm_fixture.h"

namespace platform {
namespace {

using shell::Tivorad;

// A JVM cannot unload the service, so to do without it the look-ups are sent to another class.
struct Detour : engine::Java {
  explicit Detour(Java& real) : java(real) {}

  void callVoid(const engine::JavaMethod& method, std::span<const int> arguments) override {
    java.callVoid(redirected(method), arguments);
  }
  std::string callString(const engine::JavaMethod& method) override {
    return java.callString(redirected(method));
  }
  engine::JavaMethod redirected(engine::JavaMethod method) const {
    if (other_class != nullptr) method.class_path = other_class;
    return method;
  }

  Java& java;
  const char* other_class = nullptr;
};

class TivoradOnAJvm : public JvmFixture {
 protected:
  // The order is that of callEverythingAndGetNoAnswer, so the two must change together. Hiding the
  // icon arrives as a showIconAd of no size at 1920, the height of the frame.
  static constexpr const char* kEveryCall =
      "ShowAlertAD, moreApps, interstitialAd, bannerAdTop, hideBanner, showRectangleBanner 1, "
      "rectangleBannerHide, showIconAd 61 62 140 187, showIconAd 0 1920 0 0, isIconLoaded, bannerHeight";

  TivoradOnAJvm() { screen_.frame_size = {1080, 1920}; }

  static void callEverythingAndGetNoAnswer() {
    Tivorad::ShowAlertAD();
    Tivorad::showMoreApps();
    Tivorad::showInterstitialAds();
    Tivorad::showBannerAdsTop();
    Tivorad::hideBannerAds();
    Tivorad::showRectangleBanner(Tivorad::kRectangleBannerPosition);
    Tivorad::hideRectangleBanner();
    Tivorad::showIconAd(93.8676f, 940.7501f, 100, 100);
    Tivorad::hideIconAd();
    EXPECT_FALSE(Tivorad::isIconADLoaded());
    EXPECT_EQ(Tivorad::getBannerHeight(), 0);
  }

  Detour detour{jni};

 private:
  engine::fakes::Screen screen_;
  engine::fakes::Silence silence_;
  engine::fakes::Folder folder_;
  engine::fakes::Notebook log_;
  // Declared last, since it is built from the fakes above and the detour.
  engine::Engine engine_{
      {.graphics = screen_, .audio = silence_, .files = folder_, .java = detour, .log = log_}};
};

TEST_F(TivoradOnAJvm, ReachesEveryMethodWithItsArguments) {
  callEverythingAndGetNoAnswer();
  EXPECT_EQ(takeCalls(), kEveryCall);
}

TEST_F(TivoradOnAJvm, OutlivesMethodsThatThrow) {
  throwFromEveryMethod();
  callEverythingAndGetNoAnswer();
  EXPECT_EQ(takeCalls(), kEveryCall);
}

TEST_F(TivoradOnAJvm, DoesWithoutTheMethodsOrTheClass) {
  // With this answer set, a call that still reached the service would show as a height of 90
  // instead of 0.
  answerWith("90");
  // The first class exists but lacks the methods; the second does not exist.
  for (const char* other_class : {"java/lang/Object", "no/such/Service"}) {
    detour.other_class = other_class;
    callEverythingAndGetNoAnswer();
  }
  EXPECT_EQ(takeCalls(), "");
}

TEST_F(TivoradOnAJvm, ReadsTheNumberThatAHeightBeginsWith) {
  // Leading spaces are skipped, reading stops at the first character that cannot belong to a whole
  // number, and a number too large for an int is held at its limit.
  const std::pair<const char*, int> cases[] = {{"150", 150},
                                               {" 90px", 90},
                                               {"90.5", 90},
                                               {"-3", -3},
                                               {"", 0},
                                               {"  ", 0},
                                               {"abc", 0},
                                               {"-", 0},
                                               {"99999999999", INT_MAX},
                                               {"-99999999999", INT_MIN}};
  for (const auto& [answer, height] : cases) {
    answerWith(answer);
    EXPECT_EQ(Tivorad::getBannerHeight(), height) << answer;
  }
}

TEST_F(TivoradOnAJvm, TakesOnlyAnExactYesForALoadedIcon) {
  // A std::string, so that == below compares the text and not pointers.
  for (const std::string answer : {"YES", "yes", "YES ", "YESS", "NO", ""}) {
    answerWith(answer.c_str());
    EXPECT_EQ(Tivorad::isIconADLoaded(), answer == "YES") << answer;
  }
}

}  // namespace
}  // namespace platform
