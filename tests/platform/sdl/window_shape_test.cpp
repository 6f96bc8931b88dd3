/*
 * Checks the arithmetic that keeps the game's picture at 3 by 4, first as plain numbers and then
 * by drawing through a software renderer into a surface.
 */
#include "platform/sdl/window_shape.h"

#include <gmock/gmock.h>

#include "platform/sdl/handles.h"
#include "platform/sdl/pixels.h"

namespace platform {
namespace {

using testing::FieldsAre;

TEST(WindowShape, ThePictureIsTheLargest3By4BoxInTheMiddleOfTheRoom) {
  EXPECT_THAT(pictureIn({768, 1024}), FieldsAre(0, 0, 768, 1024));
  // 500 * 3 / 4 = 375, and half of the 525 left over is 262, rounded down.
  EXPECT_THAT(pictureIn({900, 500}), FieldsAre(262, 0, 375, 500));
  EXPECT_THAT(pictureIn({300, 900}), FieldsAre(0, 250, 300, 400));
  EXPECT_THAT(pictureIn({301, 400}), FieldsAre(0, 0, 300, 400));
}

TEST(WindowShape, TheSideThatWasChangedMoreLeadsAsFarAsTheRoomAllows) {
  const SDL_Point room{1280, 1000};
  // The first loses 268 across and 624 down, so the height leads. In the last the width leads, but
  // 1200 would need a height of 1600; the room has 1000, so it is 750 by 1000.
  for (const auto& [before, after, kept] :
       {std::tuple<SDL_Point, SDL_Point, SDL_Point>{{768, 1024}, {500, 400}, {300, 400}},
        {{300, 400}, {450, 410}, {450, 600}},
        {{300, 400}, {303, 400}, {303, 404}},
        {{600, 800}, {1200, 800}, {750, 1000}}}) {
    EXPECT_THAT(reshaped(before, after, room), FieldsAre(kept.x, kept.y))
        << after.x << " by " << after.y << " from " << before.x << " by " << before.y;
  }
}

TEST(WindowShape, AWindowOfAnotherShapeIsDrawnOnlyInThePicturesBoxAndBlackBesideIt) {
  const SurfaceHandle window(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(window.get(), nullptr, 0xffff0000);  // What was there before.
  const RendererHandle renderer(SDL_CreateSoftwareRenderer(window.get()));
  fitPicture(renderer.get());
  SDL_SetRenderDrawColor(renderer.get(), 255, 255, 255, SDL_ALPHA_OPAQUE);
  // Asked to fill everything, it may whiten only the picture's 75 columns, 62 to 136.
  SDL_RenderFillRect(renderer.get(), nullptr);
  SDL_RenderPresent(renderer.get());

  const auto pixel = [&](int x) { return rowOf(*window, 50)[x]; };
  EXPECT_EQ(pixel(61), 0xff000000);
  EXPECT_EQ(pixel(62), 0xffffffff);
  EXPECT_EQ(pixel(136), 0xffffffff);
  EXPECT_EQ(pixel(137), 0xff000000);
}

}  // namespace
}  // namespace platform
