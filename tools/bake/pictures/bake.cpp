#include "bake.h"

#include <fstream>

#include "bake/parallel.h"
#include "compose.h"
#include "render.h"

namespace bake::pictures {
namespace fs = std::filesystem;
namespace {

// The hash of the document that each picture was drawn from, by the picture's name.
using Manifest = std::map<std::string, size_t>;
constexpr size_t kUnfinished = 0;

Manifest readManifest(const fs::path& file) {
  Manifest manifest;
  std::ifstream stream(file);
  size_t hash = 0;
  for (std::string name; stream >> hash && std::getline(stream.ignore(), name);) manifest[name] = hash;
  return manifest;
}

void writeManifest(const Manifest& manifest, const fs::path& file) {
  std::ofstream stream(file);
  for (const auto& [name, hash] : manifest) stream << hash << ' ' << name << '\n';
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

// Part of every hash, so that a rebuilt baker draws everything again.
std::string bakerVersion() {
  return std::to_string(std::hash<std::string>{}(readFile("/proc/self/exe")));
}

struct Job {
  const Source* picture;
  std::string svg;
  size_t hash;
};

}  // namespace

Baked bakeAll(const Sources& sources, const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path manifest_file = fs::canonical(folder) += ".manifest";
  Manifest manifest = readManifest(manifest_file);

  // A drawing that no picture uses yet must be sound too.
  for (const Source& drawing : sources.drawings()) composeDrawing(drawing, {}, sources);

  const std::string version = bakerVersion();
  std::vector<Job> jobs;
  for (const Source& picture : sources.pictures()) {
    std::string svg = composePicture(picture, sources);
    const size_t hash = std::hash<std::string>{}(version + svg);
    if (manifest[picture.name] == hash && fs::exists(folder / picture.name)) continue;
    manifest[picture.name] = kUnfinished;
    jobs.push_back({&picture, std::move(svg), hash});
  }
  std::erase_if(manifest, [&](const auto& entry) {
    const bool gone = !sources.findPicture(entry.first);
    if (gone) fs::remove(folder / entry.first);
    return gone;
  });

  // Written first as well, so that a bake that stops halfway leaves nothing passing for up to date.
  writeManifest(manifest, manifest_file);
  std::vector<char> in_palette(jobs.size());
  inParallel(jobs.size(), [&](size_t index) {
    const Job& job = jobs[index];
    const Image image = render(job.svg, *job.picture);
    try {
      in_palette[index] = image.writeSmallPng(folder / job.picture->name, kLeastLikeness);
    } catch (const std::runtime_error& error) {
      throw job.picture->error(error.what());
    }
  });
  Baked baked{.drawn = jobs.size()};
  for (size_t index = 0; index < jobs.size(); ++index) {
    const std::string& name = jobs[index].picture->name;
    manifest[name] = jobs[index].hash;
    if (!in_palette[index]) baked.in_full_colour.push_back(name);
  }
  writeManifest(manifest, manifest_file);
  return baked;
}

}  // namespace bake::pictures
