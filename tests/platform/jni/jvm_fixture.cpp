/*
 * Starts one JVM for the whole process and steers the ad service in it for the tests. The service
 * keeps its answer, its throwing and its list of calls between tests, so SetUp resets them, and
 * TearDown checks that no exception is pending and that the number of local references is
 * unchanged. The helpers must therefore release the references they take.
 */
#include "platform/jni/jvm_fixture.h"

#include <jvmti.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

// The JVM never frees what it starts with, and uses segmentation faults in its ordinary work.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0:handle_segv=0";
}

namespace platform {
namespace {

// The JVM prints nothing unless something is wrong.
jint failOnOutput(FILE*, const char* format, va_list arguments) {
  std::array<char, 512> text{};
  // A longer message is cut to 511 characters here, while the returned length counts the whole of
  // it.
  const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
  ADD_FAILURE() << "The JVM says: " << text.data();
  return length;
}

JNIEnv* startJvm() {
  const auto option = [](const char* text, void* extra = nullptr) {
    return JavaVMOption{const_cast<char*>(text), extra};
  };
  // -Xcheck:jni makes the JVM report misuse of JNI, and the vfprintf option sends its messages to
  // failOnOutput, which turns them into test failures.
  std::array options{option("-Xcheck:jni"), option("-Djava.class.path=" AD_SERVICE_JAR), option("-Xmx32m"),
                     option("-XX:+UseSerialGC"), option("vfprintf", reinterpret_cast<void*>(failOnOutput))};
  JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = options.size(), .options = options.data()};
  JavaVM* jvm = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&jvm, &env, &arguments) != JNI_OK) throw std::runtime_error("The JVM does not start");
  return static_cast<JNIEnv*>(env);
}

}  // namespace

void JvmFixture::SetUp() {
  answerWith(nullptr);
  takeCalls();
  // Counted last, after the calls above, so that the comparison in TearDown covers the test's own
  // work.
  references_before_ = countLocalReferences();
}

void JvmFixture::TearDown() {
  EXPECT_FALSE(env().ExceptionCheck());
  EXPECT_EQ(countLocalReferences(), references_before_);
}

void JvmFixture::answerWith(const char* text) {
  behave(text, false);
}

void JvmFixture::throwFromEveryMethod() {
  behave(nullptr, true);
}

std::string JvmFixture::takeCalls() {
  return jni.callString({kAdService, "takeCalls", "()Ljava/lang/String;"});
}

JNIEnv& JvmFixture::env() {
  // A process can start only one JVM.
  static JNIEnv* const started = startJvm();
  return *started;
}

void JvmFixture::behave(const char* answer, bool throwing) {
  // The class and the answer string are the two references made here; popping the frame releases
  // both, so the count in TearDown is not upset.
  env().PushLocalFrame(2);
  jclass service = env().FindClass(kAdService);
  jmethodID method = env().GetStaticMethodID(service, "behave", "(Ljava/lang/String;Z)V");
  env().CallStaticVoidMethod(service, method, answer ? env().NewStringUTF(answer) : nullptr, throwing);
  EXPECT_FALSE(env().ExceptionCheck());
  env().PopLocalFrame(nullptr);
}

// Local references are among the roots of the heap, which the JVM's tool interface can list.
int JvmFixture::countLocalReferences() {
  JavaVM* jvm = nullptr;
  env().GetJavaVM(&jvm);
  jvmtiEnv* tools = nullptr;
  jvm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
  // FollowReferences needs this capability.
  const jvmtiCapabilities capabilities{.can_tag_objects = 1};
  tools->AddCapabilities(&capabilities);

  const jvmtiHeapCallbacks callbacks{
      .heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                    jlong, jlong*, jlong*, jint, void* total) {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<int*>(total);
        // Zero tells the walk not to go on into the object, so it stays at the roots.
        return 0;
      }};
  int count = 0;
  EXPECT_EQ(tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count), JVMTI_ERROR_NONE);
  tools->DisposeEnvironment();
  return count;
}

}  // namespace platform
