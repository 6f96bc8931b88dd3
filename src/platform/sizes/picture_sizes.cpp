#include "platform/sizes/picture_sizes.h"

#include <algorithm>

namespace platform {
namespace {

struct BakedSize {
  std::string_view picture;
  float width = 0;
  float height = 0;
};

// In the order of their names, written by the build from the baked files.
constexpr BakedSize kBakedSizes[] = {
#include "picture_sizes.inc"
};
// The build sorts the files by their paths; a name out of order would be looked for in vain.
static_assert(std::ranges::is_sorted(kBakedSizes, {}, &BakedSize::picture));

}  // namespace

std::optional<engine::Size> bakedSizeOf(std::string_view picture) {
  const auto* found = std::ranges::lower_bound(kBakedSizes, picture, {}, &BakedSize::picture);
  if (found == std::end(kBakedSizes) || found->picture != picture) return std::nullopt;
  return engine::Size{found->width, found->height};
}

}  // namespace platform
