#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/outside/graphics.h"

namespace engine {

// Shares each picture among the nodes that show it, and keeps a few that nobody shows for their next use.
class TextureCache {
 public:
  explicit TextureCache(Graphics& graphics) : graphics_(graphics) {}

  // Null if the picture cannot be loaded.
  std::shared_ptr<Texture> get(const std::string& name);
  // Lets go of the unused pictures asked for longest ago, until the rest fit the allowance.
  void trim();
  bool hasGrownSinceTrim() const { return grown_; }
  // Prepares the first picture, in the order of loading, that is in use and has been neither drawn nor
  // prepared. Says whether there was one.
  bool prepareNext();

 private:
  struct Entry {
    std::shared_ptr<Texture> texture;
    std::uint64_t last_request = 0;
  };

  Graphics& graphics_;
  std::unordered_map<std::string, Entry> entries_;
  std::deque<std::weak_ptr<Texture>> unprepared_;
  std::uint64_t requests_ = 0;
  bool grown_ = false;
};

}  // namespace engine
