/*
 * Builds one sound from its recipe. mix passes the growing sound through the layers in order, and
 * the order matters: a filter layer reworks everything mixed before it, while the others add to
 * it. The heading is applied last, to the whole. Each step runs inside Line::read, so errors name
 * the line and unused settings are refused. One Dice, seeded with the recipe's name, serves all
 * layers, so adding a draw in one changes the chance in those after it.
 */
#include "mix.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "dice.h"
#include "instrument.h"
#include "intonation.h"
#include "synth.h"

namespace bake::sounds {
namespace {

struct Level {
  double loudness;  // dB
  double ceiling;   // wins where the two disagree
};

// The game plays the music at 0.3, so one sound of each kind together peak at 0.48 + 0.27 + 0.18: below
// full scale, with a little to spare for what MP3 adds.
const std::map<std::string, Level> kLevels = {
    {"voice", {.loudness = -14, .ceiling = 0.48}},
    {"effect", {.loudness = -22, .ceiling = 0.27}},
    {"music", {.loudness = -16, .ceiling = 0.6}},
};

// A sound whose peaks would need more squashing than this is left quieter instead.
constexpr double kMostLimiting = 2;

Samples say(const Line& layer, const Workshop& workshop) {
  Samples speech = workshop.speak(layer.onlyWord());
  // Trimmed before intone, which reads both curves by progress through the speech: silence at the
  // ends would use up part of the melody. -42 dB is about 0.8% of the peak.
  trimStart(speech, fromDecibels(-42));
  trimEnd(speech, fromDecibels(-42));
  speech = intone(speech, Curve(layer.text("pitch")), Curve(layer.text("stretch", "1")));
  // Brightened, so that it carries on a small loudspeaker.
  return workshop.filter(speech, {"highpass", "160", "treble", "4", "3000"});
}

class Mixer {
 public:
  Mixer(const std::string& name, std::filesystem::path sources, const Workshop& workshop)
      : dice_(name), sources_(std::move(sources)), workshop_(workshop) {}

  Samples withLayer(Samples mixed, const Line& layer) {
    if (layer.keyword() == "filter") return workshop_.filter(std::move(mixed), layer.words());

    // Every layer is made equally loud first, so that `gain` says how it stands among the others.
    Samples part = repeated(layer);
    // Checked before the division by loudness, which is zero for silence. It also catches a layer
    // with times=0, whose part is empty.
    if (peak(part) == 0) layer.fail("this layer is silent");
    // The layer's loudness becomes 1, then `gain` is applied: gain=-6 leaves about 0.5. The
    // absolute level is settled later, in finished.
    amplify(part, fromDecibels(layer.number("gain", 0)) / loudness(part));
    mixInto(mixed, part, samplesIn(layer.amount("at", 0)));
    return mixed;
  }

 private:
  Samples repeated(const Line& layer) {
    const double times = layer.amount("times", 1);
    const double every = layer.amount("every", 0);
    const double scatter = layer.amount("scatter", 0);
    const double spread = layer.amount("spread", 0);
    const double uneven = layer.amount("uneven", 0);
    const double shift = layer.number("shift", 0);
    const double climb = layer.number("climb", 0);
    const double fade = layer.number("fade", 0);

    Samples all;
    Samples once = source(layer);
    for (int i = 0; i < times; ++i) {
      if (i > 0 && layer.keyword() == "noise") once = source(layer);  // no two grains are alike
      // Runs from 0 at the first copy to 1 at the last. With times=3 and climb=12 the copies are
      // raised by 0, 6 and 12 semitones, and fade=6 lowers them by 0, 3 and 6 dB. The lower bound
      // of 1 avoids dividing zero by zero for a single copy.
      const double progress = i / std::max(times - 1, 1.0);
      // The dice are thrown even when the range is zero, so giving `spread` a value does not shift
      // the draws made for `uneven` and `scatter`.
      const double semitones = shift + climb * progress + dice_.between(-spread, spread);
      Samples copy = atSpeed(once, std::exp2(semitones / 12));
      amplify(copy, fromDecibels(-fade * progress - dice_.between(0, uneven)));
      // Scatter delays a copy from its own regular place, so the delays do not add up from copy to
      // copy.
      mixInto(all, copy, samplesIn(i * every + dice_.between(0, scatter)));
    }
    return all;
  }

  Samples source(const Line& layer) {
    const std::string& kind = layer.keyword();
    if (kind == "play") return play(layer.text("on"), readScore(layer));
    if (kind == "say") return say(layer, workshop_);
    if (kind == "recording") return workshop_.load(sources_ / layer.onlyWord());
    if (kind != "tone" && kind != "noise") layer.fail("there is no layer called '" + kind + "'");
    // A stray word here is typically a setting that lost its equals sign.
    if (!layer.words().empty()) layer.fail("'" + layer.words().front() + "' is not a key=value setting");
    return kind == "tone" ? tone(layer) : noise(layer, dice_);
  }

  Dice dice_;
  std::filesystem::path sources_;
  // Only a reference, so the workshop must outlive the mixer.
  const Workshop& workshop_;
};

Samples finished(Samples samples, const Line& heading) {
  const auto level = kLevels.find(heading.keyword());
  if (level == kLevels.end()) heading.fail("a sound is a voice, an effect or music");
  if (peak(samples) == 0) heading.fail("this sound is silent");

  if (heading.has("loop")) {
    const std::size_t length = samplesIn(heading.amount("loop"));
    if (length == 0) heading.fail("a loop needs a length");
    // A loop is not trimmed: its tail is laid over its start instead. Either way the length is
    // settled before levelling, since winding changes both peak and loudness.
    samples = woundRound(samples, length);
  } else {
    trimEnd(samples, fromDecibels(-48));
  }
  const double wanted = fromDecibels(level->second.loudness + heading.number("gain", 0));
  const double ceiling = level->second.ceiling;
  // Take a voice with loudness 0.1 and peak 0.8. Reaching -14 dB, about 0.2, would need a gain of
  // 2, but the peak allows only 2 * 0.48 / 0.8 = 1.2. The gain is 1.2, the peak becomes 0.96, and
  // limit halves it to 0.48.
  amplify(samples, std::min(wanted / loudness(samples), kMostLimiting * ceiling / peak(samples)));
  limit(samples, ceiling);
  return samples;
}

}  // namespace

Samples mix(const Recipe& recipe, const std::filesystem::path& sources, const Workshop& workshop) {
  Mixer mixer(recipe.name(), sources, workshop);
  Samples mixed;
  for (const Line& layer : recipe.layers) {
    mixed = layer.read([&] { return mixer.withLayer(std::move(mixed), layer); });
  }
  return recipe.heading.read([&] { return finished(std::move(mixed), recipe.heading); });
}

}  // namespace bake::sounds
