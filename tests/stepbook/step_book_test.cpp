/*
 * Tests the step books, which show one recipe step per page above a strip of five numbered badges,
 * with buttons to turn and close. The same checks run over a table of books, or over the shortest
 * one where timing matters. A book opens at the page in `popup_step_count`, so that global is set
 * before the scene is made. `expectPage` holds the rules for a page at rest, and the other tests
 * look at what happens during a turn or on closing.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/actions.h"
#include "shell/globals.h"
#include "shell/main_screen.h"
#include "shell/watching.h"
#include "stepbook/books.h"

namespace {

using namespace testing;
using namespace watching;
using playtest::Driver;

// What differs between the books: `name` is also the scene's name, and `prefix` with the page
// number makes the name of the page's picture.
struct Book {
  const char* name;
  std::unique_ptr<engine::Scene> (*createScene)();
  int pages;
  const char* prefix;
};

constexpr Book kBooks[] = {
    {"check_list", stepbook::check_list::createScene, 12, "Step_"},
    {"bananaScheck_list", stepbook::bananaScheck_list::createScene, 13, "bannan_Step_"},
    {"ChocolateCheckList", stepbook::ChocolateCheckList::createScene, 9, "chocoStep_"},
    {"BAnanaICecream_checkList", stepbook::BAnanaICecream_checkList::createScene, 18, "BIStep_"},
    {"BukoSald_checkList", stepbook::BukoSald_checkList::createScene, 21, "BukoStep_"},
    {"MangoScheck_list", stepbook::MangoScheck_list::createScene, 20, "MangoStep_"},
};
// With 9 pages its strip can start only at badges 1 to 5, so a few turns reach both ends.
constexpr const Book& kShortBook = kBooks[2];

constexpr const char* kPrevious = "notes_Previous_Button.png";
constexpr const char* kNext = "notes_Next_Button.png";
constexpr const char* kClose = "notes_Close_Butoon.png";
constexpr double kTurnTime = 0.3;

void openAt(Driver& game, const Book& book, int page) {
  // Has to come first, as the book takes its opening page from here.
  shell::popup_step_count = page;
  game.open(book.createScene());
}

bool showsPicture(const Driver& game, const Book& book, int page) {
  return game.find(engine::actions::numbered(book.prefix, page)).has_value();
}

// The badges that show, as "3@384" for the highlighted third and "N4@448" for the plain fourth.
std::vector<std::string> strip(const Driver& game) {
  std::vector<std::string> badges;
  for (const auto& shown : game.sprites()) {
    // Leaves out the page and the buttons, whose names also start with "notes_" but go on with a
    // word.
    if (!Value(shown.picture, MatchesRegex("notes_N?[0-9]+\\.png"))) continue;
    // Cuts off the ending, then what comes before the number: "notes_N4.png" becomes "N4".
    const std::string name =
        shown.picture.substr(0, shown.picture.find('.')).substr(shown.picture.find('_') + 1);
    badges.push_back(name + "@" + std::to_string(std::lround(shown.box.centre().x)));
  }
  return badges;
}

void expectPage(const Driver& game, const Book& book, int page) {
  SCOPED_TRACE("page " + std::to_string(page));
  std::vector<std::string> badges;
  // The page sits in the middle of five badges unless an end of the book is near. With 9 pages,
  // page 4 shows 2 to 6, page 1 shows 1 to 5 and page 9 shows 5 to 9. The middles lie 64 apart,
  // from 256 to 512.
  for (int number = std::clamp(page - 2, 1, book.pages - 4), x = 256; x <= 512; ++number, x += 64) {
    std::ostringstream badge;
    badge << (number == page ? "" : "N") << number << '@' << x;
    badges.push_back(badge.str());
  }
  EXPECT_EQ(strip(game), badges);
  EXPECT_TRUE(showsPicture(game, book, page));
  // A button with nowhere to lead stays in the scene and is only made invisible, so it can still
  // be found and tapped.
  EXPECT_EQ(game.find(kPrevious).value().opacity, page == 1 ? 0 : 255);
  EXPECT_EQ(game.find(kNext).value().opacity, page == book.pages ? 0 : 255);
}

TEST(StepBook, OpensAtEveryPage) {
  Driver game;
  for (const Book& book : kBooks) {
    SCOPED_TRACE(book.name);
    for (int page = 1; page <= book.pages; ++page) {
      openAt(game, book, page);
      expectPage(game, book, page);
    }
    EXPECT_EQ(game.sceneName(), book.name);
  }
}

TEST(StepBook, TurnsToBothEndsAndNoFurtherUnderADrummingFinger) {
  Driver game;
  const auto drumOn = [&](const char* button) {
    // Rounded, as 0.3 has no exact binary form and a plain cast could lose a frame. Of these taps,
    // one on each frame, just one may turn the page.
    for (long frame = 0; frame < std::lround(kTurnTime * Driver::kFramesPerSecond); ++frame) {
      tapOn(game, button);
      game.frame();
    }
  };
  for (const Book& book : kBooks) {
    SCOPED_TRACE(book.name);
    openAt(game, book, 6);
    game.clearEvents();
    // Goes one past the last page, where a tap must change nothing; the way back likewise goes on
    // to 0.
    for (int page = 7; page <= book.pages + 1; ++page) {
      drumOn(kNext);
      expectPage(game, book, std::min(page, book.pages));
    }
    for (int page = book.pages - 1; page >= 0; --page) {
      drumOn(kPrevious);
      expectPage(game, book, std::max(page, 1));
    }
    for (int page = 2; page <= 6; ++page) {
      drumOn(kNext);
      expectPage(game, book, page);
    }
    // One sound for each real turn and none at the ends: pages - 6 forward, pages - 1 back and 5
    // forward again. For 9 pages that is 3 + 8 + 5 = 16.
    EXPECT_THAT(game.names("sound"), SizeIs(2 * (book.pages - 1)));
  }
}

TEST(StepBook, ShowsTheNewPageAtOnceOrAsTheSlideEnds) {
  struct Case {
    int from;
    int to;
    bool at_once;
  };
  Driver game;
  // The picture changes at once where the strip stays put, as from 2 to 3, and waits where it
  // slides, as from 3 to 4, when its first badge goes from 1 to 2. Leaving the last page is the
  // exception: 9 to 8 waits although the strip starts at 5 for both.
  for (const auto& [from, to, at_once] : std::initializer_list<Case>{{2, 3, true},
                                                                     {3, 4, false},
                                                                     {6, 7, false},
                                                                     {7, 8, true},
                                                                     {9, 8, false},
                                                                     {4, 3, false},
                                                                     {3, 2, true}}) {
    SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
    openAt(game, kShortBook, from);
    tapOn(game, to > from ? kNext : kPrevious);
    EXPECT_EQ(showsPicture(game, kShortBook, to), at_once);
    game.wait(0.15);
    EXPECT_EQ(showsPicture(game, kShortBook, to), at_once);
    // Now 0.2 s after the tap, when a picture that waited must be there too.
    game.wait(0.05);
    expectPage(game, kShortBook, to);
  }
}

TEST(StepBook, ATurnSlidesTheStripAndLocksTheOtherButtonToo) {
  Driver game;
  openAt(game, kShortBook, 4);
  tapOn(game, kNext);
  game.wait(0.1);
  // Half way, each badge has moved 32 of its 64 units to the left. Badge 2 has gone, badge 7 is
  // still to come, and none is highlighted.
  EXPECT_THAT(strip(game), ElementsAre("N3@288", "N4@352", "N5@416", "N6@480"));
  tapOn(game, kPrevious);
  game.wait(1);
  expectPage(game, kShortBook, 5);
}

TEST(StepBook, ClosesOnceEvenInMidTurnAndGivesBackSoundAndIcon) {
  Driver game({.banner = "90", .icon = "YES"});
  game.open(shell::Main_Screen::createScene());
  // Keeps the call that placed the icon, to compare with the one made after closing.
  const std::string icon_in_place = adCalls(game).back();
  engine::loopSound("mix.mp3");
  engine::audio().pauseEffects();
  game.clearEvents();

  shell::popup_step_count = 4;
  // Pushed on top, so that Main_Screen is still there to come back to.
  engine::scenes().push(kShortBook.createScene());
  game.frame();
  EXPECT_EQ(shell::popup_close, 1);
  // The back key, a turn and two taps on close follow without a frame between them, and must lead
  // to a single return.
  game.back();
  tapOn(game, kNext);
  tapOn(game, kClose);
  tapOn(game, kClose);
  game.wait(1);

  EXPECT_THAT(game.names("scene"), ElementsAre(kShortBook.name, "Main_Screen"));
  EXPECT_EQ(shell::popup_close, 0);
  EXPECT_THAT(game.audio().playingLoops(), ElementsAre("mix.mp3"));
  // The icon shrinks to nothing while the book is open, then goes back to its old place.
  EXPECT_THAT(adCalls(game), ElementsAre("showIconAd 0 1024 0 0", icon_in_place));
}

}  // namespace
