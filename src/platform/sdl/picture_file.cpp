#include "platform/sdl/picture_file.h"

#include <SDL_image.h>

#include <array>
#include <optional>
#include <string_view>

#include "platform/sdl/hush.h"
#include "platform/sdl/padded_file.h"

namespace platform {
namespace {

using namespace std::string_view_literals;
using Stream = Handle<SDL_RWops, SDL_RWclose>;

// The signature and the start of the header chunk, which the width and the height follow.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
// Every picture that the game ships is a PNG. A decoder of another kind would believe whatever size its
// header claims, and build the whole picture from a file of a hundred bytes.
constexpr auto kNotPng = "not a PNG, as every picture of the game is";
// The largest pictures that the game ships fill the window, 1024 pixels high; this leaves room for four
// times as much. A header that asks for more is damaged, and believed it would take gigabytes when drawn.
constexpr Uint32 kLongestSide = 4096;

struct PngHeader {
  Uint32 width = 0;
  Uint32 height = 0;
  bool is_whole = false;  // It ends as a PNG should, so it is worth reading only when it is drawn.
};

bool continuesWith(SDL_RWops* stream, std::string_view expected) {
  std::array<char, kPngStart.size()> bytes{};
  return std::string_view(bytes.data(), SDL_RWread(stream, bytes.data(), 1, expected.size())) == expected;
}

// Nothing if the file does not begin as a PNG.
std::optional<PngHeader> pngHeaderOf(SDL_RWops* stream) {
  if (!continuesWith(stream, kPngStart)) return std::nullopt;
  PngHeader header{.width = SDL_ReadBE32(stream), .height = SDL_ReadBE32(stream)};
  SDL_RWseek(stream, -std::ssize(kPngEnd), RW_SEEK_END);
  header.is_whole = header.width > 0 && header.height > 0 && continuesWith(stream, kPngEnd);
  return header;
}

// Why a picture of that size is refused, if it is.
std::string refusal(Uint32 width, Uint32 height) {
  if (width <= kLongestSide && height <= kLongestSide) return {};
  return std::to_string(width) + " by " + std::to_string(height) + " pixels, more than the " +
         std::to_string(kLongestSide) + " on a side that a picture may have";
}

// Only ever a file that begins as a PNG, and it is read as nothing else.
SurfaceHandle decode(const std::filesystem::path& file, engine::Log& log) {
  const Hush hush;
  const Stream stream(openPaddedWithZeros(file));
  SurfaceHandle pixels(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
  if (!pixels) log.missing(file.filename());
  return pixels;
}

// The header of a PNG that may be decoded. Nothing, and reported with the reason, if the file is missing, is
// not a PNG or claims a size too large to be believed.
std::optional<PngHeader> checkedHeader(const std::filesystem::path& file, engine::Log& log) {
  std::optional<PngHeader> header;
  if (const Stream stream(SDL_RWFromFile(file.c_str(), "rb")); stream) {
    header = pngHeaderOf(stream.get());
    if (!header) log.missing(file.filename(), kNotPng);
  } else {
    log.missing(file.filename());
  }
  if (!header) return std::nullopt;
  if (const std::string refused = refusal(header->width, header->height); !refused.empty()) {
    log.missing(file.filename(), refused);
    return std::nullopt;
  }
  return header;
}

}  // namespace

std::unique_ptr<Picture> openPicture(const std::filesystem::path& file, engine::Log& log) {
  const std::optional<PngHeader> header = checkedHeader(file, log);
  if (!header) return nullptr;
  auto decoder = [file, &log] { return decode(file, log); };
  if (header->is_whole) {
    return std::make_unique<Picture>(static_cast<int>(header->width), static_cast<int>(header->height),
                                     decoder);
  }
  const SurfaceHandle pixels = decoder();
  return pixels ? std::make_unique<Picture>(pixels->w, pixels->h, decoder) : nullptr;
}

SurfaceHandle readPicture(const std::filesystem::path& file, engine::Log& log) {
  return checkedHeader(file, log) ? decode(file, log) : nullptr;
}

}  // namespace platform
