#pragma once

namespace platform {

// Shuts stderr for as long as it lives. The libraries under SDL complain there of each driver that does not
// apply and each file that is damaged, and would bury the one line that matters.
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
