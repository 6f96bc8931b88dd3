#pragma once

#include <span>
#include <string>

namespace engine {

struct JavaMethod {
  const char* class_path;
  const char* name;
  const char* signature;
};

// Calls static Java methods, looking each up anew. One that is not there, or throws, gives no answer.
class Java {
 public:
  virtual ~Java() = default;

  virtual void callVoid(const JavaMethod& method, std::span<const int> arguments) = 0;
  // Empty for no answer and for a null string.
  virtual std::string callString(const JavaMethod& method) = 0;
};

}  // namespace engine
