#pragma once

#include <chrono>
#include <thread>

namespace support {

// Waits for another process or thread to bring something about. The patience is only so that a test fails
// instead of hanging, and is far more than the busiest machine needs.
template <typename Condition>
[[nodiscard]] bool eventually(Condition holds) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

}  // namespace support
