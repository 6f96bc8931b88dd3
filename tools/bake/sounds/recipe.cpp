/*
 * Reads a folder's .sounds files into recipes. Indentation carries the structure: a line at the
 * margin opens a recipe, an indented one adds a layer to it, and an indented one that begins with
 * `|` continues the layer above. readRecipes then checks the names across all files, because each
 * one becomes the name of an output file.
 */
#include "recipe.h"

#include <fstream>
#include <map>
#include <set>

namespace bake::sounds {
namespace {

namespace fs = std::filesystem;

std::vector<Recipe> readFile(const fs::path& file) {
  std::ifstream stream(file);
  if (!stream) throw SourceError(file.string() + ": cannot be read");

  std::vector<Recipe> recipes;
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    const std::string place = file.string() + ":" + std::to_string(++number);
    // This happens before quotation marks are looked at, so `//` starts a comment inside quoted
    // text too.
    text = text.substr(0, text.find("//"));
    // On a blank line the search returns npos, and adding 1 wraps it to 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    if (text.empty()) continue;

    const std::size_t indent = text.find_first_not_of(" \t");
    if (indent == 0) {
      recipes.push_back({.heading = Line(place, text)});
    } else if (recipes.empty()) {
      throw SourceError(place + ": a layer must follow a heading");
    } else if (text[indent] == '|' && !recipes.back().layers.empty()) {
      // The `|` itself becomes a word of the layer, which a score reads as a bar line. Errors
      // still name the layer's first line.
      recipes.back().layers.back().append(text);
    } else {
      recipes.back().layers.emplace_back(place, text);
    }
    recipes.back().text += text + '\n';
  }
  return recipes;
}

}  // namespace

std::vector<Recipe> readRecipes(const fs::path& folder) {
  // A directory is listed in no particular order; the set sorts it, so recipes and error messages
  // come out the same each time.
  const std::set<fs::path> files(fs::directory_iterator(folder), {});
  std::vector<Recipe> recipes;
  std::map<std::string, std::string> places;
  for (const fs::path& file : files) {
    if (file.extension() != ".sounds") continue;
    for (Recipe& recipe : readFile(file)) {
      const std::string& name = recipe.name();
      if (!name.ends_with(".mp3") || name.find('/') != std::string::npos) {
        recipe.heading.fail("'" + name + "' is not the name of an .mp3 file");
      }
      const auto [first, is_new] = places.emplace(name, recipe.heading.place());
      if (!is_new) recipe.heading.fail("'" + name + "' is already made at " + first->second);
      // `name` refers into the recipe, so the move has to come after its last use.
      recipes.push_back(std::move(recipe));
    }
  }
  return recipes;
}

}  // namespace bake::sounds
