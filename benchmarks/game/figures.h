#pragma once

#include <ostream>
#include <string>

namespace benchmarks {

enum class Bound { kAtMost, kAtLeast };

struct Figure {
  std::string name;
  double value = 0;
  std::string unit;
  double goal = 0;
  Bound bound = Bound::kAtMost;
  std::string remark;
};

void report(Figure figure);
// All that have been reported, each beside its goal.
void printFigures(std::ostream& out);

}  // namespace benchmarks
