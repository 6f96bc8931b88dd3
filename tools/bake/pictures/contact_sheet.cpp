/*
 * Draws chosen pictures and drawings as labelled tiles and arranges them on one or more PNG pages.
 * Paths are first turned into a list of sources, each source is rendered to a tile in parallel,
 * and the tiles are then laid out and painted one page after another. The pages hold pointers to
 * the tiles, so the list of tiles must stay in place until the last page is written.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "bake/parallel.h"
#include "compose.h"
#include "render.h"
#include "xml.h"

namespace bake::pictures {
namespace fs = std::filesystem;
namespace {

constexpr Pair kPage{1280, 930};
constexpr Pair kLargestTile{400, 400};
constexpr double kGap = 14;
constexpr double kLabelLine = 16;
constexpr double kLetterWidth = 7.3;  // of the labels' monospaced face at 12 units

enum class Outline { kNone, kWhole, kCutOff };

// The position stays unset until layOut() gives it; it is the top left corner of the label, with
// the image below the label's two lines.
struct Tile {
  Image image;
  std::array<std::string, 2> label;
  Outline outline;
  Pair position;

  double scale() const {
    // Only ever shrinks: an image of 800 by 600 gets the smallest of 1, 0.5 and 0.67, so 0.5, and
    // a small one keeps its size.
    return std::min({1.0, kLargestTile.x / image.width(), kLargestTile.y / image.height()});
  }
  Pair size() const {
    // A long label widens the tile: 20 letters need 146 units even over an image 50 wide.
    const double letters = std::max(label[0].size(), label[1].size());
    return {std::ceil(std::max(image.width() * scale(), letters * kLetterWidth)),
            std::ceil(image.height() * scale() + 2 * kLabelLine)};
  }
};

Tile pictureTile(const Source& picture, const Sources& sources) {
  Image image = render(composePicture(picture, sources), picture);
  const Box ink = image.ink();
  // An empty picture has no ink to cut off, hence the test of the width.
  const bool cut_off = ink.width > 0 && (ink.x == 0 || ink.y == 0 || ink.x + ink.width == image.width() ||
                                         ink.y + ink.height == image.height());
  // Must be read before the image is moved into the tile.
  const std::string size = numbers({double(image.width()), double(image.height())});
  return {std::move(image),
          {picture.name, cut_off ? size + " AT EDGE" : size},
          cut_off ? Outline::kCutOff : Outline::kWhole};
}

// A drawing declares no size, so it is drawn once on a large canvas to find its ink.
Tile drawingTile(const Source& drawing, const Sources& sources) {
  constexpr Frame kSearch{.size = {1100, 1100}, .scale = 2};
  constexpr double kSmallDrawing = 70;
  const Box found = render(composeDrawing(drawing, kSearch, sources), drawing).ink();
  // From pixels of the search canvas back to the drawing's own units: at scale 2, ink 30 pixels
  // wide is 60 units wide.
  const Box ink{kSearch.view().x + found.x * kSearch.scale, kSearch.view().y + found.y * kSearch.scale,
                found.width * kSearch.scale, found.height * kSearch.scale};
  const double zoom = std::max(ink.width, ink.height) < kSmallDrawing ? 2 : 1;
  // Centred on the ink, with 4 pixels to spare on each side. Ink 60 units wide is below 70, so it
  // is doubled and gets 60 * 2 + 8 = 128 pixels, at half a unit per pixel.
  const Frame frame{{ink.width * zoom + 8, ink.height * zoom + 8},
                    {ink.x + ink.width / 2, ink.y + ink.height / 2},
                    1 / zoom};
  return {render(composeDrawing(drawing, frame, sources), drawing),
          {"#" + drawing.name, numbers({ink.width, ink.height}) + (zoom > 1 ? " (x2)" : "")},
          Outline::kNone};
}

// These elements draw nothing by themselves, only through something that refers to them, so a tile
// of one would be blank.
bool isVisible(const Source& source) {
  static constexpr std::array kUnseen{"clipPath", "filter",  "linearGradient", "marker",
                                      "mask",     "pattern", "radialGradient"};
  return std::ranges::none_of(kUnseen, [&](const char* tag) { return isTag(source.node, tag); });
}

std::vector<const Source*> select(const Sources& sources, const std::vector<fs::path>& paths) {
  std::vector<const Source*> chosen;
  for (const fs::path& path : paths) {
    const fs::path root = fs::canonical(path);
    for (const auto* list : {&sources.drawings(), &sources.pictures()}) {
      for (const Source& source : *list) {
        // A path relative to the root starts with ".." when it leads out of it; the root itself
        // gives ".". So a path may name a single file as well as a folder.
        const bool inside = !fs::canonical(source.file).lexically_relative(root).string().starts_with("..");
        if (inside && isVisible(source)) chosen.push_back(&source);
      }
    }
  }
  return chosen;
}

struct Page {
  std::vector<const Tile*> tiles;
  double height = 0;
};

// Left to right in rows, like words.
std::vector<Page> layOut(std::vector<std::optional<Tile>>& tiles) {
  std::vector<Page> pages(1);
  Pair next{kGap, kGap};
  for (std::optional<Tile>& tile : tiles) {
    const Pair size = tile->size();
    // The page's height already includes the gap below its tallest tile, so it is where the next
    // row starts: after a first row 200 high, at 14 + 200 + 14 = 228. This goes before the test
    // for a new page, which needs the y of the new row.
    if (next.x + size.x + kGap > kPage.x) next = {kGap, pages.back().height};
    if (next.y + size.y > kPage.y) {
      pages.emplace_back();
      next = {kGap, kGap};
    }
    tile->position = next;
    next.x += size.x + kGap;
    pages.back().tiles.push_back(&*tile);
    pages.back().height = std::max(pages.back().height, next.y + size.y + kGap);
  }
  return pages;
}

void draw(const Tile& tile, cairo_t* pen) {
  cairo_save(pen);
  cairo_translate(pen, tile.position.x, tile.position.y);
  cairo_set_source_rgb(pen, 0, 0, 0);
  for (const std::string& line : tile.label) {
    // The shifts add up, so after both lines the origin is 32 below the tile's position, where the
    // image begins.
    cairo_translate(pen, 0, kLabelLine);
    cairo_move_to(pen, 0, -4);
    cairo_show_text(pen, line.c_str());
  }
  cairo_scale(pen, tile.scale(), tile.scale());
  if (tile.outline != Outline::kNone) {
    const bool cut_off = tile.outline == Outline::kCutOff;
    cairo_set_source_rgba(pen, cut_off ? 1 : 0, 0, 0, cut_off ? 1 : 0.35);
    // Divided by the scale so that the line is equally thick on the page however far the image is
    // shrunk: at 0.5 a width of 2 becomes 1.
    cairo_set_line_width(pen, (cut_off ? 2 : 1) / tile.scale());
    cairo_rectangle(pen, -0.5, -0.5, tile.image.width() + 1, tile.image.height() + 1);
    cairo_stroke(pen);
  }
  cairo_set_source_surface(pen, tile.image.surface(), 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
}

Image draw(const Page& page) {
  Image image(kPage.x, page.height);
  cairo_set_source_rgb(image.pen(), 0.69, 0.73, 0.76);
  cairo_paint(image.pen());
  cairo_select_font_face(image.pen(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(image.pen(), 12);
  for (const Tile* tile : page.tiles) draw(*tile, image.pen());
  return image;
}

}  // namespace

std::vector<fs::path> writeContactSheets(const Sources& sources, const std::vector<fs::path>& paths,
                                         const fs::path& out) {
  const std::vector<const Source*> chosen = select(sources, paths);
  if (chosen.empty()) throw std::runtime_error("those paths hold no pictures or drawings");
  std::vector<std::optional<Tile>> tiles(chosen.size());
  // Each job writes only to its own slot, so no lock is needed and the tiles keep the order of the
  // sources whichever finishes first.
  inParallel(chosen.size(), [&](size_t index) {
    const Source& source = *chosen[index];
    tiles[index] =
        isTag(source.node, "picture") ? pictureTile(source, sources) : drawingTile(source, sources);
  });

  std::vector<fs::path> files;
  for (const Page& page : layOut(tiles)) {
    // The first file keeps the given name; the second gets "-2", the third "-3".
    const std::string number = files.empty() ? "" : std::string("-").append(std::to_string(files.size() + 1));
    files.push_back(out.parent_path() / (out.stem().string() + number + out.extension().string()));
    draw(page).writePng(files.back());
  }
  return files;
}

}  // namespace bake::pictures
