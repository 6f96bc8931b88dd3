/*
 * Puts the blender together as a tree of sprites on the motor and registers four tap stages,
 * numbered from set_up_.first_step: close the lid, run, open the lid, lift the jug out. The recipe
 * adds its ingredients through addLayer(), and blend() later fades them out behind the blending
 * animation. A tap starts actions that end in a hint or a hand-over, and the hand-over leads to
 * finishTap() or leaveTable(). The jar's front exists twice, as a part of the motor and as a
 * raised copy on the table; addRaisedFront() has to make the copy before the methods that show or
 * hide it are used.
 */
#include "kitchen/stations/blender.h"

namespace kitchen {
namespace {

// Shared by the jar's own front and its raised copy, so that the two look alike when they are
// swapped.
constexpr const char* kFront = "Mixture_Front_Part.png";
// The layers are added after the parts of the jar, and drawn under all of them.
constexpr int kOverLayersZ = 1;

// The lid's places, in the blender's own space.
constexpr float kLidY = 384.9f;
// The lid slides along one height, and x alone changes: 1020 to 350 to wait, 127.2 when closed,
// 800 once it is off.
constexpr float kLidParkedX = 1020;
constexpr float kLidWaitingX = 350;
constexpr float kLidClosedX = 127.2f;
constexpr float kLidGoneX = 800;
// One below the default hand_global_z of 6, which keeps the pointing hand in front of the closed
// lid.
constexpr int kLidGlobalZ = 5;

}  // namespace

// Members are initialised in the order of the header, so set_up_ has to stay ahead of mixer, and
// mixer ahead of the parts hung on it. From set_up_ on, the parameter has been moved from and must
// not be read. blend_frames needs at least one picture, as front() of an empty vector is
// undefined.
Blender::Blender(Kitchen& kitchen, SetUp set_up)
    : kitchen_(kitchen),
      set_up_(std::move(set_up)),
      mixer(kitchen.addSprite("Mixture.png", {.at = {406.8f, 449.46f}, .hidden = set_up_.hidden})),
      mixer_switch(mixer->addSprite("Switch_Off.png", {.at = {124.8f, 82.03f}})),
      blend_anim(mixer->addHidden(set_up_.blend_frames.front(), set_up_.blend.at, set_up_.blend.scale)),
      mixer_front(mixer->addSprite(kFront, {.at = {108, 285.75f}, .hidden = set_up_.hidden})),
      mixer_back(mixer->addSprite("Mixture_Back_Part.png", {.at = {134.4f, 378.59f}})),
      mixer_lid(mixer->addSprite("Mixture_Close.png", {.at = {kLidParkedX, kLidY}})),
      smoothie_jug(kitchen.addHidden(set_up_.jug, {423.6f, 628.28f}, 0.8f)) {
  for (Sprite* part : {blend_anim, mixer_front, mixer_back, mixer_lid}) part->setZ(kOverLayersZ);
  addStages();
  addHints();
}

// The layer is kept for blend(), and the same pointer goes back to the recipe, which needs it for
// addFruit().
Sprite* Blender::addLayer(const std::string& picture, Vec2 at) {
  return mixer_layers.emplace_back(mixer->addClear(picture, at));
}

void Blender::addFruit(int ready, Sprite* bowl, const std::string& tilted, const std::string& particles,
                       Sprite* layer, Callback then) {
  // The bowls share one pouring place, so a second fruit differs in its pictures, layer and
  // follow-up alone. The position is read now, at set-up, and not when the drag begins.
  const BowlPour pour{.bowl = bowl,
                      .home = bowl->position(),
                      .tilted = kitchen_.addHidden(tilted, {552, 816.68f}),
                      .particles = particles,
                      .particles_at = {475, 781},
                      .layers = {layer}};
  kitchen_.addDragStage(pour.stage(kitchen_, ready, kMouth, std::move(then)));
}

// A sprite of the kitchen and not of mixer, so `at` is in the table's space, while mixer_front's
// place is in the motor's.
void Blender::addRaisedFront(Vec2 at, int z) {
  mixer_front_copy = kitchen_.addSprite(kFront, {.at = at, .z = z, .hidden = true});
}

// If the blender began hidden, mixer_front stays so here, and the copy stands in for it until
// lowerFront().
void Blender::appearAfter(float seconds) {
  showAllAfter(seconds, {mixer, mixer_front_copy});
}

void Blender::raiseFront() {
  mixer_front->hide();
  mixer_front_copy->show();
}

void Blender::lowerFront() {
  mixer_front_copy->hide();
  mixer_front->show();
}

// The hint is the last action of the approach. A tap that comes earlier makes moveLid() stop the
// sequence, and this hint with it.
void Blender::bringLidAfter(float seconds) {
  mixer_lid->run(sequence(wait(seconds), moveTo(1, {kLidWaitingX, kLidY}), kitchen_.hint()));
}

// Only describes the pour. The caller copies the result into its callbacks and calls start() at
// the drop and finish() at the hand-over.
StreamPour Blender::jugPour(Sprite* tilted, Sprite* stream, const std::string& frames, Sprite* layer) const {
  return {.bottle = smoothie_jug,
          .set_down = {353.2f, 594.93f},
          .tilted = tilted,
          .stream = stream,
          .frames = numbered(frames, 1, 2),
          .rounds = 3,
          .sound = "pour_milk.mp3",
          .layers = {layer}};
}

void Blender::addStages() {
  // Closing the lid has no hand_over and takes one step; the other taps take two, one for the tap
  // and one for the hand-over. With first_step 10 they wait at 10, 11, 13 and 15, and the recipe
  // goes on at 17.
  const int first = set_up_.first_step;
  const auto close_lid = [this] {
    mixer_lid->setGlobalZ(kLidGlobalZ);
    moveLid(kLidClosedX, kitchen_.hint());
  };
  kitchen_.addTapStage({.ready = first + kLidOn,
                        .targets = {kitchen_.anywhere()},
                        .ends_touch = set_up_.lid_ends_touch,
                        .on_tap = close_lid});
  // When lid_ends_touch is false, the touch that closed the lid can go on to this stage, but it
  // has to fall on the switch or the motor, while the lid closes from anywhere.
  kitchen_.addTapStage({.ready = first + kSwitchOn,
                        .targets = {mixer_switch, mixer},
                        .sound = nullptr,
                        .on_tap = [this] { blend(); },
                        .hand_over = [this] { finishTap(set_up_.credits_blending); }});
  kitchen_.addTapStage({.ready = first + kLidOff,
                        .targets = {kitchen_.anywhere()},
                        .on_tap = [this] { moveLid(kLidGoneX, kitchen_.handOver()); },
                        .hand_over = [this] { finishTap(set_up_.credits_lid_off); }});
  kitchen_.addTapStage({.ready = first + kJugOut,
                        .targets = {kitchen_.anywhere()},
                        .on_tap = [this] { liftJug(); },
                        .hand_over = [this] { leaveTable(); }});
}

void Blender::addHints() {
  const int first = set_up_.first_step;
  kitchen_.addHints({{first + kLidOn, {666, 663.44f}, {670.8f, 687.77f}},
                     {.step = first + kSwitchOn,
                      .from = {445.2f, 359.66f},
                      .to = {440.4f, 369.58f},
                      .global_z = set_up_.hand_global_z},
                     // A tap that closes the lid and switches on at once skips the hint above.
                     {.step = first + kLidOff,
                      .from = {446.4f, 663.44f},
                      .to = {446.4f, 670.44f},
                      .global_z = set_up_.hand_global_z},
                     {first + kJugOut, {434.4f, 559.77f}, {434.4f, 565.79f}}});
}

// `then` runs when the slide is over: a hint after closing, the hand-over after opening.
void Blender::moveLid(float x, Action then) {
  kitchen_.clinkAfter({0.3f});
  // A lid that is still on its way in would be pulled off the jar again.
  mixer_lid->stopActions();
  mixer_lid->run(sequence(moveTo(0.5f, {x, kLidY}), std::move(then)));
}

void Blender::blend() {
  mixer_switch->setPicture("Switch_On.png");
  loopSound("mixer.mp3");
  for (Sprite* layer : mixer_layers) layer->run(fadeTo(1, 0));
  // Sets the length of the step: 20 frames at 0.1 s each hand over after 2 s. With fewer than 10
  // frames the hand-over would come before the layers have faded, which takes 1 s.
  blend_anim->run(sequence(appear(), animate(0.1f, set_up_.blend_frames), kitchen_.handOver()));
}

void Blender::liftJug() {
  kitchen_.soundAfter(0.3f, "cover_sound.mp3");
  // Both fronts are hidden, since either may be the one in view. The motor, with its switch and
  // lid, stays until leaveTable().
  hideAll({blend_anim, mixer_back, mixer_front, mixer_front_copy});
  smoothie_jug->show();
  // The jug was made at scale 0.8 and grows to full size after the move, so the hand-over comes
  // after 1 s. It has to end at kJugHome, because the drag that pours it has its home there.
  smoothie_jug->run(sequence(moveTo(0.5f, kJugHome), scaleTo(0.5f, 1), kitchen_.handOver()));
}

void Blender::finishTap(bool credited) {
  kitchen_.hushAndPraise();
  if (credited) kitchen_.creditAfter(0.5f);
  kitchen_.hintAfter(0.5f);
}

void Blender::leaveTable() {
  kitchen_.hushAndPraise();
  clearOut({{mixer, set_up_.leave_delay, 1200}});
  // Called without a test, so the recipe has to set it. It does not wait for the motor, which sets
  // off after leave_delay.
  set_up_.on_jug_out();
}

}  // namespace kitchen
