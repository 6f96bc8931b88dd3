/*
 * Gathers the figures in the order in which they are reported and prints them as one table, each
 * judged against its goal.
 */
#include "game/figures.h"

#include <iomanip>
#include <vector>

namespace benchmarks {
namespace {

std::vector<Figure> figures;

}  // namespace

void report(Figure figure) {
  figures.push_back(std::move(figure));
}

void printFigures(std::ostream& out) {
  using std::left, std::right, std::setw;
  out << std::fixed << std::setprecision(1) << '\n';
  for (const Figure& figure : figures) {
    const bool at_most = figure.bound == Bound::kAtMost;
    // Judged unrounded, and equality meets either bound: 4.04 against at most 4 prints as 4.0 yet
    // is MISSED.
    const bool met = at_most ? figure.value <= figure.goal : figure.value >= figure.goal;
    out << left << setw(52) << figure.name << right << setw(9) << figure.value << ' ' << left << setw(4)
        << figure.unit << (at_most ? "at most  " : "at least ") << right << setw(5) << figure.goal
        << (met ? "  met     " : "  MISSED  ") << figure.remark << '\n';
  }
}

}  // namespace benchmarks
