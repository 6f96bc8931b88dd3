// The yardsticks: the least that an SDL program can do over a window like the game's.
//   bare-loop PICTURE   shows one picture, as fast as it can. Prints what a frame costs, in milliseconds
//                       elapsed and of the processor, and its peak memory in megabytes.
//   bare-loop SECONDS   clears and presents sixty times a second for that long. Prints the share of one
//                       processor that it kept busy.

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "meters.h"

namespace {

void showPicture(SDL_Renderer* renderer, SDL_Texture* picture) {
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  const benchmarks::Cost frame = benchmarks::medianCost(600, [&] {
    SDL_PumpEvents();
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  });
  std::cout << frame.elapsed << ' ' << frame.processor << ' ' << benchmarks::peakMegabytes() << '\n';
}

void idle(SDL_Renderer* renderer, double seconds) {
  const benchmarks::Cost cost = benchmarks::pacedCost(seconds, [&] {
    SDL_PumpEvents();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  });
  std::cout << cost.processor / cost.elapsed << '\n';
}

}  // namespace

int main(int count, char** arguments) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare loop", 0, 0, 768, 1024, 0), -1, 0);
  const std::string argument = count == 2 ? arguments[1] : "";
  if (renderer != nullptr && !argument.empty() &&
      argument.find_first_not_of("0123456789.") == std::string::npos) {
    idle(renderer, std::stod(argument));
  } else if (SDL_Texture* picture =
                 renderer != nullptr && count == 2 ? IMG_LoadTexture(renderer, arguments[1]) : nullptr) {
    showPicture(renderer, picture);
  } else {
    std::cerr << "usage: bare-loop PICTURE | bare-loop SECONDS\n" << SDL_GetError() << '\n';
    return 1;
  }
  SDL_Quit();
}
