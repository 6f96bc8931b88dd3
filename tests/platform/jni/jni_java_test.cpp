/*
 * Checks that calls to Java carry their arguments and answers over, and that a call which cannot
 * succeed gives an empty string and leaves the bridge fit for the next one. The service writes
 * down what reaches it, and takeCalls reads that list back.
 */
#include <array>

#include "platform/jni/jvm_fixture.h"

namespace platform {
namespace {

constexpr engine::JavaMethod kMoreApps{kAdService, "moreApps", "()V"};
constexpr engine::JavaMethod kBannerHeight{kAdService, "bannerHeight", "()Ljava/lang/String;"};

using JavaBridge = JvmFixture;

TEST_F(JavaBridge, PassesArgumentsInOrder) {
  jni.callVoid(kMoreApps, {});
  jni.callVoid({kAdService, "showIconAd", "(IIII)V"}, std::array{1, -2, 3, 2147483647});
  EXPECT_EQ(takeCalls(), "moreApps, showIconAd 1 -2 3 2147483647");
}

TEST_F(JavaBridge, ReadsStringsAndTakesNullForEmpty) {
  // SetUp has made the service answer null.
  EXPECT_EQ(jni.callString(kBannerHeight), "");
  for (const char* text : {"", "90", "größer als 9 €"}) {
    answerWith(text);
    EXPECT_EQ(jni.callString(kBannerHeight), text);
  }
}

TEST_F(JavaBridge, AFailedLookUpIsNoAnswerAndSparesTheNextCall) {
  // Wrong in turn are the class, the name and the signature.
  const engine::JavaMethod absent[] = {{"no/such/Service", "moreApps", "()V"},
                                       {kAdService, "noSuchMethod", "()V"},
                                       {kAdService, "moreApps", "(J)V"}};
  for (const engine::JavaMethod& method : absent) {
    jni.callVoid(method, {});
    EXPECT_EQ(jni.callString(method), "");
  }
  jni.callVoid(kMoreApps, {});
  EXPECT_EQ(takeCalls(), "moreApps");
}

TEST_F(JavaBridge, AThrowIsNoAnswerAndSparesTheNextCall) {
  throwFromEveryMethod();
  jni.callVoid(kMoreApps, {});
  EXPECT_EQ(jni.callString(kBannerHeight), "");
  EXPECT_EQ(takeCalls(), "moreApps, bannerHeight");
}

TEST_F(JavaBridge, WithoutAJvmNothingIsCalled) {
  answerWith("90");
  JniJava none(nullptr);
  none.callVoid(kMoreApps, {});
  EXPECT_EQ(none.callString(kBannerHeight), "");
  // The answer of 90 was set up first, so a call that got through would show both here and above.
  EXPECT_EQ(takeCalls(), "");
}

}  // namespace
}  // namespace platform
