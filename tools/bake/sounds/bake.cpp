/*
 * Rebuilds only the sounds whose inputs have changed. bakeAll reads the recipes, clears away what
 * belongs to recipes that are gone, and then bakes in parallel. Each task compares a freshly
 * computed stamp with the one kept in the work folder, and mixes and encodes only if they differ
 * or the MP3 is missing. The folders are created first because the clearing step lists the work
 * folder.
 */
#include "bake.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

#include "bake/parallel.h"
#include "mix.h"

namespace bake::sounds {
namespace {

namespace fs = std::filesystem;

std::string lastChange(const fs::path& file) {
  std::error_code missing;  // reported by whatever reads the file
  return std::to_string(fs::last_write_time(file, missing).time_since_epoch().count()) + '\n';
}

// Everything that the sound depends on: its recipe, its recordings and this program.
std::string stampOf(const Recipe& recipe, const Folders& folders) {
  std::string stamp = recipe.text + lastChange("/proc/self/exe");
  for (const Line& layer : recipe.layers) {
    if (layer.keyword() == "recording") stamp += lastChange(folders.sources / layer.onlyWord());
  }
  return stamp;
}

// Returns whether the sound had to be baked.
bool bakeIfChanged(const Recipe& recipe, const Folders& folders) {
  const fs::path mp3 = folders.output / recipe.name();
  const fs::path stamp_file = folders.work / (recipe.name() + ".stamp");
  const std::string stamp = stampOf(recipe, folders);
  std::ifstream old(stamp_file);
  if (fs::exists(mp3) && std::string(std::istreambuf_iterator(old), {}) == stamp) return false;

  // Opening the file empties the old stamp before any work starts, so an exception leaves nothing
  // that the next run could match, even if an older MP3 is still there.
  std::ofstream new_stamp(stamp_file);  // stays empty if the bake fails
  const Workshop workshop(folders.work / (recipe.name() + ".scratch"));
  workshop.encode(mix(recipe, folders.sources, workshop), mp3);
  new_stamp << stamp;
  return true;
}

void removeSoundsWithoutRecipe(const std::vector<Recipe>& recipes, const Folders& folders) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folders.work)) {
    const fs::path& stamp = entry.path();
    // The stem of "pop.mp3.stamp" is "pop.mp3", which is both the recipe's name and the output
    // file's.
    const std::string name = stamp.stem();
    if (stamp.extension() != ".stamp" || std::ranges::count(recipes, name, &Recipe::name) > 0) continue;
    // The stamp goes last: if removing the MP3 throws, the stamp is still there to lead the next
    // run back to it.
    fs::remove(folders.output / name);
    fs::remove(stamp);
  }
}

}  // namespace

int bakeAll(const Folders& folders) {
  const std::vector<Recipe> recipes = readRecipes(folders.sources);
  fs::create_directories(folders.output);
  fs::create_directories(folders.work);
  removeSoundsWithoutRecipe(recipes, folders);

  std::atomic<int> baked = 0;
  // readRecipes refuses duplicate names, so no two tasks share an MP3, a stamp or a scratch path.
  inParallel(recipes.size(), [&](std::size_t index) { baked += bakeIfChanged(recipes[index], folders); });
  return baked;
}

}  // namespace bake::sounds
