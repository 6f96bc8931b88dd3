#pragma once

#include <vector>

#include "line.h"

namespace bake::sounds {

struct Note {
  int key;
  bool accented;
  double start;  // seconds
  double end;
};

// The notes of a `play` layer.
std::vector<Note> readScore(const Line& layer);

}  // namespace bake::sounds
