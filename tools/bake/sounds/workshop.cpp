/*
 * Runs the sound programs as child processes and trades audio with them through files in one
 * scratch folder. Recordings, speech and filtered samples all come back by way of runSox, as raw
 * floats at kRate, while encode sends a 16-bit wave on to LAME. The file names are fixed and each
 * use overwrites the last, so two calls on one folder must not overlap.
 */
#include "workshop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace bake::sounds {
namespace {

namespace fs = std::filesystem;

const std::string kRate = std::to_string(kSampleRate);

void run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // The pointers lead into the strings of command, which must stay unchanged until the child has
  // been started.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + command[0] + "; is it installed?");
  }
  int status = 0;
  // The status is also nonzero when a signal ended the child, so a crash counts as a failure.
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(command[0] + " failed");
}

}  // namespace

Workshop::Workshop(fs::path folder) : folder_(std::move(folder)) {
  fs::create_directories(folder_);
}

Workshop::~Workshop() {
  std::error_code ignored;
  // A destructor must not throw, so a failed removal is passed over.
  fs::remove_all(folder_, ignored);
}

Samples Workshop::load(const fs::path& recording) const {
  return runSox(recording, {});
}

Samples Workshop::speak(const std::string& words) const {
  const fs::path text = folder_ / "words.txt";
  const fs::path speech = folder_ / "speech.wav";
  // The unnamed stream closes at the end of this statement, so the words are in the file before
  // text2wave reads it.
  std::ofstream(text) << words << '\n';
  // -r slows the voice down; -b sharpens its vowels.
  const std::string voice = R"((begin (voice_cmu_us_slt_arctic_hts)
    (set! hts_engine_params (append '(("-r" 0.8) ("-b" 0.1)) hts_engine_params))))";
  run({"text2wave", "-eval", voice, "-o", speech, text});
  return load(speech);
}

Samples Workshop::filter(Samples samples, const std::vector<std::string>& sox_effects) const {
  // SoX clips at full scale and stops where its input does: leave room for boosts and for echoes.
  amplify(samples, 0.25 / peak(samples));
  samples.resize(samples.size() + samplesIn(1.5));
  return runSox(save(samples), sox_effects);
}

void Workshop::encode(const Samples& samples, const fs::path& mp3) const {
  const fs::path wave = folder_ / "master.wav";
  run({"sox", "-V1", "-D", "-r", kRate, "-c", "1", save(samples), "-b", "16", wave});
  // LAME notes its delay and padding in the file, so the decoder gives back exactly these samples and a
  // loop has no gap.
  run({"lame", "--quiet", "--noreplaygain", "-V", "2", wave, mp3});
}

fs::path Workshop::save(const Samples& samples) const {
  fs::path file = folder_ / "in.f32";
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
  // Flushing here brings a failed write to light before SoX reads the file.
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
  return file;
}

Samples Workshop::runSox(const fs::path& input, const std::vector<std::string>& effects) const {
  const fs::path output = folder_ / "out.f32";
  std::vector<std::string> command = {"sox", "-V1", "-R"};
  // Raw floats have no header, so SoX must be told their rate and channel count ahead of the input
  // name.
  if (input.extension() == ".f32") command.insert(command.end(), {"-r", kRate, "-c", "1"});
  command.insert(command.end(), {input, "-r", kRate, "-c", "1", output});
  command.insert(command.end(), effects.begin(), effects.end());
  run(command);

  // The output is headerless mono, so 4000 bytes are 1000 samples.
  Samples samples(fs::file_size(output) / sizeof(float));
  std::ifstream(output, std::ios::binary)
      .read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
  return samples;
}

}  // namespace bake::sounds
