/*
 * Runs playtest commands from standard input, answering on standard output.
 */
#include <iostream>

#include "playtest/interpreter.h"

int main() {
  return playtest::interpret(std::cin, std::cout, std::cerr);
}
