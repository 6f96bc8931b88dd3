/*
 * Fills a bowl with the blended mixture, vanilla and honey, stirs it and covers it with plastic
 * wrap. Four drags and a closing tap follow one another: a drop starts actions that end in a
 * hand-over, and the callback after it clears away what is done with and brings in what comes
 * next, with a hint at the end. The contents are clear layers in the bowl that become visible as
 * they are added, until stir() leaves the blend alone. The dropper and the honey stick share
 * addFlavour() and Dipper, which swaps the picture of a holder as its tool goes out and in.
 */
#include "kitchen/stations/ice_cream_bowl.h"

namespace kitchen {
namespace {

// The drags are three steps apart, at 29, 32 and 35. The tap at 38 takes two, which leads to 40,
// where the fridge's steps begin.
enum Step { kBlend = IceCreamBowl::kFirstStep, kVanilla = 29, kHoney = 32, kStir = 35, kWrap = 38 };

constexpr const char* kClosedVanilla = "Vanilla_Essense_Close_Bottle.png";
constexpr const char* kHoneyWithStick = "Honey_on_Table.png";
constexpr const char* kDripSound = "drop3.mp3";

constexpr Vec2 kDropperHome{259, 560};
constexpr Vec2 kStickHome{191, 352};
// The spoon's two places share one height, so it slides in and out level.
constexpr Vec2 kSpoonHome{594, 667.94f};
constexpr Vec2 kSpoonParked{1020, 667.94f};

}  // namespace

// `blender` is read during construction and not kept: jugPour() returns a value that holds the
// sprites it needs.
IceCreamBowl::IceCreamBowl(Kitchen& kitchen, const Blender& blender)
    : kitchen_(kitchen),
      ice_cream_bowl(kitchen.addSprite("BICE_Bowel.png", {{1200, 378}})),
      blend_in_bowl(ice_cream_bowl->addClear("Banana_Chocolate_In_Bowl.png", {153, 131})),
      honey_in_bowl(ice_cream_bowl->addClear("Honey_In_Bowl.png", {153, 131})),
      vanilla_in_bowl(ice_cream_bowl->addClear("Vanilla_Essense_In_Bowl_01.png", {139, 122})),
      plastic_wrap(ice_cream_bowl->addSprite("Plastic_Wrap.png", {.at = {623, 546}, .z = 2})),
      smoothie_pour(kitchen.addHidden("Banana_Chocolate_Fall_In_Bowl.png", {287, 575})),
      smoothie_stream(kitchen.addHidden("Banana_Chocolate_Fall_In_Bowl_01.png", {417, 440})),
      honey_jar(kitchen.addSprite(kHoneyWithStick, {{-500, 339}})),
      honey_stream(kitchen.addSprite("Honey_Fall_In_Bowl.png", {.at = {469, 470}, .scale = 0})),
      honey_stick(kitchen.addHidden("Honey_Stick.png", kStickHome)),
      vanilla_bottle(kitchen.addSprite(kClosedVanilla, {{-500, 535}})),
      vanilla_dropper(kitchen.addHidden("BiTop.png", kDropperHome)),
      stir_spoon(kitchen.addSprite("Big_Spoon.png", {kSpoonParked})),
      stir_spoon_in_use(kitchen.addHidden("Big_Spoon_Use_Sieve.png", {438, 568.79f})) {
  // Lies over the three contents at the default depth and under the wrap, which has z 2.
  ice_cream_bowl->addSprite("BICE_BowelFront.png", {.at = {151, 113}, .z = 1});
  // With the anchor nine tenths of the way up, scaling from 0 makes the stream grow mostly
  // downwards, into the bowl.
  honey_stream->setAnchor({0.5f, 0.9f});

  addCues();
  addBlend(blender);
  addVanilla();
  addHoney();
  addStirring();
  addWrapping();
}

void IceCreamBowl::bringIn() {
  kitchen_.clinkAfter({0.8f});
  ice_cream_bowl->run(arrive(0.5f, {456, 378}));
  kitchen_.hintAfter(1);
}

void IceCreamBowl::addCues() {
  kitchen_.addHints({{kBlend, {228, 466.93f}, {495.6f, 335.44f}},
                     {kVanilla, {287, 535}, {473, 346}},
                     {kHoney, {208, 352}, {461, 357}},
                     {kStir, {588, 521}, {480, 342}},
                     {kWrap, {512, 567}, {475, 326}}});
  kitchen_.addInstructions({{kBlend, "Add_Banana_Ingredients_In_Bowl.png"},
                            {kVanilla, "Add_12_Vanilla_Essence.png"},
                            {kHoney, "Add_1_Spoon_Honey.png"},
                            {kStir, "Mix_It_Well_With_Spoon.png"},
                            {kWrap, "Set_Plastic_Wrap_On_Bowl.png"}});
}

void IceCreamBowl::addBlend(const Blender& blender) {
  const StreamPour pour =
      blender.jugPour(smoothie_pour, smoothie_stream, "Banana_Chocolate_Fall_In_Bowl_", blend_in_bowl);
  // `pour` is local to this method, so both callbacks take a copy.
  const auto finish = [this, pour] {
    pour.finish(kitchen_);
    kitchen_.creditAfter(0.3f);
    clearOut({{pour.bottle, 0, -1000}});
    kitchen_.clinkAfter({0.7f, 0.8f});
    vanilla_bottle->run(arrive(0.5f, {249, 535}));
    // The honey jar is the later of the two to arrive, so the hint hangs on it: the hand points
    // when both are on the table.
    honey_jar->run(sequence(arrive(0.6f, {176, 339}), kitchen_.hint()));
  };
  kitchen_.addDragStage({.ready = kBlend,
                         .tool = pour.bottle,
                         .home = Blender::kJugHome,
                         .drop_point = {459, 404},
                         .return_seconds = 0.5f,
                         .on_drop = [this, pour] { pour.start(kitchen_); },
                         .hand_over = finish});
}

void IceCreamBowl::Dipper::takeOut() const {
  holder->setPicture(without_tool);
  // The tool is placed before it is shown, or it would be seen for a moment where it was last
  // used.
  tool->setPosition(home);
  tool->show();
}

void IceCreamBowl::Dipper::putAway() const {
  tool->hide();
  holder->setPicture(with_tool);
}

Action IceCreamBowl::Dipper::goBack() const {
  // Copies the Dipper, because the action runs long after the local one in addVanilla() or
  // addHoney() is gone.
  return sequence(moveTo(0.3f, home), call([*this] { putAway(); }));
}

// Registers the drag shared by both flavours. `on_drop` has to end in the hand-over, and `then`
// has to bring the next hint, since the code here gives praise and credit but no hint.
void IceCreamBowl::addFlavour(int ready, const Dipper& dipper, Callback on_drop, Callback then) {
  const auto finish = [this, then = std::move(then)] {
    kitchen_.hushAndPraise();
    kitchen_.creditAfter(0.3f);
    then();
  };
  kitchen_.addDragStage({.ready = ready,
                         .tool = dipper.tool,
                         .handle = dipper.holder,
                         .home = dipper.home,
                         .drop_point = {455, 396},
                         .on_pick = [dipper] { dipper.takeOut(); },
                         .on_return = [dipper] { dipper.putAway(); },
                         .on_drop = std::move(on_drop),
                         .hand_over = finish});
}

void IceCreamBowl::addVanilla() {
  const Dipper dropper{vanilla_bottle, kClosedVanilla, "Vanilla_Essense_Open_Bottle.png", vanilla_dropper,
                       kDropperHome};
  const auto drip = [this] {
    kitchen_.addParticles("okicon(2017-11-15T11.45.221).plist", {.at = {460, 411}}, 1);
    loopSound(kDripSound);
    vanilla_dropper->setPosition({463, 491});
    // The hand-over waits for the fade, so the vanilla is in full view before the dropper goes
    // back.
    vanilla_in_bowl->run(sequence(fadeTo(1.8f, engine::kOpaque), kitchen_.handOver()));
  };
  addFlavour(kVanilla, dropper, drip,
             [this, dropper] { vanilla_dropper->run(sequence(dropper.goBack(), kitchen_.hint())); });
}

void IceCreamBowl::addHoney() {
  const Dipper stick{honey_jar, kHoneyWithStick, "Honey_Without_Stick.png", honey_stick, kStickHome};
  const auto drizzle = [this] {
    loopSound(kDripSound);
    honey_stick->setPosition({506, 514});
    // The honey shows at once when the stream has gone, after 1 s, where the vanilla fades in.
    honey_stream->run(sequence(scaleTo(1, 1), disappear(),
                               call([this] { honey_in_bowl->setOpacity(engine::kOpaque); }),
                               kitchen_.handOver()));
  };
  addFlavour(kHoney, stick, drizzle, [this, stick] {
    // Takes 0.3 s, and the jar sets off after 0.6 s, so it leaves with the stick in its picture. A
    // return longer than that would leave the loose stick behind on the table.
    honey_stick->run(stick.goBack());
    kitchen_.clinkAfter({0.8f, 0.8f, 1.1f});
    clearOut({{vanilla_bottle, 0.5f, -1000}, {honey_jar, 0.6f, -1000}});
    stir_spoon->run(sequence(arrive(1.1f, kSpoonHome), kitchen_.hint()));
  });
}

void IceCreamBowl::addStirring() {
  const auto finish = [this] {
    kitchen_.hushAndPraise();
    stir_spoon_in_use->hide();
    stir_spoon->show();
    stir_spoon->run(moveTo(0.5f, kSpoonParked));
    kitchen_.creditAfter(0.5f);
    kitchen_.clinkAfter({1.1f});
    // The wrap is a child of the bowl, so this place and the one in addWrapping() are in the
    // bowl's space.
    plastic_wrap->run(sequence(moveTo(0.5f, {193, 384}), kitchen_.hint()));
  };
  kitchen_.addDragStage({.ready = kStir,
                         .tool = stir_spoon,
                         .home = kSpoonHome,
                         .drop_point = {450, 410},
                         .on_drop = [this] { stir(); },
                         .hand_over = finish});
}

void IceCreamBowl::stir() {
  loopSound("mix.mp3");
  stir_spoon->hide();
  // Set while the spoon is hidden: when addStirring() shows it again, it sets off from here to its
  // parking place.
  stir_spoon->setPosition({546, 647.21f});
  stir_spoon_in_use->show();
  // The added flavours fade within 0.5 s, so that the animated blend alone is seen for the rest of
  // the stirring.
  for (Sprite* flavour : {honey_in_bowl, vanilla_in_bowl}) flavour->run(fadeTo(0.5f, 0));
  // Five pictures at 0.2 s, twice over, last 2 s. The step does not wait for them: its hand-over
  // hangs on the spoon's movements below.
  blend_in_bowl->run(repeat(2, animate(0.2f, numbered("Banana_Chocolate_Animation_Bowl_", 1, 5))));
  stir_spoon_in_use->run(sequence(moveTo(0.3f, {485, 519}),
                                  repeat(2, path(0.3f, {{479, 452}, {575, 496}, {388, 493}})), wait(0.2f),
                                  kitchen_.handOver()));
}

void IceCreamBowl::addWrapping() {
  const auto cover = [this] {
    kitchen_.clinkAfter({0.3f});
    // It may still be on its way in, and the two moves would add up to a place beside the bowl.
    plastic_wrap->dropMoves();
    // The target is in the bowl's space, so the wrap lands on the bowl wherever that stands.
    plastic_wrap->run(sequence(moveTo(0.5f, {150, 147}), kitchen_.handOver()));
  };
  const auto finish = [this] {
    kitchen_.hushAndPraise();
    kitchen_.creditAfter(0.5f);
    kitchen_.hintAfter(0.5f);
  };
  // This stage is ready from the hand-over of the stirring, before the wrap has arrived, and takes
  // a tap anywhere. That is how the tap can meet a wrap still on the move.
  kitchen_.addTapStage({.ready = kWrap,
                        .targets = {kitchen_.anywhere()},
                        .ends_touch = true,
                        .on_tap = cover,
                        .hand_over = finish});
}

}  // namespace kitchen
