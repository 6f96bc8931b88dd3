#pragma once

namespace benchmarks {

// How often this thread has asked C++ or SDL for memory. What the graphics driver takes is not ours to save.
long allocationsSoFar();

}  // namespace benchmarks
