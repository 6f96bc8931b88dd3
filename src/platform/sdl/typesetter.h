#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "engine/outside/log.h"
#include "platform/sdl/picture.h"

namespace platform {

// Turns a line of text into a white picture, which must not outlive it.
class Typesetter {
 public:
  Typesetter(std::filesystem::path folder, engine::Log& log);
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  std::unique_ptr<Picture> set(const std::string& text, const engine::Font& font);

 private:
  TTF_Font* open(const engine::Font& font);

  std::filesystem::path folder_;
  engine::Log& log_;
  std::map<std::pair<std::string, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace platform
