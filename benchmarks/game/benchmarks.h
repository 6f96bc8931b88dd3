#pragma once

#include <benchmark/benchmark.h>

#include "walkthrough/walkthrough.h"

// Each reports its figures, and gives Google Benchmark the time that they rest on.
namespace benchmarks {

// memory.cpp
void peakMemory(benchmark::State& state);
void steadyFrameAllocations(benchmark::State& state);

// frames.cpp
void gameLogic(benchmark::State& state);
void busiestFrame(benchmark::State& state);
void firstUseOfAPicture(benchmark::State& state);
void aThousandToppings(benchmark::State& state);

// idle.cpp
void idle(benchmark::State& state);

// openings.cpp
void launch(benchmark::State& state);
void openKitchen(benchmark::State& state, const walkthrough::Walkthrough& recipe);
void openBook(benchmark::State& state, const walkthrough::Walkthrough& recipe);

// install.cpp
void installedSize(benchmark::State& state);

}  // namespace benchmarks
