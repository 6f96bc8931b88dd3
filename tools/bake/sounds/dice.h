#pragma once

#include <random>
#include <string>

namespace bake::sounds {

// Chance that falls the same way in every bake. The standard's distributions are avoided because they
// differ from one library to the next.
class Dice {
 public:
  explicit Dice(const std::string& seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    engine_.seed(sequence);
  }

  double between(double low, double high) { return low + (high - low) * engine_() / std::mt19937::max(); }

 private:
  std::mt19937 engine_;
};

}  // namespace bake::sounds
