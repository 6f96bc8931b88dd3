/*
 * Renders notes through FluidSynth into one channel of samples. play turns each note into a press
 * and a release, sorts them by time and hands them to a Player, which renders the sound up to each
 * event before sending that event to the synthesiser. A last stretch is rendered after the final
 * event. The whole life of a Player falls under one lock.
 */
#include "instrument.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::sounds {
namespace {

constexpr int kChannel = 0;
constexpr int kRelease = 0;  // a note-on at this velocity ends the note
constexpr int kPlain = 72;
constexpr int kAccented = 92;
// Seconds rendered after the last event, so that released notes can die away instead of being cut.
constexpr double kRingOut = 2.5;

// The default comparison goes through the members in the order they are declared, so the time must
// stay first and the velocity before the key. At sample 22050 a release, velocity 0, then comes
// before a press at velocity 72.
struct KeyPress {
  std::size_t sample;
  int velocity;
  int key;

  // Releases sort first, so that a repeated note is not cut off by the end of the one before.
  auto operator<=>(const KeyPress&) const = default;
};

class Player {
 public:
  explicit Player(const std::string& instrument) {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    // Only the samples of the selected preset are loaded, not those of the whole soundfont.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings_.get(), off, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    // The 0 leaves the channels' presets alone; the program is selected below, once the name has
    // been found.
    const int font_id = fluid_synth_sfload(synth_.get(), SOUNDFONT, 0);
    if (font_id == FLUID_FAILED) throw std::runtime_error("cannot load " SOUNDFONT);

    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_.get(), font_id);
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
      // The name must match exactly, capitals included, and the first preset that has it is taken.
      if (instrument != fluid_preset_get_name(preset)) continue;
      fluid_synth_program_select(synth_.get(), kChannel, font_id, fluid_preset_get_banknum(preset),
                                 fluid_preset_get_num(preset));
      return;
    }
    throw std::runtime_error("there is no instrument called '" + instrument + "'");
  }

  void press(const KeyPress& press) {
    // The sound up to this moment has to be rendered before the note changes, or the change would
    // be heard too early.
    playUntil(press.sample);
    fluid_synth_noteon(synth_.get(), kChannel, press.key, press.velocity);
  }

  Samples finish() {
    playUntil(played_.size() + samplesIn(kRingOut));
    return std::move(played_);
  }

 private:
  // `end` must not lie before what has been played, since the unsigned difference would wrap. The
  // sort in play sees to that; two events at the same sample render nothing in between.
  void playUntil(std::size_t end) {
    const std::size_t start = played_.size();
    Samples left(end - start);
    Samples right(end - start);
    fluid_synth_write_float(synth_.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0,
                            1);
    // Left and right are added, not averaged. The doubled level does no harm, because the mixer
    // divides each layer by its loudness.
    mixInto(played_, left, start);
    mixInto(played_, right, start);
  }

  // Declared before synth_ and so destroyed after it: the settings must outlive the synthesiser
  // made from them.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  Samples played_;
};

}  // namespace

Samples play(const std::string& instrument, const std::vector<Note>& notes) {
  std::vector<KeyPress> presses;
  for (const Note& note : notes) {
    presses.push_back({samplesIn(note.start), note.accented ? kAccented : kPlain, note.key});
    presses.push_back({samplesIn(note.end), kRelease, note.key});
  }
  std::ranges::sort(presses);

  // FluidSynth's players share tables and a cache of samples, so only one plays at a time.
  static std::mutex turn;
  const std::scoped_lock lock(turn);
  // Made after the lock, so it is destroyed before the lock is released.
  Player player(instrument);
  for (const KeyPress& press : presses) player.press(press);
  return player.finish();
}

}  // namespace bake::sounds
