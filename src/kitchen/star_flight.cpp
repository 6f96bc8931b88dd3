/*
 * Plays the reward as parallel chains on the star, its trail, the tick, the sounds and the notes
 * button. They are tied together only by matching times, so a change to one duration must be
 * carried through the rest.
 */
#include "kitchen/star_flight.h"

#include "engine/particle_system.h"
#include "kitchen/depths.h"
#include "shell/screen.h"

namespace kitchen {
namespace {

using shell::kWindowCentre;

constexpr Vec2 kLanding{714, 52.28f};

// Star and trail each get their own copy of this action, with the same second and arc, which keeps
// them together.
Action leap() {
  return jumpTo(1, kLanding, 400);
}

}  // namespace

// The button's position is remembered here as its home, so it must be at rest when this is built.
StarFlight::StarFlight(Node& kitchen, Node& notes_button)
    : kitchen_(kitchen),
      notes_button_(notes_button),
      button_home_(notes_button.position()),
      star_trail(kitchen.addParticles("Move_Particle.plist",
                                      {.at = kWindowCentre, .global_z = kRewardGlobalZ, .hidden = true})),
      star_image(
          kitchen.addSprite("notes_NStarImages.png",
                            {.at = kWindowCentre, .scale = 0, .z = kStarZ, .global_z = kRewardGlobalZ})),
      tick_burst(kitchen.addParticles("okicon(2017-11-15T11.45.221).plist",
                                      {.at = kLanding, .global_z = kRewardGlobalZ, .hidden = true})) {}

void StarFlight::start() {
  // There is one star, and two flights at once would add up: a new one takes over.
  for (Node* node : {star_trail, star_image}) {
    node->stopActions();
    node->setPosition(kWindowCentre);
  }
  star_trail->hide();
  // A flight cut short leaves the star at an odd angle, and rotateBy() adds its three turns (1080
  // degrees) to that.
  star_image->setRotation(0);

  star_trail->run(sequence(wait(1), appear(), leap(), disappear(), moveTo(0.1f, kWindowCentre)));
  star_image->run(sequence(scaleTo(1, 1, backOut), together(leap(), rotateBy(1, 1080), scaleTo(1, 0)),
                           moveTo(0.1f, kWindowCentre)));
  tick_burst->run(sequence(wait(2.5f), appear(), wait(1), disappear()));
  kitchen_.run(
      sequence(wait(1), sound("magic_wand_success.mp3"), wait(1), sound("342722__plorbitz__ting.mp3")));
  // One second of swelling and one of leaping: the button hops as the star lands.
  notes_button_.after(2, [this] { hop(); });
}

void StarFlight::hop() {
  // A hop that begins in the middle of another leads home by itself.
  notes_button_.stop(hop_);
  hop_ = notes_button_.run(jumpTo(0.5f, button_home_, 100));
}

}  // namespace kitchen
