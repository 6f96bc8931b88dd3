/*
 * Draws pieces through SDL's renderer as textured triangles. Neighbouring pieces that share a
 * picture are gathered into one vertex list and sent in a single call, with blending off if the
 * whole run is opaque. Vertex colours are multiplied by their alpha here, which the blend mode
 * relies on.
 */
#include "platform/sdl/triangle_painter.h"

#include <algorithm>

#include "platform/sdl/picture.h"
#include "platform/sdl/trimmer.h"

namespace platform {
namespace {

// The source is added unscaled because its colour already carries its alpha: result = source +
// target * (1 - source alpha).
SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(engine::Color color) {
  // Adding 127 rounds to the nearest: channel 100 at alpha 50 gives 5127 / 255 = 20, where plain
  // division gives 19.
  const auto scaled = [&](int channel) { return static_cast<Uint8>((channel * color.alpha + 127) / 255); };
  return {scaled(color.red), scaled(color.green), scaled(color.blue), color.alpha};
}

}  // namespace

bool TrianglePainter::suits(SDL_Renderer* renderer) {
  return SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending()) == 0;
}

bool TrianglePainter::prepare(Picture& picture) {
  return picture.prepare(renderer_);
}

void TrianglePainter::clear(const SDL_Rect& area) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &area);
}

void TrianglePainter::paint(std::span<const Piece> pieces, const SDL_Rect& area) {
  SDL_RenderSetClipRect(renderer_, &area);
  for (auto piece = pieces.begin(); piece != pieces.end();) {
    Picture& picture = Picture::of(piece->quad);
    bool opaque = true;
    vertices_.clear();
    // Only neighbours are joined: pieces come back to front, and gathering them from further on
    // would change what covers what.
    for (; piece != pieces.end() && piece->quad.texture == &picture; ++piece) {
      opaque = opaque && piece->opaque;
      addTriangles(piece->quad, piece->box);
    }

    SDL_Texture* texture = picture.uploadedTo(renderer_);
    // The inner loop has already moved past this run, so the next picture follows.
    if (texture == nullptr) continue;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : premultipliedBlending());
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void TrianglePainter::addTriangles(const engine::Quad& whole, const engine::Rect& box) {
  engine::Quad quad = whole;
  // An upright quad is cut to its box; triangles of any other shape are left to the card to clip.
  if (isUpright(whole)) {
    const engine::Transform placed = placementOf(whole);
    // Undoing the placement may swap the corners' order, so they are enclosed afresh before the
    // overlap is taken.
    const engine::Vec2 from = placed.undo(box.min);
    const engine::Vec2 to = placed.undo(box.max);
    const engine::Rect shown = engine::Rect::enclosing({from, from, to, to});
    quad.part = overlap(shown, whole.part);
    if (areaOf(quad.part) == 0) return;
    quad.corners = placed.apply(quad.part);
  }

  const SDL_Color color = premultiplied(quad.color);
  const engine::Rect& ink = Picture::of(quad).coverage().ink;
  // The texture spans only the ink, and its y runs down: (0, 0) is the ink's min x and max y, (1,
  // 1) its max x and min y.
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
