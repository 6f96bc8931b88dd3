/*
 * Adds up the size of the game's program and of the files in its assets folder, sorted into
 * pictures, sounds and the rest, and reports each sum in megabytes of a million bytes.
 */
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "game/benchmarks.h"
#include "game/figures.h"
#include "meters.h"
#include "platform/sdl/assets.h"
#include "support/desktop_game.h"

namespace benchmarks {
namespace {

namespace fs = std::filesystem;

// `kKinds` must stay last, as it gives the number of sums to keep.
enum Kind { kPicture, kSound, kOther, kKinds };

// By how a file begins, as some pictures' names have no ending.
Kind kindOf(const fs::path& file) {
  // Zeroed first, so a file shorter than four bytes matches no signature and counts among the
  // rest.
  std::array<unsigned char, 4> start{};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(start.data()), start.size());
  if (start == std::array<unsigned char, 4>{0x89, 'P', 'N', 'G'}) return kPicture;
  const bool tagged = start[0] == 'I' && start[1] == 'D' && start[2] == '3';
  // An MPEG audio frame opens with eleven set bits: 0xff 0xfb passes, as 0xfb & 0xe0 is 0xe0,
  // while 0xff 0xd8 gives 0xc0 and does not.
  const bool framed = start[0] == 0xff && (start[1] & 0xe0) == 0xe0;
  return tagged || framed ? kSound : kOther;
}

}  // namespace

// What is installed is the game's program and the folder that it loads from.
void installedSize(benchmark::State& state) {
  for (auto _ : state) {
    const Stopwatch watch;
    std::array<double, kKinds> megabytes{};
    megabytes[kOther] = static_cast<double>(fs::file_size(support::program("sip-and-scoop"))) / 1e6;
    for (const fs::directory_entry& file : fs::directory_iterator(platform::findAssets())) {
      megabytes[kindOf(file.path())] += static_cast<double>(file.file_size()) / 1e6;
    }
    state.SetIterationTime(watch.read().elapsed / 1000);
    report({"Installed size of the pictures", megabytes[kPicture], "MB", 12});
    report({"  of the sounds", megabytes[kSound], "MB", 2});
    report({"  of the rest, the program with it", megabytes[kOther], "MB", 3});
  }
}

}  // namespace benchmarks
