/*
 * Plays a script: each line becomes a command object, which then acts on a Driver, and the events
 * that this caused are printed as lines of tab-separated fields. The Driver is made by the first
 * command that needs the game; until then settings gather in setup_. The first error ends the run,
 * and its kind decides the status.
 */
#include "playtest/interpreter.h"

#include <iomanip>
#include <istream>
#include <ostream>

#include "playtest/arguments.h"
#include "playtest/driver.h"
#include "shell/kitchens.h"

namespace playtest {
namespace {

constexpr int kLongestSide = 16384;
// At 60 frames a second this is 60 million frames, which fits the frame counter in Driver::wait.
constexpr double kLongestWait = 1e6;

std::string decimal(double number, int places) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(places) << number;
  return text.str();
}

class Interpreter {
 public:
  explicit Interpreter(std::ostream& output) : output_(output) {}

  // A line is read to its end before any of it is carried out.
  void carryOut(const std::string& line) {
    Arguments arguments(line);
    const std::string name = arguments.word();
    // A blank line does nothing, but still counts in the line numbers of errors.
    if (name.empty()) return;
    const Command command = read(name, arguments);
    // Words left over throw here, before the command has had any effect.
    arguments.end();
    command();
    printEvents();
    // A program that talks over a pipe gets the whole answer before it sends its next line.
    output_.flush();
  }

 private:
  using Command = std::function<void()>;

  Command read(const std::string& name, Arguments& arguments) {
    if (name == "device") {
      // The type of the literal 1 makes both sides whole numbers: "768.5" is refused.
      const auto side = [&] { return static_cast<float>(arguments.number(1, kLongestSide)); };
      return setting(&Setup::device, &Driver::setDevice, engine::Size{side(), side()});
    }
    if (name == "seed") return setting(&Setup::seed, &Driver::setSeed, arguments.number<std::uint64_t>());
    // rest() keeps blanks inside the text and takes it to the end of the line, so end() finds
    // nothing more.
    if (name == "banner") return setting(&Setup::banner, &Driver::setBanner, arguments.rest());
    if (name == "icon") return setting(&Setup::icon, &Driver::setIcon, arguments.rest());
    if (name == "open")
      return [this, recipe = arguments.number(1, shell::kRecipeCount)] { game().open(recipe); };
    if (name == "wait") return [this, time = arguments.number(0.0, kLongestWait)] { game().wait(time); };
    if (name == "down") return [this, point = readPoint(arguments)] { game().down(point); };
    if (name == "move") return [this, point = readPoint(arguments)] { game().move(point); };
    if (name == "up") return [this] { game().up(); };
    if (name == "cancel") return [this] { game().cancel(); };
    if (name == "back") return [this] { game().back(); };
    if (name == "state") return [this] { printState(); };
    if (name == "sprites") return [this] { printSprites(); };
    if (name == "shot") return [this, file = readFileName(arguments)] { game().shot(file); };
    throw std::invalid_argument("there is no such command");
  }

  static engine::Vec2 readPoint(Arguments& arguments) {
    // Braces evaluate from left to right, so x is read before y.
    return {arguments.number<float>(), arguments.number<float>()};
  }

  static std::string readFileName(Arguments& arguments) {
    std::string file = arguments.rest();
    if (file.empty()) throw std::invalid_argument("a file name is expected");
    return file;
  }

  // A setting does not start the game.
  template <typename Value>
  Command setting(Value Setup::*before_start, void (Driver::*after_start)(Value), Value value) {
    return [=, this] {
      // setup_ matters only until the Driver is built from it; a running game is reached by the
      // setter alone.
      setup_.*before_start = value;
      if (driver_) (*driver_.*after_start)(value);
    };
  }

  Driver& game() {
    if (!driver_) driver_.emplace(setup_);
    // Events of the launch are printed before the caller acts or prints, which keeps the output in
    // order of time.
    printEvents();
    return *driver_;
  }

  void printState() {
    const Driver& driver = game();
    const std::optional<int> step = driver.stepCount();
    print(
        {driver.time(),
         "state",
         {driver.sceneName(), step ? std::to_string(*step) : "-", std::to_string(driver.popupStepCount())}});
  }

  void printSprites() {
    const Driver& driver = game();
    for (const ShownSprite& shown : driver.sprites()) {
      const engine::Vec2 centre = shown.box.centre();
      const engine::Size size = shown.box.size();
      print({driver.time(),
             "sprite",
             {shown.picture, decimal(centre.x, 2), decimal(centre.y, 2), decimal(size.width, 2),
              decimal(size.height, 2), std::to_string(shown.opacity)}});
    }
    // The state line also marks the end of the list.
    printState();
  }

  void printEvents() {
    if (!driver_) return;
    for (const Event& event : driver_->events()) print(event);
    // Cleared so that each event is printed once.
    driver_->clearEvents();
  }

  void print(const Event& event) {
    output_ << decimal(event.time, 3) << '\t' << event.kind;
    for (const std::string& field : event.fields) output_ << '\t' << field;
    output_ << '\n';
  }

  std::ostream& output_;
  Setup setup_;
  std::optional<Driver> driver_;
};

}  // namespace

int interpret(std::istream& input, std::ostream& output, std::ostream& errors) {
  // number and line live outside the try block, so the handler can still name the line that
  // failed.
  int number = 1;
  std::string line;
  try {
    Interpreter interpreter(output);
    for (; std::getline(input, line); ++number) {
      if (line.ends_with('\r')) line.pop_back();
      interpreter.carryOut(line);
    }
    return 0;
  } catch (const std::invalid_argument& error) {
    // std::invalid_argument is also a std::exception, so its handler has to come first.
    errors << "playtest: cannot read line " << number << ", \"" << line << "\": " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    errors << "playtest: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace playtest
