/*
 * Turns the words of a layer into timed notes. stepsOf takes out the bar lines and checks the
 * bars, then readScore goes through the steps: `-` holds the note before it, `.` is a rest, `+`
 * joins the notes of a chord and a leading `>` accents them. Times follow from a step's index
 * alone.
 */
#include "score.h"

#include "values.h"

namespace bake::sounds {
namespace {

// The score's steps without its bar lines. Bars of unequal length would put a part out of time.
std::vector<std::string> stepsOf(const Line& layer) {
  std::vector<std::string> steps;
  std::size_t bar_length = 0;
  std::size_t bar_start = 0;
  for (const std::string& word : layer.words()) {
    if (word != "|") {
      steps.push_back(word);
    } else if (const std::size_t length = steps.size() - bar_start; length > 0) {
      // The first bar that is not empty sets the length for the rest. Empty ones, as from a line
      // that ends in `|` and goes on with `|`, never get here.
      if (bar_length == 0) bar_length = length;
      if (length != bar_length) {
        layer.fail("bar " + std::to_string(bar_start / bar_length + 1) + " is not as long as the first");
      }
      bar_start = steps.size();
    }
  }
  return steps;
}

}  // namespace

std::vector<Note> readScore(const Line& layer) {
  const std::vector<std::string> steps = stepsOf(layer);
  const double step = layer.amount("step");
  const double swing = layer.amount("swing", 0);
  const double strum = layer.amount("strum", 0);
  // Swing delays every second step: with step=0.5 and swing=0.2 the steps begin at 0, 0.6, 1.0 and
  // 1.6 seconds.
  const auto time = [&](std::size_t index) { return (index + (index % 2) * swing) * step; };

  std::vector<Note> notes;
  for (std::size_t first = 0; first < steps.size(); ++first) {
    // Holds already counted into a note pass through here as well, and one that follows a rest is
    // silent.
    if (steps[first] == "-" || steps[first] == ".") continue;
    std::size_t next = first + 1;
    while (next < steps.size() && steps[next] == "-") ++next;

    const bool accented = steps[first].starts_with('>');
    double start = time(first);
    for (const std::string& name : split(steps[first].substr(accented ? 1 : 0), '+')) {
      const int key = parseKey(name);
      if (key < 0 || key > 127) layer.fail("no instrument has the note '" + name + "'");
      // `next` may be one past the last step, which gives the time at which the score ends. Strum
      // delays only the starts, so a chord's notes end together.
      notes.push_back({.key = key, .accented = accented, .start = start, .end = time(next)});
      start += strum;
    }
  }
  return notes;
}

}  // namespace bake::sounds
