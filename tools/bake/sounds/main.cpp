// bake-sounds SOURCES OUTPUT WORK: makes an MP3 in OUTPUT from each recipe in SOURCES. WORK keeps a stamp
// for every baked sound, so that only what has changed is baked again.

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <iterator>
#include <syncstream>
#include <thread>

#include "mix.h"

namespace bake::sounds {
namespace {

namespace fs = std::filesystem;

struct Folders {
  fs::path sources;
  fs::path output;
  fs::path work;
};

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

  std::ofstream new_stamp(stamp_file);  // stays empty if the bake fails
  const Workshop workshop(folders.work / (recipe.name() + ".scratch"));
  workshop.encode(mix(recipe, folders.sources, workshop), mp3);
  new_stamp << stamp;
  return true;
}

void removeSoundsWithoutRecipe(const std::vector<Recipe>& recipes, const Folders& folders) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folders.work)) {
    const fs::path& stamp = entry.path();
    const std::string name = stamp.stem();
    if (stamp.extension() != ".stamp" || std::ranges::count(recipes, name, &Recipe::name) > 0) continue;
    fs::remove(folders.output / name);
    fs::remove(stamp);
  }
}

bool bakeAll(const Folders& folders) {
  const std::vector<Recipe> recipes = readRecipes(folders.sources);
  fs::create_directories(folders.output);
  fs::create_directories(folders.work);
  removeSoundsWithoutRecipe(recipes, folders);

  std::atomic<std::size_t> next = 0;
  std::atomic<int> baked = 0;
  std::atomic<bool> succeeded = true;
  const auto work = [&] {
    for (std::size_t i = next++; i < recipes.size(); i = next++) {
      try {
        baked += bakeIfChanged(recipes[i], folders);
      } catch (const std::exception& error) {
        std::osyncstream(std::cerr) << error.what() << " (baking " << recipes[i].name() << ")\n";
        succeeded = false;
      }
    }
  };
  std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();

  if (baked > 0) std::cout << "Baked " << baked << " of " << recipes.size() << " sounds\n";
  return succeeded;
}

}  // namespace
}  // namespace bake::sounds

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: bake-sounds SOURCES OUTPUT WORK\n";
    return 2;
  }
  try {
    return bake::sounds::bakeAll({.sources = argv[1], .output = argv[2], .work = argv[3]}) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
