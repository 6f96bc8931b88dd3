/*
 * Feeds command scripts to the playtest interpreter and checks the tab-separated report, the exit
 * status and the error text. `play()` runs a whole script in this process; one test talks to the
 * real program through pipes to check that it answers in time. The last tests go below the
 * commands, to the driver and the recording audio, and check what they name as missing.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <random>

#include "platform/sdl/audio.h"
#include "playtest/interpreter.h"
#include "playtest/recording_audio.h"
#include "playtest/recording_log.h"
#include "support/desktop_game.h"
#include "support/eventually.h"

namespace playtest {
namespace {

using testing::AllOf, testing::ContainsRegex, testing::EndsWith, testing::HasSubstr, testing::Not;

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

// Each call starts from a new interpreter run, so settings and game state do not carry over from
// one script to the next.
Outcome play(const std::string& commands) {
  std::istringstream input(commands);
  std::ostringstream output;
  std::ostringstream errors;
  const int status = interpret(input, output, errors);
  return {status, output.str(), errors.str()};
}

// Waits 10 seconds, touches the play button and waits 2 more, so what follows is reported at
// 12.000.
constexpr const char* kToMainMenu = "wait 10\ndown 367 118\nup\nwait 2\n";

// The sound comes with the touch at 10.000, the new scene one sixtieth of a second later: 10 +
// 1/60 rounds to 10.017. The script also has an empty line in it, which must be passed over.
TEST(Playtest, ReportsWhatHappensWithItsTime) {
  const Outcome outcome = play(kToMainMenu + std::string("\nsprites\n"));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(
      outcome.output,
      AllOf(HasSubstr("0.000\tscene\tLoding_Screen_quarvelGames\n"),
            HasSubstr("0.000\tjava\tbannerAdTop\t\n"), HasSubstr("10.000\tsound\tbutton_sound.mp3\tonce\n"),
            HasSubstr("10.017\tscene\tMain_Screen\n"),
            HasSubstr("12.000\tsprite\tmainMain_Screen_Bg.png\t384.00\t512.00\t768.00\t1024.00\t255\n"),
            EndsWith("12.000\tstate\tMain_Screen\t-\t0\n")));
}

// Settings alone print nothing, so they have not set the game going. Extra spaces and a value in
// capitals are accepted.
TEST(Playtest, SettingsStartNothingAndHoldFromThenOn) {
  const std::string settings = "device 600 800\nseed 7\nbanner  200\nicon YES\n";
  EXPECT_EQ(play(settings).output, "");

  // A 600 pixel wide device shows 768 units, so a 200 pixel banner takes 200 x 768 / 600 = 256 of
  // them. That leaves 1024 - 256 = 768 units of height, with the middle at 384.
  const char* const fitted = "Bg.png\t384.00\t384.00\t768.00\t768.00";
  EXPECT_THAT(play(settings + kToMainMenu + "sprites").output,
              AllOf(HasSubstr(fitted), ContainsRegex("\tjava\t[A-Za-z]+\t[0-9]+( [0-9]+)+\n")));
  // A banner set while the game is running must lead to the same fit as one set beforehand.
  EXPECT_THAT(play(kToMainMenu + std::string("banner 256\nwait 1\nsprites")).output, HasSubstr(fitted));
}

// `back` on the first screen ends the game, so the touch that would otherwise reach the main
// screen does nothing.
TEST(Playtest, NothingHappensOnceTheGameHasEnded) {
  EXPECT_THAT(play("wait 10\nback\n" + std::string(kToMainMenu)).output, Not(HasSubstr("Main_Screen")));
}

// Leaves kitchen 5 under the prompt that `back` brings up, or under its open book, and then opens
// kitchen 6. The touch on the notes must open the book of the new kitchen, so neither cover may
// still be catching touches.
TEST(Playtest, AKitchenOpenedOverThePromptOrTheBookIsFullyAlive) {
  const std::string notes = "down 704 51\nup\nwait 1\n";
  for (const std::string& cover : {std::string("back\n"), notes}) {
    EXPECT_THAT(play("open 5\n" + cover + "open 6\nwait 1\n" + notes).output,
                ContainsRegex("Mango_Dessert\n.*pop_up_open.*MangoScheck_list"));
  }
}

TEST(Playtest, AShotIsOfTheDevicesSize) {
  const support::ScratchFolder folder;
  // The space in the name checks that `shot` takes the rest of its line as one path.
  const std::string file = folder / "a shot.png";
  EXPECT_EQ(play("device 300 200\nshot " + file).status, 0);
  const platform::SurfaceHandle shot(IMG_Load(file.c_str()));
  ASSERT_TRUE(shot);
  EXPECT_EQ(std::pair(shot->w, shot->h), std::pair(300, 200));
  // A path beneath an ordinary file can't be written. That is status 1, apart from the 2 of a line
  // that can't be read.
  EXPECT_EQ(play("shot " + file + "/nowhere.png").status, 1);
}

// The faulty line stands second. `seed 1` prints nothing and `state` would print something, so
// empty output shows that nothing after the fault was carried out. Among the cases are "1s", a
// number with a rest, and "nan", which number parsers commonly accept.
TEST(Playtest, ALineThatCannotBeReadEndsItWithStatus2) {
  for (const std::string line :
       {"jump", "wait", "wait soon", "wait 1s", "wait -1", "wait nan", "down 1", "up 1", "move 1 2 3",
        "open 0", "open 7", "device 0 100", "seed x", "shot"}) {
    const Outcome outcome = play("seed 1\n" + line + "\nstate\n");
    EXPECT_EQ(outcome.status, 2) << line;
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.errors, HasSubstr("line 2, \"" + line + '"'));
  }
}

// Input is still open while the test waits, so an answer held back until the next line or the end
// of input would never arrive.
TEST(Playtest, AnswersEachLineBeforeItReadsTheNext) {
  support::Process playtest({support::program("playtest")});
  playtest.send("state\n");
  EXPECT_TRUE(support::eventually([&] { return playtest.output().ends_with("\t-\t0\n"); }));
  playtest.send("jump\n");
  EXPECT_EQ(playtest.finish(), 2);
}

// With an empty assets folder the play button still has to be found by its picture's name and have
// a box to tap. A missing file may be asked for many times but is named once.
TEST(Driver, PlayGoesOnWithNoAssetsAndEachIsNamedOnce) {
  const support::ScratchFolder nothing;
  Driver game({.assets = nothing.path()});
  game.wait(10);
  game.tap(game.find("quarvel_play.png").value().box.centre());
  game.wait(2);
  game.draw();

  EXPECT_EQ(game.sceneName(), "Main_Screen");
  for (const char* name : {"mainTitle.png", "wow.mp3", "BGM_game_3.mp3", "arial.ttf", "cover_final_.plist"}) {
    EXPECT_THAT(game.names("missing"), testing::Contains(name).Times(1));
  }
}

// What it names is what a player with a sound device would go without.
TEST(RecordingAudio, NamesTheSoundsThatTheGameWithASoundDeviceCannotLoad) {
  const std::string mp3 = support::readFile(platform::findAssets() / "button_touch.mp3");
  std::string garbled = mp3;
  std::minstd_rand bits;
  // Keeps the four bytes of the first frame header and replaces the rest. The generator has its
  // default seed, so the noise is the same in each run.
  for (char& byte : std::span(garbled).subspan(4)) byte = static_cast<char>(bits());
  const support::ScratchFolder assets;
  assets.write("whole.mp3", mp3);
  assets.write("cut.mp3", mp3.substr(0, mp3.size() / 2));
  assets.write("garbled.mp3", garbled);  // A good frame header over noise.
  assets.write("words.mp3", "This is no sound.");

  // Plays all five files through the given kind of audio and collects the first field of each log
  // entry, the file name. The log is declared before the audio that refers to it, so it is
  // destroyed after it.
  const auto missingWhenPlayed = [&]<typename Audio>(auto... arguments) {
    std::vector<std::string> missing;
    RecordingLog log([&](auto /*kind*/, auto fields) { missing.push_back(fields.front()); });
    Audio audio(assets.path(), log, arguments...);
    for (const char* name : {"whole.mp3", "cut.mp3", "garbled.mp3", "words.mp3", "absent.mp3"})
      audio.playEffect(name, engine::Playback::kOnce);
    return missing;
  };
  const std::vector<std::string> recorded =
      missingWhenPlayed.operator()<RecordingAudio>([](auto /*kind*/, auto /*fields*/) {});
  // SDL's dummy driver opens without real sound hardware. It has to be chosen before the audio is
  // constructed in the next call.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", SDL_TRUE);
  const std::vector<std::string> heard = missingWhenPlayed.operator()<platform::SdlAudio>();

  EXPECT_THAT(recorded, testing::ElementsAre("cut.mp3", "garbled.mp3", "words.mp3", "absent.mp3"));
  EXPECT_EQ(recorded, heard);
}

}  // namespace
}  // namespace playtest
