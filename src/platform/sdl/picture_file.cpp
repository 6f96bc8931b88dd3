#include "platform/sdl/picture_file.h"

#include <SDL_image.h>

#include <array>
#include <optional>
#include <string_view>

#include "platform/sdl/hush.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

// The signature and the start of the header chunk, which the width and the height follow.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
// A damaged header must not be believed.
constexpr Uint32 kLongestSide = 16384;

bool continuesWith(SDL_RWops* stream, std::string_view expected) {
  std::array<char, kPngStart.size()> bytes{};
  return std::string_view(bytes.data(), SDL_RWread(stream, bytes.data(), 1, expected.size())) == expected;
}

std::optional<SDL_Point> sizeOfWholePng(const std::filesystem::path& file) {
  const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
  if (!stream || !continuesWith(stream.get(), kPngStart)) return std::nullopt;
  const Uint32 width = SDL_ReadBE32(stream.get());
  const Uint32 height = SDL_ReadBE32(stream.get());
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
  SDL_RWseek(stream.get(), -std::ssize(kPngEnd), RW_SEEK_END);
  if (!continuesWith(stream.get(), kPngEnd)) return std::nullopt;
  return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

SurfaceHandle readPixels(const std::filesystem::path& file) {
  const Hush hush;
  return SurfaceHandle(IMG_Load_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
}

}  // namespace

std::unique_ptr<Picture> openPicture(const std::filesystem::path& file, engine::Log& log) {
  auto decode = [file, &log] {
    SurfaceHandle pixels = readPixels(file);
    if (!pixels) log.missing(file.filename());
    return pixels;
  };
  if (const auto size = sizeOfWholePng(file)) return std::make_unique<Picture>(size->x, size->y, decode);

  const SurfaceHandle pixels = decode();
  return pixels ? std::make_unique<Picture>(pixels->w, pixels->h, decode) : nullptr;
}

}  // namespace platform
