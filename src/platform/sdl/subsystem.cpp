/*
 * Starts one part of SDL and stops it again only if that start succeeded.
 */
#include "platform/sdl/subsystem.h"

#include "platform/sdl/hush.h"

namespace platform {

Subsystem::Subsystem(Uint32 flag) : flag_(flag) {
  const Hush hush;
  running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (running_) SDL_QuitSubSystem(flag_);
}

}  // namespace platform
