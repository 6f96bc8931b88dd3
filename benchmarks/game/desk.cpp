#include "game/desk.h"

#include <algorithm>
#include <sstream>

#include "platform/sdl/picture.h"
#include "shell/game_application.h"
#include "support/desktop_game.h"

namespace benchmarks {

BareLoop runBareLoop() {
  support::Process loop({support::program("bare-loop"), platform::findAssets() / "Bg.png"});
  if (loop.finish() != 0) throw std::runtime_error("the bare loop failed: " + loop.errors());
  BareLoop bare;
  std::istringstream(loop.output()) >> bare.frame.elapsed >> bare.frame.processor >> bare.peak_megabytes;
  return bare;
}

Desk::Desk()
    : window_("Benchmark", shell::GameApplication().surfaceFormat()),
      audio_(platform::findAssets(), log_),
      game_({.screen = &window_, .audio = &audio_}) {
  show();
  while (audio_.preloadNext()) {
  }
}

void Desk::show() {
  SDL_PumpEvents();
  game_.engine().draw();
  window_.present();
}

bool Desk::showIfNew() {
  canvas_.clear(game_.engine().windowSize());
  engine::scenes().running()->draw(canvas_);
  // Among what the painter will be handed, for a picture that lies hidden is never painted. And not by the
  // address of the texture: a new picture may well take the place of one just let go.
  const bool brings = std::ranges::any_of(
      trimmer_.trim(canvas_.quads(), game_.engine().windowSize(), window_.size()),
      [](const platform::Piece& piece) { return !platform::Picture::of(piece.quad).hasBeenPainted(); });
  if (brings) show();
  return brings;
}

std::string Desk::where() const {
  std::ostringstream text;
  text << game_.sceneName();
  if (const auto step = game_.stepCount()) text << ", step " << *step;
  text << ", at " << game_.time() << " s";
  return text.str();
}

}  // namespace benchmarks
