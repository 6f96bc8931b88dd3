#pragma once

#include <filesystem>

namespace bake::sounds {

struct Folders {
  std::filesystem::path sources;
  std::filesystem::path output;
  std::filesystem::path work;  // stamps and scratch files
};

// Makes an MP3 of every recipe that has changed since the last bake, and returns how many that was.
// A mistake in a recipe throws, naming its file and line.
int bakeAll(const Folders& folders);

}  // namespace bake::sounds
