/*
 * Takes a bowl through the fridge and back to the table, from step 40 until step 53. The player's
 * part is six taps registered by addTap(), whose work ends in a hand-over that praises and leads
 * on. Between closing and opening, startTimer() runs the watch without the player, and the end of
 * its actions leads to endTimer(). The bowl and the door are each shown by two sprites, one hidden
 * as the other appears.
 */
#include "kitchen/stations/fridge.h"

#include "shell/idle_actions.h"

namespace kitchen {
namespace {

// A tap takes two steps and the timer one: closing at 44 leads to 46, and 46 to opening at 47. The
// last tap, at 51, ends at kNextStep, 53.
enum Step {
  kFind = Fridge::kFirstStep,
  kPutIn = 42,
  kClose = 44,
  kChill = 46,
  kOpen = 47,
  kTakeOut = 49,
  kCloseAgain = 51,
};

constexpr Vec2 kWatchParked{-300, 708};

}  // namespace

Fridge::Fridge(Kitchen& kitchen, Sprite* bowl)
    : kitchen_(kitchen),
      fridge(kitchen.addSprite("Fridge.png", {.at = {553, 577}, .z = kBehindTableZ, .hidden = true})),
      bowl_in_fridge(fridge->addHidden("Bowl_In_Fridge.png", {111, 510})),
      fridge_open_door(fridge->addHidden("Fridge_Open_Door.png", {-95, 386})),
      fridge_closed_door(fridge->addHidden("Fridge_Close_Door.png", {172, 324})),
      watch(kitchen.addSprite("Watch_01.png", {kWatchParked})) {
  addCues();
  addGoingIn(bowl);
  kitchen.addHandOver(kChill, [this] { endTimer(); });
  addComingOut(bowl);
}

void Fridge::addCues() {
  kitchen_.addHints({{kFind, {564, 590}, {562, 608}},
                     {kPutIn, {484, 377}, {468, 384}},
                     {kClose, {293, 618}, {297, 630}},
                     {kOpen, {564, 590}, {562, 608}},
                     {kTakeOut, {506, 724}, {506, 731}},
                     {kCloseAgain, {293, 618}, {297, 630}}});
  kitchen_.addInstructions({{kFind, "Make_In_Fridge_For_8_Hour.png"},
                            {kClose, "Close_This_Fridge_.png"},
                            {kChill, "Make_In_Fridge_For_8_Hour.png"},
                            {kOpen, "Open_Fridge_And_Make_Bowl_On_Table.png"},
                            {kCloseAgain, "Close_This_Fridge_.png"}});
}

void Fridge::addTap(Tap tap) {
  // Has to come before the lambdas below, which copy or move the tap's contents.
  if (!tap.then) tap.then = [this] { kitchen_.hintAfter(0.5f); };
  const auto work = [this, tap] {
    kitchen_.clinkAfter({tap.clink_delay});
    tap.work();
  };
  const auto finish = [this, then = std::move(tap.then)] {
    kitchen_.hushAndPraise();
    then();
  };
  kitchen_.addTapStage(
      {.ready = tap.ready, .targets = tap.targets, .ends_touch = true, .on_tap = work, .hand_over = finish});
}

void Fridge::addGoingIn(Sprite* bowl) {
  const auto reveal = [this] {
    showAll({fridge, fridge_open_door});
    kitchen_.handOverAfter(0.2f);
  };
  // The target is still hidden at this step, so the touch has to count by place and not by what
  // can be seen.
  addTap({.ready = kFind, .targets = {fridge}, .clink_delay = 0.1f, .work = reveal});

  const auto put_in = [this, bowl] {
    // The bowl disappears at the end of its move, and its double in the fridge shows straight
    // after it. The table's bowl keeps this position while hidden.
    bowl->run(sequence(moveTo(0.5f, {506, 740}), disappear(), call([this] { bowl_in_fridge->show(); }),
                       kitchen_.handOver()));
  };
  addTap({.ready = kPutIn, .targets = {bowl}, .clink_delay = 0.2f, .work = put_in});

  // With its own `then`, this tap gives no hint: the player has nothing to do until the timer
  // ends.
  addTap({.ready = kClose,
          .targets = {kitchen_.anywhere()},
          .work = [this] { swingDoor(false); },
          .then = [this] { startTimer(); }});
}

void Fridge::addComingOut(Sprite* bowl) {
  addTap({.ready = kOpen, .targets = {fridge}, .work = [this] { swingDoor(true); }});

  const auto take_out = [this, bowl] {
    bowl_in_fridge->hide();
    bowl->show();
    // The bowl starts from (506, 740), where going in had left it, so it seems to come out of the
    // fridge.
    bowl->run(sequence(moveTo(0.5f, {231, 379}), kitchen_.handOver()));
  };
  // The bowl's picture reaches out of the fridge, over the open door.
  addTap({.ready = kTakeOut, .targets = {bowl_in_fridge, fridge}, .work = take_out});

  const auto vanish = [this] {
    // The doors are children of the fridge and vanish with it, so closing it this time needs no
    // swingDoor().
    fridge->hide();
    kitchen_.handOverAfter(0);
  };
  const auto credit = [this] {
    kitchen_.creditAfter(0.5f);
    kitchen_.hintAfter(0.5f);
  };
  addTap({.ready = kCloseAgain, .targets = {kitchen_.anywhere()}, .work = vanish, .then = credit});
}

// Sets both doors, so that one of them shows. The change is instant, and the hand-over has no
// action to wait for.
void Fridge::swingDoor(bool open) {
  fridge_open_door->setVisible(open);
  fridge_closed_door->setVisible(!open);
  kitchen_.handOverAfter(0);
}

// The timer is nothing but the watch's actions, so whatever holds the kitchen holds it too.
void Fridge::startTimer() {
  kitchen_.clinkAfter({0.3f});
  watch->run(moveTo(0.5f, {222, 708}));
  watch->run(shell::rocking(20, 0.5f));
  // Runs beside the move and the rocking. After the 0.5 s of the move, three pictures of 3 s each
  // make 9 s, so the hand-over comes after 9.5 s.
  watch->run(sequence(wait(0.5f), call([] { loopSound("NFF-clock-tick.mp3"); }),
                      animate(3, numbered("Watch_", 1, 3)), kitchen_.handOver()));
  kitchen_.instructionAfter(0);
}

void Fridge::endTimer() {
  kitchen_.hushAndPraise();
  kitchen_.clinkAfter({0.3f});
  // Has to come before the rotation is set, or the rocking would go on tilting the watch while it
  // leaves.
  watch->stopActions();
  watch->setRotation(0);
  watch->run(sequence(moveTo(0.5f, kWatchParked), kitchen_.hint()));
}

}  // namespace kitchen
