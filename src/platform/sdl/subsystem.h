#pragma once

#include <SDL.h>

namespace platform {

// Keeps a part of SDL running for as long as it lives.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  bool isRunning() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

// Shuts stderr for as long as it lives. While SDL tries one driver after another, the libraries of those
// that do not apply complain there, and would bury the one line that matters.
class Hush {
 public:
  Hush();
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush();

 private:
  int real_stderr_;
};

}  // namespace platform
