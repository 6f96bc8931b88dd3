#pragma once

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/window.h"

namespace platform {

// Hands over input, steps, draws and sleeps, until the game ends or the window is closed.
void runFrameLoop(engine::Engine& engine, engine::Application& application, Window& window, SdlAudio& audio);

}  // namespace platform
