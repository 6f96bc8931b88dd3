/*
 * Wraps SDL's file stream in another that passes size, seek and close on to it, but zeroes
 * whatever part of the buffer a read leaves unfilled. The outer stream owns the inner one, kept in
 * `data1`, and closing it ends both.
 */
#include "platform/sdl/padded_file.h"

#include <cstring>

namespace platform {
namespace {

SDL_RWops* innerOf(SDL_RWops* outer) {
  return static_cast<SDL_RWops*>(outer->hidden.unknown.data1);
}

}  // namespace

SDL_RWops* openPaddedWithZeros(const std::filesystem::path& file) {
  SDL_RWops* inner = SDL_RWFromFile(file.c_str(), "rb");
  if (inner == nullptr) return nullptr;
  SDL_RWops* outer = SDL_AllocRW();
  if (outer == nullptr) {
    SDL_RWclose(inner);
    return nullptr;
  }
  outer->type = SDL_RWOPS_UNKNOWN;
  outer->hidden.unknown.data1 = inner;
  outer->size = [](SDL_RWops* self) { return SDL_RWsize(innerOf(self)); };
  outer->seek = [](SDL_RWops* self, Sint64 offset, int whence) {
    return SDL_RWseek(innerOf(self), offset, whence);
  };
  outer->read = [](SDL_RWops* self, void* buffer, size_t size, size_t count) {
    const size_t read = SDL_RWread(innerOf(self), buffer, size, count);
    // With 100 items of one byte asked for and 30 left, the last 70 bytes are zeroed, yet 30 is
    // still returned.
    std::memset(static_cast<char*>(buffer) + read * size, 0, (count - read) * size);
    return read;
  };
  outer->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
  outer->close = [](SDL_RWops* self) {
    const int closed = SDL_RWclose(innerOf(self));
    SDL_FreeRW(self);
    return closed;
  };
  return outer;
}

}  // namespace platform
