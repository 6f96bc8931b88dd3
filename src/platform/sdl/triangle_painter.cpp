#include "platform/sdl/triangle_painter.h"

#include "platform/sdl/picture.h"

namespace platform {
namespace {

SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(engine::Color color) {
  const auto scaled = [&](int channel) { return static_cast<Uint8>((channel * color.alpha + 127) / 255); };
  return {scaled(color.red), scaled(color.green), scaled(color.blue), color.alpha};
}

}  // namespace

bool TrianglePainter::suits(SDL_Renderer* renderer) {
  return SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending()) == 0;
}

bool TrianglePainter::prepare(Picture& picture) {
  return picture.prepare(renderer());
}

void TrianglePainter::paint(std::span<const engine::Quad> quads) {
  for (auto quad = quads.begin(); quad != quads.end();) {
    Picture& picture = Picture::of(*quad);
    bool opaque = true;
    vertices_.clear();
    for (; quad != quads.end() && quad->texture == &picture; ++quad) {
      opaque = opaque && isOpaque(*quad);
      addTriangles(*quad);
    }

    SDL_Texture* texture = picture.uploadedTo(renderer());
    if (texture == nullptr) continue;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : premultipliedBlending());
    SDL_RenderGeometry(renderer(), texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  }
}

void TrianglePainter::addTriangles(const engine::Quad& quad) {
  const SDL_Color color = premultiplied(quad.color);
  const engine::Rect& ink = Picture::of(quad).coverage().ink;
  const engine::Transform texture_to_picture{
      {ink.size().width, 0}, {0, -ink.size().height}, {ink.min.x, ink.max.y}};
  const engine::Corners in_picture = engine::Transform{}.apply(quad.part);
  for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
    const engine::Vec2 point = quad.corners[corner];
    const engine::Vec2 in_texture = texture_to_picture.undo(in_picture[corner]);
    vertices_.push_back({{point.x, point.y}, color, {in_texture.x, in_texture.y}});
  }
}

}  // namespace platform
