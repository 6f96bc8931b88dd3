#include <cstdlib>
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
  add("firstUseOfAPicture", 3, firstUseOfAPicture);
  add("aThousandToppings", 1, aThousandToppings);
  add("launch", 5, launch);
  for (const auto& recipe : walkthrough::all()) add("openKitchen/" + recipe.kitchen, 5, openKitchen, recipe);
  for (const auto& recipe : walkthrough::all()) add("openBook/" + recipe.book, 5, openBook, recipe);
  add("installedSize", 1, installedSize);
}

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

  benchmarks::addAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmarks::printFigures(std::cout);
}
