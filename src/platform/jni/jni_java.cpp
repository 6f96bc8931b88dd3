/*
 * Calls static Java methods by name. Both calls go through withMethod(), which finds the class and
 * the method, runs the given lambda only if both were found, and then frees the class reference. A
 * failed call to callString() gives an empty string, and one to callVoid() passes without a sign.
 */
#include "platform/jni/jni_java.h"

#include <vector>

namespace platform {
namespace {

// Clears the pending exception, and says whether there was one.
bool threw(JNIEnv& env) {
  if (env.ExceptionCheck() == JNI_FALSE) return false;
  env.ExceptionClear();
  return true;
}

// Hands `call` the method's class and id, if both are there.
template <typename Call>
void withMethod(JNIEnv* env, const engine::JavaMethod& method, Call call) {
  if (env == nullptr) return;
  jclass owner = env->FindClass(method.class_path);
  if (threw(*env)) return;
  jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature);
  if (!threw(*env)) call(owner, id);
  env->DeleteLocalRef(owner);
}

std::string read(JNIEnv& env, jstring string) {
  // The buffer is sized in bytes of modified UTF-8, but the region is counted in UTF-16 units: "é"
  // is two bytes and one unit.
  std::string text(static_cast<std::size_t>(env.GetStringUTFLength(string)), '\0');
  env.GetStringUTFRegion(string, 0, env.GetStringLength(string), text.data());
  return threw(env) ? std::string() : text;
}

}  // namespace

void JniJava::callVoid(const engine::JavaMethod& method, std::span<const int> arguments) {
  withMethod(env_, method, [&](jclass owner, jmethodID id) {
    std::vector<jvalue> values;
    // Each argument fills the int member, so the method's signature must take just as many ints.
    for (const int argument : arguments) values.push_back({.i = argument});
    env_->CallStaticVoidMethodA(owner, id, values.data());
    threw(*env_);
  });
}

std::string JniJava::callString(const engine::JavaMethod& method) {
  std::string text;
  withMethod(env_, method, [&](jclass owner, jmethodID id) {
    auto* answer = static_cast<jstring>(env_->CallStaticObjectMethodA(owner, id, nullptr));
    if (threw(*env_) || answer == nullptr) return;
    text = read(*env_, answer);
    env_->DeleteLocalRef(answer);
  });
  return text;
}

}  // namespace platform
