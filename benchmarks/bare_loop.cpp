// The yardstick: the least that an SDL program can do to show one picture over a window like the game's.
// Prints what a frame costs, in milliseconds elapsed and of the processor, and its peak memory in megabytes.

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>

#include "meters.h"

int main(int count, char** arguments) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare loop", 0, 0, 768, 1024, 0), -1, 0);
  SDL_Texture* picture = count == 2 ? IMG_LoadTexture(renderer, arguments[1]) : nullptr;
  if (picture == nullptr) {
    std::cerr << "usage: bare-loop PICTURE\n" << SDL_GetError() << '\n';
    return 1;
  }
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);

  const benchmarks::Cost frame = benchmarks::medianCost(600, [&] {
    SDL_PumpEvents();
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  });
  std::cout << frame.elapsed << ' ' << frame.processor << ' ' << benchmarks::peakMegabytes() << '\n';
  SDL_Quit();
}
