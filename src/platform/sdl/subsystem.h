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

}  // namespace platform
