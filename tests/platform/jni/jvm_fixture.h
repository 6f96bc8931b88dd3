#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/jni/jni_java.h"

namespace platform {

inline constexpr const char* kAdService = "com/tivorad/sdk/TivoradLumbrix";

// A real JVM, with its JNI checks on and the ad service of java/ on its class path. A test fails if it draws
// a warning from the JVM, or leaves an exception pending or a reference unreleased.
class JvmFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // `text` may be null.
  static void answerWith(const char* text);
  static void throwFromEveryMethod();
  // The calls that have reached the service since the last time of asking, with commas between them.
  std::string takeCalls();

  JniJava jni{&env()};

 private:
  static JNIEnv& env();
  static void behave(const char* answer, bool throwing);
  static int countLocalReferences();

  int references_before_ = 0;
};

}  // namespace platform
