#pragma once

#include <jni.h>

#include "engine/outside/java.h"

namespace platform {

// Calls Java through JNI, on the thread that `env` belongs to. It leaves behind no pending exception, which
// would abort the next call, and no reference, which a thread that never returns to Java would keep for good.
class JniJava : public engine::Java {
 public:
  // Null where there is no JVM: every look-up then fails.
  explicit JniJava(JNIEnv* env) : env_(env) {}

  void callVoid(const engine::JavaMethod& method, std::span<const int> arguments) override;
  std::string callString(const engine::JavaMethod& method) override;

 private:
  JNIEnv* env_;
};

}  // namespace platform
