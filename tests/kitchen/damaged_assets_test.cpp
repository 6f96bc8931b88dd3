// A damaged install: no one file, whatever has happened to it, keeps a recipe from being played to the end.

#include <random>
#include <set>
#include <span>

#include "kitchen/kitchen_fixture.h"
#include "support/scratch_folder.h"

namespace {

using testing::UnorderedElementsAreArray;
using walkthrough::Player;

using Damage = std::string (*)(const std::string& whole);

std::string noise(std::size_t length) {
  std::minstd_rand bits(static_cast<unsigned>(length));
  std::string bytes(length, '\0');
  for (char& byte : bytes) byte = static_cast<char>(bits());
  return bytes;
}

// A file that reads well as far as the end of its header.
std::string headerOverNoise(const std::string& whole, std::size_t header) {
  return whole.substr(0, header) + noise(whole.size() - header);
}

// The signature and the chunk that gives the size.
constexpr std::size_t kPngHeader = 33;

struct DamagedFile {
  const char* name;
  Damage damage;              // Null: it is not there at all.
  std::set<int> met_in = {};  // The recipes that load it, if not all.
};

// Each kind of damage at least once, on what the stages lean on: the background, which a tap anywhere must
// not need, a tool that is dragged, a vessel that is tapped, the fridge that is tapped while it is hidden
// and that places its doors, a page of a book, the sound of every tap, the sparkles of every step, and the
// font of the loading screen.
const DamagedFile kDamagedFiles[] = {
    {"Bg.png", nullptr},
    {"Fridge.png", [](const std::string& whole) { return noise(whole.size()); }, {3, 4}},
    {"Knife_Button.png", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
    {"Pot_Back_Part.png",
     [](const std::string& whole) { return headerOverNoise(whole, kPngHeader); },
     {4, 5, 6}},
    {"chocoStep_09.png", [](const std::string&) { return std::string(); }, {3}},
    {"button_touch.mp3", [](const std::string& whole) { return noise(whole.size()); }},
    {"All_tool_final_pa.plist",
     [](const std::string& whole) { return headerOverNoise(whole, whole.find("<dict>") + 6); }},
    {"arial.ttf", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
};

// The game's own assets, linked, apart from the damaged ones.
class DamagedInstall {
 public:
  explicit DamagedInstall(std::span<const DamagedFile> damaged = kDamagedFiles) {
    for (const auto& entry : std::filesystem::directory_iterator(platform::findAssets()))
      create_symlink(entry.path(), folder_ / entry.path().filename().string());
    for (const DamagedFile& file : damaged) {
      const std::string whole = support::readFile(folder_ / file.name);
      remove(folder_ / file.name);
      if (file.damage != nullptr) folder_.write(file.name, file.damage(whole));
    }
  }

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  support::ScratchFolder folder_;
};

std::vector<std::string> damagedNamesMetIn(int recipe) {
  std::vector<std::string> names;
  for (const DamagedFile& file : kDamagedFiles) {
    if (file.met_in.empty() || file.met_in.contains(recipe)) names.emplace_back(file.name);
  }
  return names;
}

class DamagedAssets : public testing::TestWithParam<walkthrough::Walkthrough> {
 protected:
  const walkthrough::Walkthrough& recipe = GetParam();
  DamagedInstall install;
  playtest::Driver game{{.assets = install.path()}};
  Player player{game, recipe};
};

TEST_P(DamagedAssets, LeaveEveryRecipePlayableFromTheCardToTheNextRecipe) {
  game.open(recipe.recipe);
  ASSERT_TRUE(player.finish()) << "stuck at step " << player.step();

  // The book opens at its last page, which is the damaged one in the milkshake's, and is paged back.
  ASSERT_TRUE(player.tap("notes_Panel_Button"));
  for (int page = recipe.pages; page >= 1; --page) {
    game.wait(1);
    game.draw();
    EXPECT_TRUE(game.find("notes_" + std::to_string(page) + ".png")) << "page " << page << " is not shown";
    if (page > 1) {
      ASSERT_TRUE(player.tap("notes_Previous_Button")) << "on page " << page;
    }
  }
  ASSERT_TRUE(player.tap("notes_Close_Butoon"));
  game.frame();
  EXPECT_EQ(game.sceneName(), recipe.kitchen);

  ASSERT_TRUE(player.tap("Next_Button"));
  game.wait(3);
  game.draw();  // The percentage.
  game.wait(4.2);
  EXPECT_EQ(game.sceneName(), walkthrough::ofRecipe(recipe.recipe % 6 + 1).kitchen);
  EXPECT_THAT(game.names("missing"), UnorderedElementsAreArray(damagedNamesMetIn(recipe.recipe)));
}

INSTANTIATE_TEST_SUITE_P(Recipes, DamagedAssets, testing::ValuesIn(walkthrough::all()),
                         testing::PrintToStringParamName());

// A background that loads, but is not the size of the window, must not shrink where a tap anywhere is heard.
TEST(DamagedBackground, LeavesATapAnywhereToTheWholeWindow) {
  const DamagedFile small_background[] = {
      {"Bg.png",
       [](const std::string&) { return support::readFile(platform::findAssets() / "cover_star.png"); }}};
  const DamagedInstall install(small_background);
  playtest::Driver game{{.assets = install.path()}};
  Player player{game, walkthrough::ofRecipe(2)};
  game.open(2);
  constexpr int kLidOn = 28;  // The blender's lid goes on at a tap anywhere.
  ASSERT_TRUE(player.playUntil(kLidOn));
  player.wait(Player::kLookingTime);
  game.tap({40, 600});  // Far from the background's 48 pixels in the middle, and from the blender.
  player.wait(1);
  EXPECT_GT(player.step(), kLidOn);
}

}  // namespace
