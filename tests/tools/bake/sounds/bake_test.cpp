/*
 * Bakes recipe texts into MP3 files in a scratch folder and checks which sounds are made anew,
 * which are removed and how mistakes are reported. `bake()` rewrites the single recipe file and
 * runs the baker over folders that last for the whole test, so each call builds on the output and
 * records of the one before.
 */
#include "bake/sounds/bake.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace bake::sounds {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kPop = "effect \"pop.mp3\"\n  tone pitch=300>600 length=0.1\n";
const std::string kRain = "effect \"rain.mp3\" loop=0.5\n  noise pitch=C6 length=0.02 times=20 scatter=0.5\n";

class SoundBakerTest : public testing::Test {
 protected:
  SoundBakerTest() { fs::create_directories(folders_.sources); }
  ~SoundBakerTest() override { fs::remove_all(root_); }

  // Replaces all recipes, so a sound left out of the text is one that is no longer wanted. Returns
  // how many sounds were made.
  int bake(const std::string& recipes) {
    std::ofstream(folders_.sources / "kitchen.sounds") << recipes;
    return bakeAll(folders_);
  }

  std::string baked(const std::string& name) const {
    std::ifstream file(folders_.output / name, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
  }

  // The process id keeps test programs that run at the same time out of each other's folders.
  // `folders_` is built from this member, so it has to be declared after it.
  const fs::path root_ = fs::path(testing::TempDir()) / ("sound-baker-" + std::to_string(getpid()));
  const Folders folders_ = {.sources = root_ / "sources", .output = root_ / "output", .work = root_ / "work"};
};

// A comment and a new order change no sound, so nothing is made; the added filter belongs to the
// pop alone, so one is. The rain uses scatter, yet when made again after its file is deleted it
// must match byte for byte. Leaving the pop out of the recipes removes its file.
TEST_F(SoundBakerTest, BakesOnlyWhatHasChangedAndTheSameEveryTime) {
  EXPECT_EQ(bake(kPop + kRain), 2);
  const std::string rain = baked("rain.mp3");
  EXPECT_EQ(bake("// A comment\n" + kRain + kPop), 0);
  EXPECT_EQ(bake(kRain + kPop + "  filter reverb\n"), 1);

  fs::remove(folders_.output / "rain.mp3");
  EXPECT_EQ(bake(kRain), 1);
  EXPECT_EQ(baked("rain.mp3"), rain);
  EXPECT_FALSE(fs::exists(folders_.output / "pop.mp3"));
}

TEST_F(SoundBakerTest, ARecordingReplacesASoundAndIsFollowedWhenItChanges) {
  // Needs `sox` on the path; gives its exit status, 0 for success. The same file is overwritten
  // each time.
  const auto record = [&](const std::string& hertz) {
    const std::string take = (folders_.sources / "take.wav").string();
    return std::system(("sox -n -r 22050 -c 2 '" + take + "' synth 0.2 sine " + hertz).c_str());
  };
  const std::string recipe = "effect \"pop.mp3\"\n  recording \"take.wav\"\n";
  ASSERT_EQ(record("300"), 0);
  bake(recipe);
  const std::string first = baked("pop.mp3");
  ASSERT_EQ(record("500"), 0);
  // The recipe text is the same as before, so only the content of the recording can have caused a
  // new sound.
  bake(recipe);
  EXPECT_NE(baked("pop.mp3"), first);
}

TEST_F(SoundBakerTest, AMistakeIsReportedWithItsFileAndLine) {
  const std::pair<std::string, std::string> mistakes[] = {
      {kPop, "'pop.mp3' is already made at"},
      {"effect \"../out.mp3\"", "'../out.mp3' is not the name"},
      {"effect \"empty.mp3\"", "this sound is silent"},
      {"  hum pitch=100", "there is no layer called 'hum'"},
      {"  tone length=1", "'tone' needs the setting 'pitch'"},
      {"  tone pitch=C4 length=1 gian=-3", "'tone' has no use for the setting 'gian'"},
      {"  tone pitch=H4 length=1", "'H4' is not a number"},
      {"  noise pitch=900 length=-1", "'length' cannot be negative"},
      {"  play on=Kazoo step=1 C4", "there is no instrument called 'Kazoo'"},
      {"  play on=Harp step=1\n  | C4 - |\n  | E4 |", "bar 2 is not as long"},
      {"  recording \"absent.wav\"", "sox failed"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { bake(kPop + mistake.first); },
                ThrowsMessage<std::exception>(HasSubstr("kitchen.sounds:3: " + mistake.second)));
  }
}

}  // namespace
}  // namespace bake::sounds
