/*
 * Draws small pictures and text through SdlGraphics and checks the pixels that come out. Most
 * tests draw into an offscreen screen in memory, and those at the end draw the same sampler into a
 * real window on a virtual display and compare the two. Quads are given in a frame of 100 by 100
 * whose origin is at the bottom left, while pixels are read back from the top left, so a box that
 * ends at the frame's top starts at pixel row 0. Files that cannot be used show up in the
 * fixture's list of missing names, in the order in which they failed.
 */
#include "platform/sdl/graphics.h"

#include <SDL_image.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/sdl/assets.h"
#include "platform/sdl/fixture.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/window.h"
#include "support/eventually.h"
#include "support/virtual_display.h"

namespace platform {
namespace {

using engine::Color, engine::Quad, engine::Rect, engine::Size, engine::Transform, engine::Vec2;
using testing::ElementsAre;

constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kGreen = 0xff00ff00;
constexpr Pixel kBlue = 0xff0000ff;
constexpr Pixel kWhite = 0xffffffff;
constexpr Pixel kBlack = 0xff000000;
constexpr Pixel kClear = 0;
constexpr Size kWindow{100, 100};

// Leaves room for rounding, 4 of 255 on each channel, and ignores the alpha, so an expected pixel
// may be written without one. The plus signs make the listener print numbers where a channel is a
// character type.
MATCHER_P(LooksLike, pixel, "") {
  const Color expected = colorOf(pixel);
  *result_listener << "which is " << +arg.red << ' ' << +arg.green << ' ' << +arg.blue;
  return std::abs(arg.red - expected.red) <= 4 && std::abs(arg.green - expected.green) <= 4 &&
         std::abs(arg.blue - expected.blue) <= 4;
}

Quad over(const std::unique_ptr<engine::Texture>& texture, Rect box, Color color = {}) {
  return {texture.get(), Transform{}.apply(box), color};
}

// A square about its centre; a positive angle turns it clockwise on the screen.
Quad turned(const std::unique_ptr<engine::Texture>& texture, Vec2 centre, float side, float degrees) {
  return {texture.get(),
          Transform::placing({}, centre, {1, 1}, degrees).apply(Rect::around({}, {side, side}))};
}

// The font as it was, but with its glyphs' outlines zeroed: its tables all read, and it draws nothing.
std::string withoutOutlines(std::string font) {
  const auto number = [&](size_t at, int bytes) {
    size_t value = 0;
    // The font's numbers are stored with the highest byte first. The cast keeps a byte above 0x7f
    // from being widened as a negative number, which would set all the higher bits.
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(font.at(at + i));
    return value;
  };
  for (size_t table = 0, tables = number(4, 2); table < tables; ++table) {
    // The table directory starts after 12 bytes and has 16 for each table: a tag, a checksum, then
    // the offset at 8 and the length at 12. The third table's record is therefore at 12 + 16 * 2 =
    // 44. The outlines are replaced by as many zeros, so the offsets of the other tables stay
    // true.
    const size_t record = 12 + 16 * table;
    if (font.compare(record, 4, "glyf") == 0)
      font.replace(number(record + 8, 4), number(record + 12, 4), number(record + 12, 4), '\0');
  }
  return font;
}

class GraphicsTest : public AssetsTest {
 protected:
  GraphicsTest() {
    // Rows run from the top: red and green above, blue and white below.
    save("quarters.png", 2, {kRed, kGreen, kBlue, kWhite});
    save("white.png", 1, {kWhite});
    save("dot.png", 3, {kClear, kClear, kClear, kClear, kWhite, kClear, kClear, kClear, kClear});
    // A clear margin round an opaque square with a notch and a window in it.
    std::vector<Pixel> pixels(20 * 20, kClear);
    // Columns 2 to 10 in rows 3 and 4, and 2 to 15 in rows 5 to 17. Colours that change with each
    // row give away a picture that is off by one or blurred.
    for (int y = 3; y < 18; ++y)
      std::fill_n(&pixels[20 * y + 2], y < 5 ? 9 : 14, y % 2 == 0 ? kGreen : kBlue);
    pixels[20 * 15 + 5] = 0x40ffffff;
    save("plate.png", 20, pixels);
    copy_file(findAssets() / "arial.ttf", assets / "arial.ttf");
  }

  // The surface borrows the pixels instead of copying them, so they are taken by value and live
  // until the file is written. The assertion sits in this function, not in the constructor,
  // because a fatal one returns from where it stands.
  void save(const std::string& name, int side, std::vector<Pixel> pixels,
            int (*write)(SDL_Surface*, const char*) = IMG_SavePNG) {
    const SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, 4 * side, Picture::kFormat));
    ASSERT_EQ(write(surface.get(), (assets / name).c_str()), 0);
  }

  void draw(const std::vector<Quad>& quads) { graphics.draw(quads, kWindow); }

  // Declared before the graphics, which are built on it and must be destroyed first.
  Offscreen screen{kWindow};
  SdlGraphics graphics{screen, assets.path(), log};
};

TEST_F(GraphicsTest, StretchesTheWindowOverTheFrameWithTheOriginBottomLeft) {
  // The frame is stretched by 2 across and by a half upwards, so the box of 50 by 60 fills columns
  // 0 to 99 and rows 20 to 49.
  screen.resize({200, 50});
  const auto quarters = graphics.loadPicture("quarters.png");
  draw({over(quarters, {{0, 0}, {50, 60}})});

  EXPECT_THAT(screen.pixel(0, 20), LooksLike(kRed));
  EXPECT_THAT(screen.pixel(99, 20), LooksLike(kGreen));
  EXPECT_THAT(screen.pixel(0, 49), LooksLike(kBlue));
  // The middle of column 50 is 50.5 of 100 along, which mixes 51% green with 49% red: 130 and 125.
  EXPECT_THAT(screen.pixel(50, 20), LooksLike(0x7d8200)) << "the colours run smoothly into each other";
  EXPECT_THAT(screen.pixel(0, 19), LooksLike(kBlack));
  EXPECT_THAT(screen.pixel(100, 49), LooksLike(kBlack));
}

TEST_F(GraphicsTest, APictureIsPreparedOnlyOnceAndThenDrawsAsBefore) {
  const auto quarters = graphics.loadPicture("quarters.png");
  const auto white = graphics.loadPicture("white.png");
  EXPECT_TRUE(graphics.prepare(*quarters));
  EXPECT_FALSE(graphics.prepare(*quarters));
  draw({over(quarters, {{0, 0}, {50, 50}}), over(white, {{50, 50}, {100, 100}})});

  EXPECT_FALSE(graphics.prepare(*white)) << "its drawing has prepared it";
  EXPECT_THAT(screen.pixel(0, 99), LooksLike(kBlue));
  EXPECT_THAT(screen.pixel(49, 51), LooksLike(kGreen));
  EXPECT_THAT(screen.pixel(75, 25), LooksLike(kWhite));
}

TEST_F(GraphicsTest, TurnsTintsFadesAndUncovers) {
  const auto quarters = graphics.loadPicture("quarters.png");
  const auto white = graphics.loadPicture("white.png");
  Quad bar = over(quarters, {{0, 0}, {40, 10}});
  // The part chooses which piece of the picture fills the box, and the box keeps its size. The
  // left quarter is all red along its top, so the box is red up to column 39, where the whole
  // picture would have been green.
  bar.part.max.x = 0.25f;
  draw({over(white, Rect::of(kWindow), {0, 0, 200}), over(white, {{0, 90}, {10, 100}}, {255, 0, 0, 128}), bar,
        turned(quarters, {50, 50}, 40, 45)});

  // Red at 128 of 255 over a blue of 200 leaves 200 * 127 / 255, about 100, which is 0x64.
  EXPECT_THAT(screen.pixel(5, 5), LooksLike(0x800064));
  EXPECT_THAT(screen.pixel(39, 90), LooksLike(kRed));
  EXPECT_THAT(screen.pixel(50, 26), LooksLike(kRed)) << "the top-left corner has turned to the top";
  EXPECT_THAT(screen.pixel(74, 50), LooksLike(kGreen));
  // The turned square reaches 20 * 1.41, about 28, from its centre along the axes. This pixel is
  // within that box but 24 away in both directions, so it is outside the square.
  EXPECT_THAT(screen.pixel(26, 26), LooksLike(0x0000c8)) << "the corner of its box is not its own";
}

TEST_F(GraphicsTest, LeavesNoDarkFringeAndNoSeam) {
  const auto white = graphics.loadPicture("white.png");
  const auto dot = graphics.loadPicture("dot.png");
  // The two white boxes meet in the middle of column 33. Blending each by the half that it covers
  // would leave 1 - 0.5 * 0.5, or 75% white, on black. The dot's clear pixels are black
  // underneath, so smoothing that let their colour in would darken its rim.
  draw({over(white, {{0, 0}, {33.5f, 100}}), over(white, {{33.5f, 0}, {100, 100}}),
        turned(dot, {50.3f, 49.6f}, 60, 20)});

  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) ASSERT_THAT(screen.pixel(x, y), LooksLike(kWhite)) << x << ", " << y;
  }
}

TEST_F(GraphicsTest, PlacesAPictureBetweenPixels) {
  const auto dot = graphics.loadPicture("dot.png");
  // At its own size, the dot's white middle spans 11.25 to 12.25: three quarters of it fall in
  // column 11 (0xbf) and one quarter in column 12 (0x40).
  draw({over(dot, {{10.25f, 97}, {13.25f, 100}})});
  EXPECT_THAT(screen.pixel(11, 1), LooksLike(0xbfbfbf));
  EXPECT_THAT(screen.pixel(12, 1), LooksLike(0x404040));
}

TEST_F(GraphicsTest, APictureOnWholePixelsAtItsOwnSizeLandsPixelForPixel) {
  const auto plate = graphics.loadPicture("plate.png");
  const auto white = graphics.loadPicture("white.png");
  draw({over(white, Rect::of(kWindow), {255, 0, 0}), over(plate, {{30, 40}, {50, 60}})});

  // Its top row is the frame's 40th; its margins and its notch show the red, and its quarter-opaque white
  // pixel lies over it.
  for (int y = 38; y < 62; ++y) {
    // Two pixels more on each side, to catch a picture that spills over its box.
    for (int x = 28; x < 52; ++x) {
      const int row = y - 40;
      const int column = x - 30;
      const bool on_plate = row >= 0 && row < 20 && column >= 0 && column < 20;
      const bool inked = on_plate && row >= 3 && row < 18 && column >= 2 && column < (row < 5 ? 11 : 16);
      // White at 0x40 over red keeps the red at 255 and lifts green and blue to 0x40.
      const Pixel expected = row == 15 && column == 5 ? 0xff4040
                             : inked                  ? (row % 2 == 0 ? kGreen : kBlue)
                                                      : kRed;
      ASSERT_THAT(screen.pixel(x, y), LooksLike(expected)) << x << ", " << y;
    }
  }
}

TEST_F(GraphicsTest, SkipsOnlyWhatAnOpaqueBackdropHides) {
  // Its damage comes to light only if it is drawn.
  assets.write("hidden.png", support::readFile(assets / "quarters.png").replace(40, 12, 12, '?'));
  const auto hidden = graphics.loadPicture("hidden.png");
  const auto white = graphics.loadPicture("white.png");
  const auto dot = graphics.loadPicture("dot.png");
  const Rect all = Rect::of(kWindow);

  draw({over(hidden, all), over(white, all)});
  EXPECT_THAT(missing, ElementsAre());

  // None of these fronts hides everything: one has clear pixels, one is tinted half see-through,
  // one is turned so that its corners leave the frame's bare, and one starts a unit late. The
  // damaged picture has to be tried, draws nothing, and leaves the red behind it to show.
  const Quad behind = over(white, all, {255, 0, 0});
  for (const Quad& front : {over(dot, all), over(white, all, {255, 0, 0, 100}),
                            turned(white, {50, 50}, 100, 45), over(white, {{1, 0}, {100, 100}})}) {
    // An empty frame in between, so that one round's red cannot pass for the next one's.
    draw({});
    draw({behind, over(hidden, all), front});
    EXPECT_THAT(screen.pixel(0, 0), LooksLike(kRed));
  }
  // Four failed drawings name the file once.
  EXPECT_THAT(missing, ElementsAre("hidden.png"));
}

TEST_F(GraphicsTest, CuttingAwayWhatCannotBeSeenChangesNoPixel) {
  const auto plate = graphics.loadPicture("plate.png");
  const auto quarters = graphics.loadPicture("quarters.png");

  // The shifts put edges on pixel boundaries and between them. The first plate hangs over the
  // frame's left side, and the last box has its left edge to the right of its right one, which
  // mirrors the picture.
  for (const float shift : {0.f, 0.3f, 0.5f, 7.77f}) {
    const std::vector quads{over(quarters, Rect::of(kWindow)), over(plate, {{-20, 10 + shift}, {60, 90}}),
                            over(quarters, {{5, 5}, {95, 95}}, {255, 255, 255, 90}),
                            turned(plate, {70, 70}, 50, 10 * shift),
                            over(plate, {{90 + shift, shift}, {30, 60}})};
    draw(quads);

    Offscreen uncut(kWindow);
    // Each quad goes straight to the painter as one whole piece, with nothing worked out about
    // what covers it. The painter counts from the top, so the corners are flipped here.
    for (Quad quad : quads) {
      for (Vec2& corner : quad.corners) corner.y = kWindow.height - corner.y;
      const Piece whole{quad, Rect::enclosing(quad.corners)};
      uncut.painter().paint({&whole, 1}, {0, 0, 100, 100});
    }
    const Rect all = Rect::of({768, 1024});
    EXPECT_EQ(support::shareAlike(support::lookAt(screen, all), support::lookAt(uncut, all)), 1) << shift;
  }
}

// The header of a BMP file that claims 16000 by 16000 pixels, and a few of them: read as zeros past its end,
// it would take 768 MB to decode.
std::string vastBitmap() {
  std::string bitmap(119, '\0');
  const auto put = [&](std::size_t at, Uint32 value) {
    // Lowest byte first, as a BMP stores its numbers.
    for (int byte = 0; byte < 4; ++byte) bitmap[at + byte] = static_cast<char>(value >> (8 * byte));
  };
  bitmap.replace(0, 2, "BM");
  // In turn the file's size, where its pixels start, the size of the second header, the width and
  // the height. The last value packs two fields of 16 bits: 1 plane in the lower half and 24 bits
  // a pixel in the upper.
  for (const auto& [at, value] : {std::pair<std::size_t, Uint32>{2, 119},
                                  {10, 54},
                                  {14, 40},
                                  {18, 16000},
                                  {22, 16000},
                                  {26, 1 | 24 << 16}})
    put(at, value);
  return bitmap;
}

TEST_F(GraphicsTest, RefusesAPictureThatIsNotAPngBeforeDecodingItAndSaysWhy) {
  save("photo.png", 2, {kRed, kRed, kRed, kRed},
       [](SDL_Surface* surface, const char* file) { return IMG_SaveJPG(surface, file, 100); });
  assets.write("Bg.png", vastBitmap());
  const Handle<SDL_RWops, SDL_RWclose> bitmap(SDL_RWFromFile((assets / "Bg.png").c_str(), "rb"));
  ASSERT_TRUE(IMG_isBMP(bitmap.get())) << "a decoder of bitmaps would take it";

  for (const char* name : {"photo.png", "Bg.png"}) EXPECT_FALSE(graphics.loadPicture(name));
  EXPECT_THAT(missing, ElementsAre("photo.png", "Bg.png"));
  EXPECT_THAT(log.remarks(), ElementsAre("photo.png: not a PNG, as every picture of the game is",
                                         "Bg.png: not a PNG, as every picture of the game is"));
}

TEST_F(GraphicsTest, NamesEachBadPictureAndFontOnce) {
  const std::string png = support::readFile(assets / "quarters.png");
  assets.write("empty", "");
  assets.write("words", "This is neither a picture nor a font.");
  assets.write("cut", png.substr(0, png.size() / 2));
  // One of ours with a palette, cut short: read as zeros past its end, it fails at once, where libpng would
  // otherwise read the same chunk again and again for good.
  const std::string star = support::readFile(findAssets() / "cover_star.png");
  assets.write("cut star", star.substr(0, star.size() / 2));
  // Bytes 16 to 23 of a PNG are its width and height, so both become 0x7f7f7f7f, over two thousand
  // million.
  assets.write("vast", std::string(png).replace(16, 8, 8, '\x7f'));
  const std::string font = support::readFile(assets / "arial.ttf");
  assets.write("cut.ttf", font.substr(0, 500));
  assets.write("blank.ttf", withoutOutlines(font));
  // The second round fails in the same way but must add no names.
  for (int round = 0; round < 2; ++round) {
    for (const char* name : {"absent", "empty", "words", "cut", "cut star", "vast"})
      EXPECT_FALSE(graphics.loadPicture(name));
    for (const char* name : {"absent.ttf", "cut.ttf"}) EXPECT_FALSE(graphics.renderText("50", {name, 40}));
    // It opens and measures, and its glyphs are blank.
    const auto blank = graphics.renderText("50", {"blank.ttf", 40});
    ASSERT_TRUE(blank);
    draw({over(blank, Rect::of(kWindow))});
  }
  EXPECT_THAT(missing, ElementsAre("absent", "empty", "words", "cut", "cut star", "vast", "absent.ttf",
                                   "cut.ttf", "blank.ttf"));
}

TEST_F(GraphicsTest, RefusesAPictureLargerThanAnyThatTheGameShipsAndSaysWhy) {
  const auto saveRow = [&](const std::string& name, int width) {
    const SurfaceHandle row(SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, Picture::kFormat));
    ASSERT_EQ(IMG_SavePNG(row.get(), (assets / name).c_str()), 0);
  };
  saveRow("longest.png", 4096);
  saveRow("longer.png", 4097);
  // A small picture whose header claims 16000 by 16000 pixels: it would take 2 GB to draw.
  std::string vast = support::readFile(assets / "quarters.png");
  // 0x3e80 is 16000, highest byte first. The length is given because the text starts with zeros,
  // which would otherwise end it at once.
  for (const int field : {16, 20}) vast.replace(field, 4, std::string("\0\0\x3e\x80", 4));
  assets.write("vast.png", vast);

  const auto longest = graphics.loadPicture("longest.png");
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->size(), (Size{4096, 1}));
  for (const char* name : {"longer.png", "vast.png"}) EXPECT_FALSE(graphics.loadPicture(name));
  EXPECT_THAT(missing, ElementsAre("longer.png", "vast.png"));
  EXPECT_THAT(
      log.remarks(),
      ElementsAre("longer.png: 4097 by 1 pixels, more than the 4096 on a side that a picture may have",
                  "vast.png: 16000 by 16000 pixels, more than the 4096 on a side that a picture may have"));
}

TEST_F(GraphicsTest, WritesTextInTheColourAskedFor) {
  EXPECT_FALSE(graphics.renderText("", {"arial.ttf", 80}));
  const auto letter = graphics.renderText("I", {"arial.ttf", 80});
  ASSERT_TRUE(letter);
  draw({over(letter, Rect::around({50, 50}, letter->size()), {0, 255, 0})});
  EXPECT_THAT(screen.pixel(50, 50), LooksLike(kGreen));
  EXPECT_THAT(screen.pixel(41, 50), LooksLike(kBlack));
}

// The tests above look at pixels in memory, and so does whoever judges the art. These tie them to the window.
class WindowTest : public GraphicsTest {
 protected:
  // The display is a member, so it is already running here, and the variables are set before a
  // test opens its window.
  WindowTest() {
    SDL_setenv("DISPLAY", display.name().c_str(), SDL_TRUE);
    SDL_setenv("SDL_VIDEODRIVER", "x11", SDL_TRUE);
  }

  void drawSampler(Screen& target) {
    // Graphics of its own for the target, as pictures belong to the screen that they are drawn on.
    // The pictures are declared after it and so are destroyed before it.
    SdlGraphics drawing(target, assets.path(), log);
    const auto quarters = drawing.loadPicture("quarters.png");
    const auto dot = drawing.loadPicture("dot.png");
    const auto plate = drawing.loadPicture("plate.png");
    EXPECT_TRUE(drawing.prepare(*plate));
    const auto text = drawing.renderText("42%", {"arial.ttf", 30});
    Quad bar = over(quarters, {{10, 5}, {70, 15}}, {255, 255, 255, 150});
    bar.part.max.x = 0.6f;
    const std::vector quads{
        over(quarters, Rect::of(kWindow)),   bar,
        turned(dot, {30, 70}, 50, 20),       over(dot, {{50, 50}, {99, 99}}, {255, 128, 0, 100}),
        turned(quarters, {70, 35}, 25, -30), over(text, {{5, 20}, {55, 45}}, {0, 0, 0}),
        over(plate, {{0, 50}, {40, 100}})};
    drawing.draw(quads, kWindow);
  }

#ifdef __SANITIZE_ADDRESS__
  // Allocations made while this lives are not reported as leaks, so it comes before the display
  // and lasts as long as the test.
  const __lsan::ScopedDisabler graphics_driver_leaks;
#endif
  const support::VirtualDisplay display{800, 600};
};

TEST_F(WindowTest, TheWindowLooksLikeAScreenshotEvenIfItsFormatIsNotToBeHad) {
  // A depth of 99 bits cannot be had, so the window must open with some other format. On a display
  // 600 high it is 600 * 3 / 4 = 450 wide.
  Window window("test", {.red = 8, .green = 8, .blue = 8, .depth = 99});
  ASSERT_EQ(window.size(), (Size{450, 600}));
  screen.resize(window.size());
  drawSampler(screen);
  // What is presented may take a while to reach the display, so each try draws it afresh.
  EXPECT_TRUE(support::eventually([&] {
    SDL_PumpEvents();
    drawSampler(window);
    window.present();
    return display.likeness(screen, Rect::of({768, 1024})) > 0.999;
  }));
}

// Where a window is of another shape than the picture, as a window manager may make it.
TEST_F(WindowTest, AWindowOfAnotherShapeShowsThePictureAtItsOwnShapeInTheMiddleAndBlackBesideIt) {
  Window window("test", {});
  SDL_SetWindowSize(window.sdlWindow(), 600, 400);
  ASSERT_TRUE(support::eventually([&] { return display.windowSize() == Size{600, 400}; }));
  ASSERT_EQ(window.size(), (Size{300, 400}));
  screen.resize(window.size());
  drawSampler(screen);

  // In the window's 768 by 1024 points, the picture is the middle half, 192 to 576.
  const support::Look picture = support::lookAt(screen, Rect::of({768, 1024}));
  // A window of 600 by 400 holds a picture of 300 by 400, which leaves 150 columns on each side.
  const support::Look black(150 * 400, colorOf(kBlack));  // Either side.
  EXPECT_TRUE(support::eventually([&] {
    SDL_PumpEvents();
    window.fitPicture();
    drawSampler(window);
    window.present();
    // The boxes stop a point short of the seams, where a sample could mix picture and black.
    return support::shareAlike(display.look({{192, 0}, {575, 1024}}), picture) > 0.999 &&
           support::shareAlike(display.look({{0, 0}, {191, 1024}}), black) == 1 &&
           support::shareAlike(display.look({{577, 0}, {768, 1024}}), black) == 1;
  }));
}

}  // namespace
}  // namespace platform
