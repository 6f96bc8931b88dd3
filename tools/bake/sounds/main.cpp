/*
 * Runs the bake on the three folders given, returning 2 for wrong usage and 1 when the bake
 * throws.
 */
#include <iostream>

#include "bake.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: bake-sounds SOURCES OUTPUT WORK\n";
    return 2;
  }
  try {
    const int baked = bake::sounds::bakeAll({.sources = argv[1], .output = argv[2], .work = argv[3]});
    if (baked > 0) std::cout << "Sounds baked: " << baked << '\n';
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
