#include "platform/sdl/sampling_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/sdl/picture.h"
#include "platform/sdl/pixels.h"

namespace platform {
namespace {

using engine::Vec2;

// `share` runs from 0 to 256. Two channels are mixed at a time.
Pixel mix(Pixel from, Pixel to, unsigned share) {
  constexpr Pixel kEveryOther = 0x00ff00ff;
  const auto pair = [=](int shift) {
    const Pixel sum = (from >> shift & kEveryOther) * (256 - share) + (to >> shift & kEveryOther) * share;
    return (sum >> 8 & kEveryOther) << shift;
  };
  return pair(0) | pair(8);
}

// A place in a picture, in its pixels, with 16 bits of fraction. Sums of these are exact, so a step along a
// row lands where working the pixel out afresh would.
using Fixed = std::int64_t;
constexpr int kFraction = 16;
// The side of a square of the frame that is painted at a time, with every piece over it: small enough that
// its pixels, and the pictures' pixels that fall in it, stay in the processor's cache meanwhile.
constexpr int kTile = 64;
// An area of at least this share of the frame is painted by so many threads at once. Threads cost the
// processor more in all than one does alone, which pays only where one alone would take much of a frame's
// time: the boxes that change in a settled scene, like a rocking title, are painted well in time by one.
constexpr long kSharedShare = 2;  // One half.
constexpr int kPainters = 4;

Fixed fixed(float coordinate) {
  // Far past any frame or picture, and so is what is not a number.
  constexpr Fixed kFar = Fixed{1} << 62;
  const double scaled = static_cast<double>(coordinate) * (Fixed{1} << kFraction);
  if (!(std::abs(scaled) < static_cast<double>(kFar))) return scaled < 0 ? -kFar : kFar;
  return std::llround(scaled);
}

// The two pixels that a coordinate lies between, and how far towards the second, in 256ths.
struct Between {
  Between() = default;
  Between(Fixed coordinate, int length) {
    // Less half a pixel, for the centre of the first pixel is at 0.5.
    constexpr Fixed kHalf = Fixed{1} << (kFraction - 1);
    const Fixed in_256ths = (coordinate - kHalf) >> (kFraction - 8);
    const int at = static_cast<int>(std::clamp<Fixed>(in_256ths, 0, Fixed{length - 1} * 256));
    first = at >> 8;
    second = std::min(first + 1, length - 1);
    share = static_cast<unsigned>(at & 255);
  }

  int first = 0;
  int second = 0;
  unsigned share = 0;
};

// Most samples fall on a whole pixel at least one way, where the mix is the first pixel as it stands.
Pixel between(Pixel first, Pixel second, unsigned share) {
  return share == 0 ? first : mix(first, second, share);
}

Pixel along(std::span<const Pixel> row, const Between& x) {
  return between(row[x.first], row[x.second], x.share);
}

// The four pixels of a picture that a place lies between. Where all four are clear, so is what is sampled
// there, and laying that over a pixel leaves it as it was: much of a picture that is turned, or of the box
// that it turns in, is clear, and is passed over so.
class Corners {
 public:
  Corners(const SDL_Surface& picture, Fixed x, Fixed y) : across_(x, picture.w), down_(y, picture.h) {
    const std::span<const Pixel> upper = rowOf(picture, down_.first);
    const std::span<const Pixel> lower = rowOf(picture, down_.second);
    pixels_ = {upper[across_.first], upper[across_.second], lower[across_.first], lower[across_.second]};
  }

  bool isClear() const { return (pixels_[0] | pixels_[1] | pixels_[2] | pixels_[3]) == 0; }
  Pixel mixed() const {
    const Pixel upper = between(pixels_[0], pixels_[1], across_.share);
    return down_.share == 0 ? upper : mix(upper, between(pixels_[2], pixels_[3], across_.share), down_.share);
  }

 private:
  Between across_;
  Between down_;
  std::array<Pixel, 4> pixels_{};
};

// The pixels of the frame whose centres lie in the box.
SDL_Rect pixelsIn(const engine::Rect& box, const SDL_Rect& frame) {
  const auto edge = [](float coordinate, int limit) {
    return static_cast<int>(std::clamp(std::ceil(coordinate - 0.5f), 0.f, static_cast<float>(limit)));
  };
  const int left = edge(box.min.x, frame.w);
  const int top = edge(box.min.y, frame.h);
  return {left, top, edge(box.max.x, frame.w) - left, edge(box.max.y, frame.h) - top};
}

// The first pixel whose centre lies in the quad's box, in or out of the frame. Each pixel is sampled from
// here, so it comes out the same whichever part of the quad is painted. A quad that starts further off than
// any frame reaches is counted from there instead, the same way each time.
constexpr float kFarthest = 1 << 24;

Vec2 startOf(const engine::Quad& quad) {
  const engine::Rect box = engine::Rect::enclosing(quad.corners);
  const auto edge = [](float coordinate) {
    return std::clamp(std::ceil(coordinate - 0.5f), -kFarthest, kFarthest);
  };
  return {edge(box.min.x), edge(box.min.y)};
}

// Multiplies a pixel, whose colour is multiplied by its alpha, by a colour.
class Tint {
 public:
  explicit Tint(engine::Color color)
      : is_white_(color == engine::Color{}),
        scales_{scale(color.blue * color.alpha), scale(color.green * color.alpha),
                scale(color.red * color.alpha), scale(color.alpha * 255)} {}

  Pixel operator()(Pixel pixel) const {
    if (is_white_) return pixel;
    Pixel tinted = 0;
    for (int channel = 0; channel < 4; ++channel) {
      const Pixel value = pixel >> (8 * channel) & 0xff;
      tinted |= (value * scales_[channel] + 0x8000) >> 16 << (8 * channel);
    }
    return tinted;
  }

 private:
  // Of 255 * 255, in 65536ths.
  static Pixel scale(int product) {
    return static_cast<Pixel>((std::int64_t{product} * 65536 + 32512) / 65025);
  }

  bool is_white_;
  std::array<Pixel, 4> scales_;
};

// A pixel whose colour is multiplied by its alpha, over another.
Pixel over(Pixel above, Pixel under) {
  const unsigned clear = 255 - alphaOf(above);
  if (clear == 0) return above;
  constexpr Pixel kEveryOther = 0x00ff00ff;
  const auto pair = [=](int shift) {
    const Pixel product = (under >> shift & kEveryOther) * clear + 0x00800080;
    return ((product + (product >> 8 & kEveryOther)) >> 8 & kEveryOther) << shift;
  };
  // No channel can overflow: each of `above` is at most its alpha.
  return above + (pair(0) | pair(8));
}

// Lays the pixels of `area` over the target.
void paintPart(const SDL_Surface& picture, const engine::Quad& quad, const SDL_Surface& target,
               const SDL_Rect& area) {
  const Vec2 size{static_cast<float>(picture.w), static_cast<float>(picture.h)};
  const engine::Transform shares_to_pixels{{size.x, 0}, {0, -size.y}, {0, size.y}};
  const engine::Rect shown = engine::Rect::enclosing(shares_to_pixels.apply(quad.part));
  // Rounding must not open a seam between two pictures that meet on a row of pixel centres.
  const Vec2 slack = size * 1e-4f;
  const Fixed left_edge = fixed(shown.min.x - slack.x);
  const Fixed right_edge = fixed(shown.max.x + slack.x);
  const Fixed top_edge = fixed(shown.min.y - slack.y);
  const Fixed bottom_edge = fixed(shown.max.y + slack.y);
  const engine::Transform placed = placementOf(quad);
  const engine::Transform linear{placed.x_axis, placed.y_axis};
  const Vec2 start = startOf(quad);
  const engine::Transform to_picture =
      shares_to_pixels *
      engine::Transform{linear.undo({1, 0}), linear.undo({0, 1}), placed.undo(start + Vec2{0.5f, 0.5f})};
  const Fixed step_x = fixed(to_picture.x_axis.x);
  const Fixed step_y = fixed(to_picture.x_axis.y);
  const Fixed down_x = fixed(to_picture.y_axis.x);
  const Fixed down_y = fixed(to_picture.y_axis.y);
  // A quad squeezed to a sliver of a millionth of a pixel, or flat, shows nothing; and its steps, many times
  // the rows it starts from, would overflow.
  constexpr Fixed kSteepest = Fixed{1} << 36;
  if (std::max({std::abs(step_x), std::abs(step_y), std::abs(down_x), std::abs(down_y)}) > kSteepest) return;
  // Areas are no wider than a tile.
  const Fixed left = area.x - static_cast<int>(start.x);
  const Fixed top = area.y - static_cast<int>(start.y);
  const Tint tint(quad.color);
  const Fixed origin_x = fixed(to_picture.origin.x);
  const Fixed origin_y = fixed(to_picture.origin.y);
  const auto isInside = [&](Fixed x, Fixed y) {
    return left_edge <= x && x <= right_edge && top_edge <= y && y <= bottom_edge;
  };

  if (step_y != 0 || down_x != 0) {
    for (int y = 0; y < area.h; ++y) {
      Fixed x_in_picture = origin_x + left * step_x + (top + y) * down_x;
      Fixed y_in_picture = origin_y + left * step_y + (top + y) * down_y;
      for (Pixel& pixel : rowOf(target, area.y + y).subspan(area.x, area.w)) {
        if (isInside(x_in_picture, y_in_picture)) {
          const Corners around(picture, x_in_picture, y_in_picture);
          if (!around.isClear()) pixel = over(tint(around.mixed()), pixel);
        }
        x_in_picture += step_x;
        y_in_picture += step_y;
      }
    }
    return;
  }

  // Upright, a column of the frame lies on one place across the picture, and a row on one place down it.
  struct Column {
    Between across;
    bool inside;
  };
  std::array<Column, kTile> columns{};
  for (int x = 0; x < area.w; ++x) {
    const Fixed x_in_picture = origin_x + (left + x) * step_x;
    columns[x] = {Between(x_in_picture, picture.w), left_edge <= x_in_picture && x_in_picture <= right_edge};
  }
  // A picture laid on whole pixels at its own size, and untinted, is sampled on its pixels' centres: each
  // pixel of the frame is one of the picture's as it is. That is how the backdrops lie.
  const bool is_one_to_one =
      quad.color == engine::Color{} &&
      std::all_of(columns.begin(), columns.begin() + area.w, [&](const Column& column) {
        return column.inside && column.across.share == 0 &&
               column.across.first == columns[0].across.first + (&column - columns.data());
      });
  for (int y = 0; y < area.h; ++y) {
    const Fixed y_in_picture = origin_y + (top + y) * down_y;
    if (y_in_picture < top_edge || bottom_edge < y_in_picture) continue;
    const Between down(y_in_picture, picture.h);
    const std::span<const Pixel> upper = rowOf(picture, down.first);
    const std::span<const Pixel> lower = rowOf(picture, down.second);
    const std::span<Pixel> row = rowOf(target, area.y + y).subspan(area.x, area.w);
    if (is_one_to_one && down.share == 0) {
      const std::span<const Pixel> from = upper.subspan(columns[0].across.first, area.w);
      for (int x = 0; x < area.w; ++x) row[x] = over(from[x], row[x]);
      continue;
    }
    for (int x = 0; x < area.w; ++x) {
      const Column& column = columns[x];
      if (!column.inside) continue;
      const Pixel mixed = down.share == 0
                              ? along(upper, column.across)
                              : mix(along(upper, column.across), along(lower, column.across), down.share);
      row[x] = over(tint(mixed), row[x]);
    }
  }
}

}  // namespace

void SamplingPainter::clear(const SDL_Rect& area) {
  SDL_FillRect(&target_, &area, 0);
}

void SamplingPainter::paint(std::span<const Piece> pieces, const SDL_Rect& area) {
  // Each picture is made ready here, for the helpers must not decode one at the same time.
  shown_.clear();
  const SDL_Rect frame{0, 0, target_.w, target_.h};
  for (const Piece& piece : pieces) {
    const SDL_Rect in_frame = pixelsIn(piece.box, frame);
    SDL_Rect pixels{};
    if (!SDL_IntersectRect(&in_frame, &area, &pixels)) continue;
    if (const SDL_Surface* picture = Picture::of(piece.quad).pixels())
      shown_.push_back({&piece, picture, pixels});
  }

  // A large area is shared out by rows of tiles, as a graphics card would share it among its cores. Each
  // pixel is worked out on its own, so it comes out the same whoever paints it.
  const int tile_rows = (area.h + kTile - 1) / kTile;
  const bool is_shared = kSharedShare * area.w * area.h >= long{target_.w} * target_.h;
  const int bands = is_shared ? std::min(kPainters, tile_rows) : 1;
  const auto paintBand = [&](int band) {
    for (int tile_row = band; tile_row < tile_rows; tile_row += bands) {
      const int top = area.y + tile_row * kTile;
      for (int left = area.x; left < area.x + area.w; left += kTile) {
        const SDL_Rect tile{left, top, std::min(kTile, area.x + area.w - left),
                            std::min(kTile, area.y + area.h - top)};
        for (const Shown& shown : shown_) {
          SDL_Rect pixels{};
          if (SDL_IntersectRect(&shown.pixels, &tile, &pixels))
            paintPart(*shown.picture, shown.piece->quad, target_, pixels);
        }
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (int band = 1; band < bands; ++band) helpers.emplace_back(paintBand, band);
    paintBand(0);
  }
}

bool SamplingPainter::prepare(Picture& picture) {
  return picture.prepare(nullptr);
}

}  // namespace platform
