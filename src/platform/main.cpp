/*
 * Starts the desktop game: builds the window, graphics, sound and files, hands them to the engine
 * and runs the frame loop until it returns. A standard exception on the way ends in a message and
 * a failure code.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/jni/jni_java.h"
#include "platform/sdl/assets.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/console_log.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/graphics.h"
#include "platform/sdl/window.h"
#include "platform/sdl/window_icon.h"

namespace {

void play() {
  const std::filesystem::path assets = platform::findAssets();
  platform::ConsoleLog log;
  engine::Application& application = engine::nativeStart(log);

  platform::Window window("Sip & Scoop", application.surfaceFormat());
  platform::giveIcon(window.sdlWindow(), assets, log);
  platform::SdlGraphics graphics(window, assets, log);
  platform::SdlAudio audio(assets, log);
  platform::PlistFiles files(assets);
  platform::JniJava java(nullptr);  // A desktop has no ad service.
  // The engine is given the objects above, so it is declared after them and destroyed before them.
  engine::Engine engine({graphics, audio, files, java, log, std::random_device{}()});

  if (!application.launchFinished()) throw std::runtime_error("the game did not launch");
  platform::runFrameLoop(engine, application, window, audio);
}

}  // namespace

int main() {
  // Runs at exit, when play() has already destroyed its window and sound.
  std::atexit(SDL_Quit);
  try {
    play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "sip-and-scoop: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
