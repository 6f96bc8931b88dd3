/*
 * Stands in for the screen, sound, files, Java and log that an Engine talks to, so tests run
 * without a device. Screen, Folder and Notebook keep state that a test can set or read, while
 * Silence and NoJava simply absorb calls. World ties them to one Engine, and fixtures derive from
 * it to reach both sides.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

// The least of an outside that an Engine can run on.
namespace engine::fakes {

// Holds no pixels, only a name and a size. The name lets a test tell which picture a quad shows.
class Picture : public Texture {
 public:
  Picture(std::string name, Size size) : name_(std::move(name)), size_(size) {}

  const std::string& name() const { return name_; }
  Size size() const override { return size_; }

 private:
  std::string name_;
  Size size_;
};

// A picture is 100 x 50, unless its name begins with "page" (as large as the frame) or "missing".
struct Screen : Graphics {
  Size frameSize() const override { return frame_size; }
  std::unique_ptr<Texture> loadPicture(const std::string& name) override {
    // Counts every request, including those for missing pictures and for text, so a test can see
    // whether something was loaded twice.
    ++loads[name];
    if (name.starts_with("missing")) return nullptr;
    return std::make_unique<Picture>(name, name.starts_with("page") ? frameSize() : Size{100, 50});
  }
  std::unique_ptr<Texture> renderText(const std::string& text, const Font&) override {
    // Text becomes a picture named after its own words, so it shows up in a frame like any other
    // and follows the same naming rules for size.
    return loadPicture(text);
  }
  // Drawing a picture prepares it too.
  bool prepare(Texture& texture) override {
    const std::string& name = static_cast<Picture&>(texture).name();
    // True only the first time a name is seen. Two textures with the same name count as one.
    if (std::ranges::find(prepared, name) != prepared.end()) return false;
    prepared.push_back(name);
    return true;
  }
  void draw(std::span<const Quad> quads, Size) override {
    for (const Quad& quad : quads) prepare(*quad.texture);
    // This is a view and not a copy, so it is good only while the quads passed in still exist.
    // Read it before they are changed or drawn anew.
    frame = quads;
  }

  Size frame_size{768, 1024};
  std::map<std::string, int> loads;
  std::vector<std::string> prepared;
  std::span<const Quad> frame;
};

struct Silence : Audio {
  void preloadEffect(const std::string&) override {}
  void playEffect(const std::string&, Playback) override {}
  void pauseEffects() override {}
  void resumeEffects() override {}
  void stopEffects() override {}
  void setEffectsVolume(float) override {}
  void loopMusic(const std::string&) override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void stopMusic() override {}
  bool isMusicPlaying() const override { return false; }
  void setMusicVolume(float) override {}
};

struct Folder : Files {
  std::optional<Properties> readProperties(const std::string& name) override {
    // A name that was never put into contents reads as a file that does not exist.
    return contents.contains(name) ? std::optional(contents.at(name)) : std::nullopt;
  }

  std::map<std::string, Properties> contents;
};

struct NoJava : Java {
  void callVoid(const JavaMethod&, std::span<const int>) override {}
  std::string callString(const JavaMethod&) override { return {}; }
};

struct Notebook : Log {
  void debug(const std::string&, const std::string&) override {}
  void notice(const std::string&) override {}
  // Names are kept in the order of reporting, and repeats are kept too.
  void reportMissing(const std::string& name, const std::string&) override { missing_files.push_back(name); }

  std::vector<std::string> missing_files;
};

struct World {
  Screen screen;
  Silence silence;
  Folder folder;
  NoJava java;
  Notebook log;
  // Declared last so that it is built after the parts it is given and destroyed before them.
  Engine engine{{.graphics = screen, .audio = silence, .files = folder, .java = java, .log = log}};
};

}  // namespace engine::fakes
