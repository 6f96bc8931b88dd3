#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "line.h"

namespace bake::sounds {

// How one sound is made. assets/sounds/README.md describes the format.
struct Recipe {
  Line heading;
  std::vector<Line> layers;
  std::string text;  // without comments: what a change is judged by

  const std::string& name() const { return heading.onlyWord(); }
};

// Every recipe in the folder's .sounds files.
std::vector<Recipe> readRecipes(const std::filesystem::path& folder);

}  // namespace bake::sounds
