#include "platform/sdl/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/sdl/input.h"

namespace platform {

void runFrameLoop(engine::Engine& engine, engine::Application& application, Window& window, SdlAudio& audio) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<float>;

  Input input(engine, application);
  Clock::time_point last_step = Clock::now();
  Clock::time_point next_frame = last_step;
  while (true) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_WINDOWEVENT) window.notice(event.window);
      input.handle(event, window.sizeOnDesktop());
    }
    if (engine.hasEnded()) return;
    if (!engine.isFrameLoopRunning()) {
      SDL_WaitEvent(nullptr);
      continue;
    }

    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(engine.frameInterval()));
    const Clock::time_point now = Clock::now();
    engine.step(Seconds(now - std::exchange(last_step, now)).count());
    window.fitPicture();
    engine.draw();
    const Clock::duration busy = Clock::now() - now;
    window.present();
    // A picture takes a good part of a frame to decode. Here, after the frame is out, it is done where a
    // frame leaves room, rather than in the frame that first shows it.
    if (busy < interval / 2) engine.prepareNextPicture();
    audio.preloadNext();

    // Where vsync has already used up the frame there is nothing left to sleep, and a late frame is not
    // made up for by hurrying the next.
    next_frame = std::max(next_frame + interval, Clock::now());
    std::this_thread::sleep_until(next_frame);
  }
}

}  // namespace platform
