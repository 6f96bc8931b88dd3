/*
 * Counts each request for memory that this thread makes through the replaced global `new` or
 * through SDL's allocator hooks, both of which pass through `counted` to one counter.
 */
#include "game/allocations.h"

#include <SDL.h>

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

template <auto kAllocate, typename... Arguments>
void* counted(Arguments... arguments) {
  // Raised before the call, so a request that fails counts too, as does a `realloc`.
  ++allocations;
  return kAllocate(arguments...);
}

// Before `main`, as SDL takes them only while it holds no memory.
[[maybe_unused]] const int sdl_counts =
    SDL_SetMemoryFunctions(counted<std::malloc, size_t>, counted<std::calloc, size_t, size_t>,
                           counted<std::realloc, void*, size_t>, std::free);

}  // namespace

// The memory comes from `malloc`, so both forms of `delete` below must hand it to `free`.
void* operator new(std::size_t size) {
  void* memory = counted<std::malloc>(size);
  return memory != nullptr ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

long benchmarks::allocationsSoFar() {
  return allocations;
}
