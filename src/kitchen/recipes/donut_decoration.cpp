/*
 * Makes a mixed drink in one glass: after the lemon is cut, fruit and mint tumble in, sugar is
 * added, a mortar pounds it all, and ice, juice, soda, stirring and pulp follow. The glass is a
 * stack of sprites created in drawing order between a back and a front, and each step fades in or
 * animates one part of the stack. Stages are registered once, in the constructor, and are then
 * linked by step numbers and hand-overs. Serving swaps the whole stack for a single finished
 * picture.
 */
#include "kitchen/recipes/donut_decoration.h"

#include "kitchen/stations/two_spoons.h"
#include "stepbook/books.h"

namespace kitchen {
namespace {

// The numbers leave room for the steps inside a stage. Most drags take three, as from 13 to 16.
// The mortar has no hand-over and takes two, 22 to 24, and so does the tapping, 24 to 26. A
// changed stage shifts every number after it.
enum Step {
  kLemon = LemonCutting::kNextStep,
  kOrange = 13,
  kMint = 16,
  kSugar = 19,
  kMortar = 22,
  kPound = 24,
  kIce = 26,
  kJuice = 29,
  kSoda = 32,
  kStir = 35,
  kPulp = 38,
  kServe = 41,
  kDone = 42,
};

// The front starts at the default z and is raised to this by the first fruit that is poured.
constexpr int kGlassFrontZ = 1;

constexpr Vec2 kGlassMouth{403.2f, 594.03f};
// The two side points lie 20 to either side of the mouth, at x 383.2 and 423.2. Juice, spoon and
// pulp come from the right and use the left one; the soda comes from the left and uses the right
// one, so each is carried a little past the middle.
constexpr Vec2 kLeftOfMouth{383.2f, 594.03f};
constexpr Vec2 kRightOfMouth{423.2f, 594.03f};
constexpr Vec2 kTiltedBowl{542.4f, 693.18f};

constexpr Vec2 kLemonHome{640.6f, 277.63f};
constexpr Vec2 kOrangeHome{375.6f, 241.08f};
constexpr Vec2 kMintHome{645.4f, 438.99f};
constexpr Vec2 kSugarSpoonHome{249.6f, 362.37f};
constexpr Vec2 kMortarHome{178.8f, 424.56f};
constexpr Vec2 kIceBowlHome{195.6f, 288.45f};
constexpr Vec2 kIceSpoonHome{266.4f, 327.21f};
constexpr Vec2 kJuiceHome{637.2f, 495.77f};
constexpr Vec2 kSodaHome{168, 540.85f};
constexpr Vec2 kStirSpoonHome{594, 667.94f};
constexpr Vec2 kPulpHome{554.4f, 265.01f};

// Gives the parking place for a tool at its own height, so that it slides in and out level. The
// juice, at home on {637.2, 495.77}, waits at {1020, 495.77}.
constexpr Vec2 offRight(Vec2 home) {
  return {1020, home.y};
}

// The default x is where tools wait before they are needed; addPulp passes -120 when it sends them
// away for good.
constexpr Vec2 offLeft(Vec2 home, float x = -100) {
  return {x, home.y};
}

}  // namespace

// cutting_ is given setTable as its callback before any sprite exists, so it may call it only
// after the body has run. In the body, both build functions come first because the pours below
// copy the sprite pointers.
Donut_decoration::Donut_decoration()
    : Kitchen({.recipe = 1,
               .step_book = stepbook::check_list::createScene,
               .card = "notes_Ingredients.png",
               .skip_at = {607.2f, 239.77f},
               .first_instruction = "Cut_lemon.png",
               .hand_at = {298.8f, 305.58f},
               .hand_bob = {{{298.8f, 305.58f}, {298.8f, 322.7f}}},
               .finale_at = {413, 577}}),
      cutting_(*this, [this] { setTable(); }) {
  buildGlass();
  buildTools();
  addCues();

  // Each fruit names the layer its pour brings out. The mint brings out mix, a picture of all
  // three fruits together, and not a layer of its own.
  addFruit(kLemon, {lemon_bowl, kLemonHome, lemon_pour, "lemofinal.plist", {480, 666}, {lemon_in_glass}});
  addFruit(kOrange, {orange_bowl, kOrangeHome, orange_pour, "Orange.plist", {468, 681}, {orange_in_glass}});
  addFruit(kMint, {mint_bowl, kMintHome, mint_pour, "Leaves.plist", {497, 670}, {mix}});
  addSugar();
  addMortar();
  addIce();
  addJuice();
  addSoda();
  addStirring();
  addPulp();
  addHandOver(kServe, [this] { serve(); });
}

// The order of creation is the drawing order: back, contents, tools in use, and the front last.
// Contents made with addClear are there to be faded in, while those made with addHidden are
// switched on with show. A new layer has to go in between the back and the front, or it will seem
// to lie outside the glass.
void Donut_decoration::buildGlass() {
  glass_back = addHidden("Glass_Back.png", {406.8f, 603.04f});
  lemon_in_glass = addClear("Lemon_In_Glass.png", {403, 437.18f}, 1.1f);
  lemon_pour = addHidden("Lemon_Fall_In_Glass.png", kTiltedBowl);
  orange_pour = addHidden("Orange_Fall_In_Glass.png", kTiltedBowl);
  orange_in_glass = addClear("Orange_In_Glass.png", {408, 482.25f}, 1.1f);
  mint_pour = addHidden("Mint_Leaves_Fall_In_Glass.png", kTiltedBowl);
  mix = addClear("Lemon_Orange_Mint_Mix.png", {405.6f, 484.31f}, 1.1f);
  sugar_mix = addClear("Lemon_Orange_Mint_Sugar_Mix.png", {414, 493.97f});
  crush_ice_in_glass = addClear("Crush_Ice_In_Glass.png", {410.4f, 507.49f});
  juice = addClear("Juice.png", {406.8f, 518.31f});
  orange_juice_in_glass = addClear("Orange_Juice_In_Glass.png", {405.6f, 575.1f});
  soda_in_glass = addClear("Soda_Pur_Pur.png", {414, 589.52f});
  ingredients_anim = addHidden("Ingredients_Animation_01.png", {404.4f, 517.41f});
  // Three slices fill the rim, but they act as one layer: the pulp's pour takes the whole list.
  pulp_slice = {addClear("Orange_Pulp_Slice_01.png", {357.6f, 592.23f}, 1.1f),
                addClear("Orange_Pulp_Slice_02.png", {444, 592.23f}, 1.1f),
                addClear("Orange_Pulp_Slice_03.png", {400.8f, 582.31f}, 1.1f)};
  mortar_use = addHidden("Mortar_Use.png", {414, 707.61f});
  orange_juice_pour = addHidden("Orange_Juice_Fall_In_Glass.png", {578.4f, 701.3f});
  orange_juice_stream = addHidden("Orange_Juice_Animtaion_01.png", {435.6f, 608.45f}, 1.5f);
  orange_pulp_pour = addHidden("Orange_Pulp_Fall_In_Glass.png", kTiltedBowl);
  soda_pour = addHidden("Plan_Soda_Fall_In_Glass.png", {210, 681.46f});
  soda_stream = addHidden("Plan_Soda_Animtaion_01.png", {398.4f, 593.13f}, 1.5f);
  stir_spoon_in_use = addHidden("Big_Spoon.png", {438, 568.79f});
  glass_front = addHidden("Glass_Front.png", {394.8f, 475.04f});
}

// The first six tools are hidden at their homes, because setTable makes them appear on the spot.
// The rest are visible but parked beyond the edge, and slide in later.
void Donut_decoration::buildTools() {
  lemon_bowl = addHidden("Lemon_Bowl_on_Table.png", kLemonHome);
  mint_bowl = addHidden("Mint_Bowl_on_Table.png", kMintHome);
  orange_bowl = addHidden("Orange_Bowl_on_Table.png", kOrangeHome);
  sugar_powder = addHidden("Sugar_Powder_on_Table.png", {148.8f, 320.82f});
  sugar_spoon = addHidden("Sugar_Spoon.png", kSugarSpoonHome);
  mortar_on_table = addHidden("Mortar_on_Table.png", kMortarHome);

  orange_juice_bottle = addSprite("Orange_Juice_on_Table.png", {offRight(kJuiceHome)});
  orange_pulp_bowl = addSprite("Orange_Pulp_Bowl_on_Table.png", {offRight(kPulpHome)});
  crush_ice_bowl = addSprite("Crush_Ice_Bowl_on_Table.png", {offLeft(kIceBowlHome)});
  ice_spoon = addSprite("Spoon_empty.png", {offLeft(kIceSpoonHome)});
  plane_soda = addSprite("Plane_Soda_on_Table.png", {offLeft(kSodaHome)});
  stir_spoon = addSprite("Big_Spoon.png", {offRight(kStirSpoonHome)});
  final_glass = addHidden("Quelta_Glass.png", {442.8f, 535.44f});

  // It overlaps the glass, and would seem to be inside it once a pour has raised its front.
  orange_bowl->setZ(kGlassFrontZ + 1);
}

void Donut_decoration::addCues() {
  // Pounding has a hint but no instruction of its own below, since it continues what the mortar's
  // instruction asked for.
  addHints({{kLemon, {675.6f, 235.27f}, {440.4f, 541.75f}},
            {kOrange, {415.2f, 210.03f}, {433.2f, 552.56f}},
            {kMint, {682.8f, 401.13f}, {424.8f, 531.83f}},
            {kSugar, {181.2f, 278.54f}, {428.4f, 539.94f}},
            {kMortar, {190.8f, 375.89f}, {438, 545.35f}},
            {kPound, {346.8f, 679.66f}, {364.8f, 678.76f}, 90},
            {kIce, {304.8f, 290.25f}, {438, 550.76f}},
            {kJuice, {672, 556.17f}, {432, 557.07f}},
            {kSoda, {200.4f, 649.01f}, {433.2f, 542.65f}},
            {kStir, {580.8f, 524.62f}, {478.8f, 539.04f}},
            {kPulp, {588, 235.27f}, {430.8f, 545.35f}}});
  // Sugar and ice, the two steps that use addTwoSpoons, are the ones marked once.
  addInstructions({{kLemon, "four_lemon_piece_in_glass.png"},
                   {kOrange, "drop_some_orange.png"},
                   {kMint, "drop_some_meant_leaves.png"},
                   {.step = kSugar, .picture = "Add_some_sugar_powder.png", .once = true},
                   {kMortar, "ingredients_with_mortar.png"},
                   {.step = kIce, .picture = "add_some_cruse_ice.png", .once = true},
                   {kJuice, "add_some_orange_juice.png"},
                   {kSoda, "add_half_plan_soda.png"},
                   {kStir, "ingredients_with_spoon.png"},
                   {kPulp, "Add_some_pulp_of_orange.png"},
                   {kDone, "Quelta_Drinks.png"}});
}

// Runs when the lemon has been cut. Back and front of the glass are in the list together with the
// first tools; what lies between them stays clear or hidden until its step.
void Donut_decoration::setTable() {
  showAllAfter(0.5f, {glass_back, lemon_bowl, mint_bowl, orange_bowl, sugar_powder, sugar_spoon,
                      mortar_on_table, glass_front});
}

// Takes the ready-made stage of the pour and replaces just its drop, so that the glass front is
// raised as well. The pour is captured by copy: the argument is a temporary from the constructor
// and is long gone when the drop happens.
void Donut_decoration::addFruit(int ready, const BowlPour& pour) {
  DragStage stage = pour.stage(*this, ready, kGlassMouth);
  stage.on_drop = [this, pour] { pourIntoGlass(pour); };
  addDragStage(std::move(stage));
}

// Used by lemon, orange, mint and pulp. Nothing lowers the front again, so from the first pour on
// it stays at 1, and setting it again changes nothing.
void Donut_decoration::pourIntoGlass(const BowlPour& pour) {
  pour.start(*this);
  glass_front->setZ(kGlassFrontZ);  // The pieces, added last, are to fall behind it.
}

void Donut_decoration::addSugar() {
  SpoonPour pour{sugar_spoon, {498, 672.45f}, numbered("Sugar_Spoon_Animation_", 1, 4), sugar_mix};
  // Adds the resting picture as the fifth frame, so the spoon looks as it did on the table once
  // the sugar has fallen. The lambda below copies the pour, so this has to be done before it.
  pour.frames.emplace_back("Sugar_Spoon.png");
  addTwoSpoons(*this, {.stage = {.ready = kSugar,
                                 .tool = sugar_spoon,
                                 .home = kSugarSpoonHome,
                                 .drop_point = kGlassMouth,
                                 .on_drop = [this, pour] { pour.start(*this); }},
                       .marks_tool = false});
}

// Registers two linked stages: dragging the mortar to the glass, then tapping it. The drop swaps
// the table sprite for mortar_use, and that is the sprite the taps are aimed at, so it must be
// showing by then.
void Donut_decoration::addMortar() {
  const auto stand_in_glass = [this] {
    playSound(kChoiceSound);
    mortar_on_table->hide();
    mortar_use->show();
    // The drag stage has no hand-over to give the next hint, so the drop asks for it at once.
    hintAfter(0);
  };
  addDragStage({.ready = kMortar,
                .tool = mortar_on_table,
                .home = kMortarHome,
                .drop_point = kGlassMouth,
                .on_drop = stand_in_glass});
  addTapStage({.ready = kPound,
               .targets = {mortar_use},
               .on_tap = [this] { pound(); },
               .hand_over = [this] { finishPounding(); }});
}

// One tap gives two strokes, and the end of the second hands over to finishPounding. It runs twice
// in all; the second time the whole fruits are already gone, and making them disappear again does
// no harm.
void Donut_decoration::pound() {
  loopSound("spreading_soap.mp3");
  // The whole fruits stay for 0.2 seconds after the crushed picture has appeared, so the glass is
  // not empty in between.
  for (Sprite* whole_fruit : {lemon_in_glass, mix, orange_in_glass})
    whole_fruit->run(sequence(wait(0.2f), disappear()));
  ingredients_anim->run(sequence(appear(), animate(0.2f, numbered("Ingredients_Animation_", 1, 5))));
  mortar_use->run(sequence(repeat(2, path(0.2f, {{408, 599.44f}, {408, 630.08f}})), handOver()));
}

// Runs after each tap. The first time the count becomes 1 and the step is set back to kPound, so
// the same tap stage is ready again; the second time it becomes 2 and the code goes on to change
// the table.
void Donut_decoration::finishPounding() {
  hushAndPraise();
  if (++pound_count == 1) {
    goToStep(kPound);
    hintAfter(0);
    return;
  }
  mortar_use->hide();
  mortar_on_table->show();
  // The table sprite was hidden where it had been dropped. It is placed beside the glass first, so
  // that it seems to be lifted out and then moves home.
  mortar_on_table->setPosition({312, 655.32f});
  mortar_on_table->run(moveTo(0.5f, kMortarHome));
  creditAfter(0.5f);

  // The times run on from one list to the next: old tools go from 0.7 to 1.1, new ones come from
  // 1.2 to 1.5. The soda is last and carries the hint, so the player is not prompted for the ice
  // until the table is complete.
  clearOut({{mint_bowl, 0.7f, 500},
            {lemon_bowl, 0.8f, 500},
            {orange_bowl, 0.9f, 500},
            {sugar_powder, 1, -700},
            {sugar_spoon, 1, -700},
            {mortar_on_table, 1.1f, -700}});
  orange_juice_bottle->run(arrive(1.2f, kJuiceHome, backOut));
  orange_pulp_bowl->run(arrive(1.3f, kPulpHome, backOut));
  crush_ice_bowl->run(arrive(1.4f, kIceBowlHome, backOut));
  ice_spoon->run(arrive(1.4f, kIceSpoonHome, backOut));
  plane_soda->run(sequence(arrive(1.5f, kSodaHome, backOut), hint()));
}

// Works like the sugar, except that the spoon lies empty on the table. Its picture is set to the
// full one on dragging, and so again for the second spoonful.
void Donut_decoration::addIce() {
  const SpoonPour pour{ice_spoon, {486, 710.45f}, crushedIceFrames(), crush_ice_in_glass};
  addTwoSpoons(*this, {.stage = {.ready = kIce,
                                 .tool = ice_spoon,
                                 .home = kIceSpoonHome,
                                 .drop_point = kGlassMouth,
                                 .on_drag = [this] { ice_spoon->setPicture(kFullIceSpoon); },
                                 .on_drop = [this, pour] { pour.start(*this); }},
                       .marks_tool = false});
}

// Start and finish each hold a copy of the same pour. The copies point at the same sprites, so the
// finish can put back what the start changed.
void Donut_decoration::addJuice() {
  const StreamPour pour{.bottle = orange_juice_bottle,
                        .set_down = {607.2f, 587.72f},
                        .tilted = orange_juice_pour,
                        .stream = orange_juice_stream,
                        .frames = numbered("Orange_Juice_Animtaion_", 1, 3),
                        .rounds = 2,
                        .sound = "pour_milk.mp3",
                        .layers = {juice, orange_juice_in_glass}};
  const auto finish = [this, pour] {
    pour.finish(*this);
    // The bottle goes home and stays there until the pulp is done. The soda is already standing on
    // the table, so a delayed hint is enough.
    orange_juice_bottle->run(moveTo(0.5f, kJuiceHome));
    creditAfter(0.5f);
    hintAfter(0.5f);
  };
  addDragStage({.ready = kJuice,
                .tool = orange_juice_bottle,
                .home = kJuiceHome,
                .drop_point = kLeftOfMouth,
                .on_drop = [this, pour] { pour.start(*this); },
                .hand_over = finish});
}

void Donut_decoration::addSoda() {
  const StreamPour pour{.bottle = plane_soda,
                        .set_down = {353.2f, 594.93f},
                        .tilted = soda_pour,
                        .stream = soda_stream,
                        .frames = numbered("Plan_Soda_Animtaion_", 1, 3),
                        .rounds = 2,
                        .sound = "maker_pouring_water_to_glass.mp3",
                        .layers = {soda_in_glass}};
  const auto finish = [this, pour] {
    pour.finish(*this);
    plane_soda->run(moveTo(0.5f, kSodaHome));
    creditAfter(0.5f);
    // The spoon was parked off the right edge, so here the hint has to wait for its arrival and is
    // put at the end of its sequence.
    stir_spoon->run(sequence(moveTo(0.5f, kStirSpoonHome), hint()));
  };
  addDragStage({.ready = kSoda,
                .tool = plane_soda,
                .home = kSodaHome,
                .drop_point = kRightOfMouth,
                .on_drop = [this, pour] { pour.start(*this); },
                .hand_over = finish});
}

// Two sprites play the one spoon: stir_spoon is dragged, and stir_spoon_in_use moves in the glass.
// The finish swaps them back and sends the first off to the right.
void Donut_decoration::addStirring() {
  const auto finish = [this] {
    hushAndPraise();
    stir_spoon_in_use->hide();
    stir_spoon->show();
    stir_spoon->run(moveTo(0.5f, offRight(kStirSpoonHome)));
    creditAfter(0.5f);
    hintAfter(0.5f);
  };
  addDragStage({.ready = kStir,
                .tool = stir_spoon,
                .home = kStirSpoonHome,
                .drop_point = kLeftOfMouth,
                .on_drop = [this] { stir(); },
                .hand_over = finish});
}

void Donut_decoration::stir() {
  loopSound("mix.mp3");
  stir_spoon->hide();
  // Moves the spoon while it is hidden, so that it reappears at the glass when the stirring ends,
  // and not at the point where it was dropped.
  stir_spoon->setPosition({546, 647.21f});
  stir_spoon_in_use->show();
  // The separate soda layer fades out because the stirred pictures take over from it.
  soda_in_glass->run(fadeTo(0.5f, 0));
  // Goes on where the pounding stopped: that used pictures 1 to 5, this uses 6 to 15.
  ingredients_anim->run(animate(0.2f, numbered("Ingredients_Animation_", 6, 15)));
  stir_spoon_in_use->run(
      sequence(repeat(4, path(0.2f, {{463.2f, 558.87f}, {417.6f, 568.79f}})), wait(0.2f), handOver()));
}

// Drops like the other fruit, but has its own hand-over, because this is the last ingredient and
// the table has to be cleared behind it.
void Donut_decoration::addPulp() {
  const BowlPour pour{orange_pulp_bowl, kPulpHome, orange_pulp_pour, "Mango.plist", {459, 663}, pulp_slice};
  const auto finish = [this, pour] {
    pour.finish(*this);
    creditAfter(0.1f);
    orange_juice_bottle->run(arrive(0.5f, offRight(kJuiceHome)));
    orange_pulp_bowl->run(arrive(0.6f, offRight(kPulpHome)));
    crush_ice_bowl->run(arrive(0.7f, offLeft(kIceBowlHome, -120)));
    ice_spoon->run(arrive(0.7f, offLeft(kIceSpoonHome, -120)));
    plane_soda->run(arrive(0.8f, offLeft(kSodaHome, -120)));
    // The last tool is sent off with 0.8, so a wait of 2 seconds lets the table empty before
    // kServe hands over and serve swaps the glass.
    handOverAfter(2);
  };
  addDragStage({.ready = kPulp,
                .tool = orange_pulp_bowl,
                .home = kPulpHome,
                .drop_point = kLeftOfMouth,
                .on_drop = [this, pour] { pourIntoGlass(pour); },
                .hand_over = finish});
}

// Hides what is still showing of the built-up glass and puts the finished picture in its place.
// Lemon, orange and mix are not in the list because the pounding has already removed them. A layer
// added to the glass later must be hidden here too, or it would remain beside the final picture.
void Donut_decoration::serve() {
  hideAll({glass_back, sugar_mix, crush_ice_in_glass, juice, orange_juice_in_glass, soda_in_glass,
           ingredients_anim, glass_front});
  for (Sprite* slice : pulp_slice) slice->hide();
  final_glass->show();
  instructionAfter(1.3f);
  bringInNextButton();
  setEndParticle();
}

}  // namespace kitchen
