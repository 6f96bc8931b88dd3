/*
 * Bakes small SVG sheets from a scratch folder and checks the PNG files, counts and errors that
 * come back. Tests write sheets with `sheet()`, run the baker with `bake()`, then read the result
 * either from the written file with `baked()` or straight from the renderer with `rendered()`.
 * Comparing those two separates what drawing does from what writing a PNG does. The folder is the
 * only state between calls, so a test makes a change by rewriting or removing files and baking
 * again.
 */
#include "bake/pictures/bake.h"

#include <gmock/gmock.h>
#include <png.h>

#include <cstdlib>
#include <fstream>

#include "bake/pictures/compose.h"
#include "bake/pictures/contact_sheet.h"
#include "bake/pictures/render.h"

namespace bake::pictures {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class PictureBaker : public testing::Test {
 protected:
  PictureBaker() {
    // `mkdtemp` overwrites the six X's in place, so the pattern has to be a mutable string and not
    // a literal.
    std::string pattern = fs::temp_directory_path() / "pictures-XXXXXX";
    folder_ = mkdtemp(pattern.data());
    std::ofstream(folder_ / "style.css") << "text { font-family: Andika }";
  }
  ~PictureBaker() override { fs::remove_all(folder_); }

  void sheet(const std::string& file, const std::string& content) {
    std::ofstream(folder_ / file) << "<svg xmlns='http://www.w3.org/2000/svg'>" << content << "</svg>";
  }
  // Reads the folder afresh on each call, so edits since the last bake are seen. Returns how many
  // pictures were drawn, not how many exist.
  size_t bake() { return bakeAll(Sources(folder_), out()).drawn; }
  fs::path out() const { return folder_ / "out"; }

  // Asking for RGBA makes libpng expand a palette file too, so both kinds of file compare pixel by
  // pixel. A row stride of 0 means rows without gaps, and finishing the read also frees what
  // `opened()` began.
  std::vector<Pixel> baked(const std::string& name) const {
    png_image png = opened(name);
    png.format = PNG_FORMAT_RGBA;
    std::vector<Pixel> pixels(png.width * png.height);
    png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
    return pixels;
  }

  // Right after the header is read, the format still describes the file itself, palette flag
  // included. No pixels are read here, so the read has to be freed by hand; that leaves the format
  // field readable.
  bool inPalette(const std::string& name) const {
    png_image png = opened(name);
    png_image_free(&png);
    return png.format & PNG_FORMAT_FLAG_COLORMAP;
  }

  // Reads the header only. The caller must either finish the read or free it. A file that can't be
  // opened fails the test but does not stop it.
  png_image opened(const std::string& name) const {
    png_image png{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_file(&png, (out() / name).c_str())) << png.message;
    return png;
  }

  // As drawn, before it is written.
  Image rendered(const std::string& name) const {
    // The picture is a reference into `sources`, which therefore has to live until the rendering
    // is done. The name must be on one of the sheets, as the lookup is dereferenced unchecked.
    const Sources sources(folder_);
    const Source& picture = *sources.findPicture(name);
    return render(composePicture(picture, sources), picture);
  }

  // The box around what is drawn, as x, y, width and height in the picture's own pixels, counted
  // from its top left.
  Box ink(const std::string& name) const { return rendered(name).ink(); }

  fs::path folder_;
};

// The origin is the middle of the picture, so a width of 4 runs from -2 to 2 and the path covers
// just the first pixel. Opacity .4 gives alpha 0.4 x 255 = 102, while red stays 255 because it is
// not multiplied by alpha.
TEST_F(PictureBaker, WritesStraightAlphaPngUnderAnyName) {
  sheet("a.svg",
        "<picture name='1:2 (cup)' size='4 1'><path d='M-2-1h1v2h-1z' fill='red' opacity='.4'/></picture>");
  bake();
  EXPECT_THAT(baked("1:2 (cup)"), ElementsAre(Pixel{255, 0, 0, 102}, Pixel{}, Pixel{}, Pixel{}));
}

// A few flat colours fit a palette without loss; noise does not, so it is kept in full colour and
// reported by name. Either way the file must give back the very pixels that were drawn.
TEST_F(PictureBaker, WritesAPaletteUnlessThatWouldSpoilThePicture) {
  sheet("a.svg", R"(
    <defs><filter id='noise'><feTurbulence baseFrequency='.7' numOctaves='4'/></filter></defs>
    <picture name='flat' size='40 30'>
      <circle r='12' fill='red'/><rect width='20' height='15' fill='blue' opacity='.5'/>
    </picture>
    <picture name='noise' size='40 30'><rect x='-20' y='-15' width='40' height='30' filter='url(#noise)'/></picture>)");
  EXPECT_THAT(bakeAll(Sources(folder_), out()).in_full_colour, ElementsAre("noise"));
  EXPECT_TRUE(inPalette("flat"));
  EXPECT_EQ(baked("flat"), rendered("flat").pixels()) << "its few colours are kept exactly";
  EXPECT_FALSE(inPalette("noise"));
  EXPECT_EQ(baked("noise"), rendered("noise").pixels());
}

TEST_F(PictureBaker, LeavesTheClearGroundOfAPaletteWhollyClear) {
  // A soft, many-coloured drawing on a wide clear ground: were the ground to share a palette entry with the
  // faintest of its edge, the whole box would darken whatever lies behind it.
  sheet("a.svg", R"(
    <defs>
      <radialGradient id='sun'><stop offset='0' stop-color='#ffe083'/><stop offset='.5' stop-color='#ff8a1f'/>
        <stop offset='1' stop-color='#7a3cff'/></radialGradient>
      <filter id='soft'><feGaussianBlur stdDeviation='12'/></filter>
    </defs>
    <picture name='soft' size='420 360'>
      <ellipse rx='150' ry='110' fill='url(#sun)' filter='url(#soft)'/>
      <ellipse rx='90' ry='60' fill='#51cf66' opacity='.5' filter='url(#soft)'/>
    </picture>)");
  bake();
  ASSERT_TRUE(inPalette("soft"));
  const std::vector<Pixel> drawn = rendered("soft").pixels();
  const std::vector<Pixel> written = baked("soft");
  size_t tinted = 0;
  // Counts pixels that were drawn fully clear but came back with some alpha.
  for (size_t at = 0; at < drawn.size(); ++at) tinted += drawn[at].alpha == 0 && written[at].alpha != 0;
  EXPECT_EQ(tinted, 0U);
}

// `at` is the picture's middle in the 768 x 1024 window with y counted upwards, so 1000 lies 1024
// - 1000 = 24 below the top. At scale 2 the 10 x 8 rectangle shrinks to 5 x 4, starting at the
// middle (20, 10) of the layer. Showing the layer restores 10 x 8 at (100, 24); the overriding
// `at` and scale 1 leave it 5 x 4 at (300, 1000).
TEST_F(PictureBaker, CutsOutWhatTheGameShowsAndShowPutsItBack) {
  sheet("a.svg", R"(
    <picture name='layer' size='40 20' at='100 1000' scale='2'><rect x='100' y='24' width='10' height='8'/></picture>
    <picture name='window' size='768 1024' at='384 512'><show picture='layer'/></picture>
    <picture name='moved' size='768 1024' at='384 512'><show picture='layer' at='300 24' scale='1'/></picture>)");
  EXPECT_THAT(ink("layer"), FieldsAre(20, 10, 5, 4));
  EXPECT_THAT(ink("window"), FieldsAre(100, 24, 10, 8));
  EXPECT_THAT(ink("moved"), FieldsAre(300, 1000, 5, 4));
}

// Three dots, each one pixel wide, fill the 3 x 1 row from left to right: the first takes the
// default red, the second the blue that the picture passes in place of green, the third comes in
// through the slot. `{#}` has to differ for each use of the template, or the three ids would clash
// within one picture. The picture has no size of its own and takes the template's.
TEST_F(PictureBaker, TemplatesNestAndTakeParametersDefaultsAndSlots) {
  sheet("templates.svg", R"(
    <template id='dot' paint='red'>
      <defs><path id='dot-{#}' d='M0-1h1v2h-1z' fill='{paint}'/></defs><use href='#dot-{#}'/>
    </template>
    <template id='row' size='3 1' second='green'>
      <apply template='dot' transform='translate(-1.5)'/>
      <apply template='dot' transform='translate(-.5)' paint='{second}'/>
      <g transform='translate(.5)'><slot/></g>
    </template>)");
  sheet("a.svg", R"(
    <picture name='row' template='row' second='blue'><apply template='dot' paint='currentColor' color='red'/></picture>)");
  bake();
  EXPECT_THAT(baked("row"), ElementsAre(kRed, kBlue, kRed));
}

// The text is centred on x = 50, which is pixel 200 + 50 = 250, so a line squeezed to 100 runs
// from about 200 to 300. "Hi" is as wide under a limit of 100 as under 999, so it was not
// stretched. Empty words count as given: they draw nothing and do not fall back to the default.
TEST_F(PictureBaker, ShrinksOnlyTextThatIsTooWide) {
  sheet("a.svg", R"(
    <template id='label' size='400 100' words='Default' limit='100'>
      <g font-size='40'><text x='50' text-anchor='middle' max-width='{limit}'>{words}</text></g>
    </template>
    <picture name='long' template='label' words='Much too long a line'/>
    <picture name='short' template='label' words='Hi'/>
    <picture name='free' template='label' words='Hi' limit='999'/>
    <picture name='blank' template='label' words=''/>)");
  EXPECT_NEAR(ink("long").x, 200, 3);
  EXPECT_NEAR(ink("long").width, 100, 3);
  EXPECT_EQ(ink("short").width, ink("free").width);
  EXPECT_EQ(ink("blank").width, 0);
}

// Only the clipped 20 x 10 part counts, not the circle of radius 300. The largest scale that fits
// 80 x 80 is 4, giving 80 x 40, centred on (100 + 10, 100), hence a left edge at 70 and a top edge
// at 80.
TEST_F(PictureBaker, FitsTheVisibleInkOfAGroupIntoItsRoom) {
  sheet("a.svg", R"(
    <defs><clipPath id='part'><rect x='30' y='10' width='20' height='10'/></clipPath></defs>
    <picture name='icon' size='200 200'>
      <g fit='80 80' transform='translate(10 0)'><circle r='300' clip-path='url(#part)'/></g>
    </picture>)");
  EXPECT_THAT(ink("icon"), FieldsAre(70, 80, 80, 40));
}

// The picture reaches the colour through two references, the ball and then its gradient, both in
// another sheet. A change there must redraw it and leave the unrelated picture alone.
TEST_F(PictureBaker, RedrawsOnlyWhatAChangeReachesAndRemovesWhatIsGone) {
  const auto library = [&](const std::string& colour) {
    sheet("library.svg", "<defs><linearGradient id='paint'><stop stop-color='" + colour +
                             "'/></linearGradient><circle id='ball' r='9' fill='url(#paint)'/></defs>");
  };
  library("red");
  sheet("a.svg", "<picture name='user' size='1 1'><use href='#ball'/></picture>");
  sheet("b.svg", "<picture name='other one' size='1 1'/>");
  EXPECT_EQ(bake(), 2);
  EXPECT_EQ(bake(), 0);

  library("blue");
  EXPECT_EQ(bake(), 1);
  EXPECT_THAT(baked("user"), ElementsAre(kBlue));

  // With the sources of "user" unchanged, its missing output alone is reason to draw it again. The
  // output of the removed sheet goes, but a file that is not a picture stays.
  fs::remove(out() / "user");
  fs::remove(folder_ / "b.svg");
  std::ofstream(out() / "sound.mp3") << "not a picture";
  EXPECT_EQ(bake(), 1);
  EXPECT_FALSE(fs::exists(out() / "other one"));
  EXPECT_TRUE(fs::exists(out() / "sound.mp3"));
}

// The sound sheet supplies the id, the template and the picture name that some of the faulty ones
// clash with or refer to.
TEST_F(PictureBaker, AFaultNamesItsFileEveryTime) {
  sheet("a.svg", "<defs><g id='ball'/></defs><template id='t' level='1'/><picture name='taken' size='1 1'/>");
  const std::pair<std::string, std::string> faults[] = {
      {"\n<picture name='p'>", "line 2"},
      {"<circle/>", "<circle>"},
      {"<defs><g/></defs>", "no id"},
      {"<defs><g id='ball'/></defs>", "ball is given twice"},
      {"<defs><use id='unused' href='#nowhere'/></defs>", "unknown id #nowhere"},
      {"<picture name='taken' size='1 1'/>", "taken is given twice"},
      {"<picture name='../p' size='1 1'/>", "file name"},
      {"<picture name='p'/>", "no size"},
      {"<picture name='p' size='1 1' at='7'/>", "two numbers"},
      {"<picture name='p' size='1 1'><g id='x'/><g id='x'/></picture>", "x is given twice"},
      {"<picture name='p' size='1 1'><g fill='red' fill='blue'/></picture>", "XML"},
      {"<picture name='p' size='1 1' template='absent'/>", "unknown template absent"},
      {"<picture name='p' size='1 1' template='t' levle='2'/>", "no parameter levle"},
      {"<template id='u'>{typo}</template><picture name='p' size='1 1' template='u'/>", "parameter {typo}"},
      {"<picture name='p' size='1 1'><show picture='p'/></picture>", "contains itself"},
  };
  for (const auto& [content, problem] : faults) {
    sheet("faulty.svg", content);
    // The second attempt makes sure that a failed bake leaves nothing behind that would let the
    // same fault pass as already done.
    for (int attempt : {1, 2}) {
      EXPECT_THAT([&] { bake(); },
                  ThrowsMessage<SourceError>(AllOf(HasSubstr("faulty.svg"), HasSubstr(problem))))
          << content << ", attempt " << attempt;
    }
  }
  EXPECT_THROW(requireFont("No Such Font"), SourceError);
}

// The first call asks for a sheet with only a definition on it and gets one page, although the
// folder also holds eight pictures. The second asks for the whole folder, whose pictures overflow
// the first page; the next page's number goes before the extension.
TEST_F(PictureBaker, AContactSheetHoldsOnlyTheSheetsAskedForAndRunsOnToMorePages) {
  std::string many;
  for (char name : std::string("abcdefgh"))
    many += std::string("<picture size='400 400' name='") + name + "'/>";
  sheet("many.svg", many);
  sheet("one.svg", "<defs><circle id='ball' r='9'/></defs>");
  const Sources sources(folder_);
  const fs::path first = folder_ / "sheet.png";
  EXPECT_THAT(writeContactSheets(sources, {folder_ / "one.svg"}, first), ElementsAre(first));
  EXPECT_THAT(writeContactSheets(sources, {folder_}, first), ElementsAre(first, folder_ / "sheet-2.png"));
}

}  // namespace
}  // namespace bake::pictures
