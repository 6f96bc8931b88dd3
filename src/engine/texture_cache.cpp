#include "engine/texture_cache.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Room for the frames of the animations that are running and the last few pages of a book: 6 MB.
constexpr float kUnusedPixelAllowance = 1.5e6f;

}  // namespace

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
  const auto [place, is_new] = entries_.try_emplace(name);
  Entry& entry = place->second;
  if (is_new) {
    entry.texture = graphics_.loadPicture(name);
    if (entry.texture) unprepared_.push_back(entry.texture);
    grown_ = true;
  }
  entry.last_request = ++requests_;
  return entry.texture;
}

bool TextureCache::prepareNext() {
  while (!unprepared_.empty()) {
    const std::shared_ptr<Texture> texture = unprepared_.front().lock();
    unprepared_.pop_front();
    // Held by nobody but the cache and this, it is not going to be drawn soon.
    const bool is_in_use = texture.use_count() > 2;
    if (is_in_use && graphics_.prepare(*texture)) return true;
  }
  return false;
}

void TextureCache::trim() {
  grown_ = false;

  std::vector<decltype(entries_)::iterator> unused;
  for (auto place = entries_.begin(); place != entries_.end(); ++place) {
    if (place->second.texture.use_count() == 1) unused.push_back(place);
  }
  std::ranges::sort(unused, std::greater{}, [](auto place) { return place->second.last_request; });

  float pixels = 0;
  for (const auto place : unused) {
    const Size size = place->second.texture->size();
    pixels += size.width * size.height;
    if (pixels > kUnusedPixelAllowance) entries_.erase(place);
  }
}

}  // namespace engine
