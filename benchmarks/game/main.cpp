#include <unistd.h>

#include <cstdlib>
#include <iomanip>
#include <iostream>

#include "game/benchmarks.h"
#include "game/figures.h"
#include "support/virtual_display.h"

namespace benchmarks {
namespace {

template <typename... Arguments>
void add(const std::string& name, int times, Arguments... arguments) {
  benchmark::RegisterBenchmark(name.c_str(), arguments...)
      ->Iterations(times)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

void addAll() {
  // First, as a process has only one peak.
  add("peakMemory", 1, peakMemory);
  add("steadyFrameAllocations", 1, steadyFrameAllocations);
  add("gameLogic", 5, gameLogic);
  add("busiestFrame", 1, busiestFrame);
  add("idle", 1, idle);
  add("firstUseOfAPicture", 3, firstUseOfAPicture);
  add("aThousandToppings", 1, aThousandToppings);
  add("launch", 5, launch);
  for (const auto& recipe : walkthrough::all()) add("openKitchen/" + recipe.kitchen, 5, openKitchen, recipe);
  for (const auto& recipe : walkthrough::all()) add("openBook/" + recipe.book, 5, openBook, recipe);
  add("installedSize", 1, installedSize);
}

// Debian's Google Benchmark is built without NDEBUG, and its usual heading warns that "Library was built as
// DEBUG. Timings may be affected." That would be so of the library's own timing of its loops, which nothing
// here uses: every figure is timed by the meters of meters.h and handed over as manual time. So the heading
// gives only what bears on the figures, the machine and its load.
class Reporter : public benchmark::ConsoleReporter {
 public:
  // In colour only on a terminal, as the library's own is unless told otherwise, so that a file of the
  // figures holds no escape codes.
  Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

  bool ReportContext(const Context& context) override {
    name_field_width_ = context.name_field_width;  // Or the table's heading would not stand over its columns.
    GetOutputStream() << std::fixed << std::setprecision(1) << "Run on " << context.cpu_info.num_cpus
                      << " processors, with a load average of";
    for (const double load : context.cpu_info.load_avg) GetOutputStream() << ' ' << load;
    GetOutputStream() << '\n';
    return true;
  }
};

}  // namespace
}  // namespace benchmarks

int main(int count, char** arguments) {
  benchmark::Initialize(&count, arguments);
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;

  const support::VirtualDisplay display;
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Or every frame would take until the next refresh, which SDL waits for even where there is none.
  setenv("SDL_RENDER_VSYNC", "0", 1);

  // The software rasterizer starts a thread for each core. Held the same for the game and for its yardstick,
  // their ratio does not depend on the machine's cores.
  setenv("LP_NUM_THREADS", "4", 1);

  benchmarks::addAll();
  benchmarks::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmarks::printFigures(std::cout);
}
