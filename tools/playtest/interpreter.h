#pragma once

#include <iosfwd>

namespace playtest {

// Carries out one command a line, and returns the program's status: 2 after a line that it cannot read.
int interpret(std::istream& input, std::ostream& output, std::ostream& errors);

}  // namespace playtest
