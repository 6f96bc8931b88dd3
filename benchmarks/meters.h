#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace benchmarks {

// In milliseconds. The processor's time is that of all threads, a software renderer's included.
struct Cost {
  double elapsed = 0;
  double processor = 0;
};

class Stopwatch {
 public:
  Cost read() const {
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count(),
            1000.0 * static_cast<double>(std::clock() - processor_started_) / CLOCKS_PER_SEC};
  }

 private:
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::clock_t processor_started_ = std::clock();
};

inline Cost median(std::vector<Cost> costs) {
  const auto middle = [&](double Cost::*clock) {
    std::ranges::sort(costs, {}, clock);
    return costs[costs.size() / 2].*clock;
  };
  return {middle(&Cost::elapsed), middle(&Cost::processor)};
}

Cost medianCost(int times, const auto& work) {
  std::vector<Cost> costs(times);
  for (Cost& cost : costs) {
    const Stopwatch watch;
    work();
    cost = watch.read();
  }
  return median(costs);
}

// Runs the work sixty times a second, as a game's frames, for that many seconds of real time. What it
// took of the processor, against the time that passed, is how busy it kept the machine.
Cost pacedCost(double seconds, const auto& work) {
  using Clock = std::chrono::steady_clock;
  const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
  const Stopwatch watch;
  Clock::time_point next = Clock::now();
  for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
    work();
    next += interval;
    std::this_thread::sleep_until(next);
  }
  return watch.read();
}

// The most of this process that has been in memory at once.
inline double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

// From here on, the most is counted from what is in memory now.
inline void restartPeak() {
  std::ofstream("/proc/self/clear_refs") << '5';
}

}  // namespace benchmarks
