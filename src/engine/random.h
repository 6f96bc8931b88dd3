#pragma once

#include <cstdint>

namespace engine {

// A small generator that gives the same numbers for a seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint32_t next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>(mixed >> 32);
  }

  // From 0 to count - 1.
  std::size_t below(std::size_t count) { return next() % count; }

  float between(float low, float high) {
    return low + (high - low) * static_cast<float>(next() >> 8) / (1 << 24);
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
