/*
 * Sets up a whole dessert scene in advance and then lets the player's progress drive it. The
 * constructor creates the sprites and registers stages under step numbers; the callbacks stored in
 * those stages do their work later. Control passes along these callbacks: cutting brings the
 * stove, cooking brings the sieve, the sieve brings the ingredients, and the end of one pour or
 * mix brings or hints at the next thing needed. The functions share sprite pointers held as
 * members, so the bowl's layers must exist before the pours that use them are described.
 */
#include "kitchen/recipes/mango_dessert.h"

#include "kitchen/stations/work.h"
#include "stepbook/books.h"

namespace kitchen {
namespace {

// The numbers must leave room for what runs at them. A drag stage takes three: condensed milk is
// ready at 39, dragged at 40, poured at 41, and its hand-over leads to 42, the cream. A plain
// hand-over takes one, as from 60 to 61, 64 to 65 and 68 to 69. The first pour follows the same
// rule, so kMilk has to come out at 36 to lead to 39; a change in the length of an earlier station
// shifts it.
enum Step {
  kStove = MangoCutting::kNextStep,
  kSieve = kStove + Stove::kNextStep,
  kMilk = kSieve + Sieve::kNextStep,
  kCondensedMilk = 39,
  kCream = 42,
  kMango = 45,
  kBoiledSago = 48,
  kFirstMix = 51,
  kJello = 54,
  kSecondMix = 57,
  kBowlGone = 60,
  kGlass = 61,
  kGlassFull = 64,
  kTopping = 65,
  kServe = 68,
  kDone = 69,
};

constexpr Vec2 kMilkHome{665, 523};
constexpr Vec2 kCreamHome{306, 223};
constexpr Vec2 kMangoHome{161, 371};
constexpr Vec2 kRightPlace = MixingBowl::kRightPlace;
constexpr Vec2 kBowlMouth{433, 446};
// Two points left of kBowlMouth; the boiled sago and the jello use it as their drop point.
constexpr Vec2 kLeftOfMouth{431, 446};
constexpr Vec2 kSpoonExit{930.4f, 272.23f};

constexpr const char* kMangoCubes = "InMango_In_Bowl.png";
constexpr const char* kMixture = "All_Mix_Ingredients_Animation_";

}  // namespace

// Members are built in the order the header declares them, so utensils_ is ready when stove_,
// sieve_ and bowl_ receive it. The callbacks name members that are built later, such as stove_
// inside the one given to cutting_, and so may run only after construction.
Mango_Dessert::Mango_Dessert()
    : Kitchen({.recipe = 6,
               .step_book = stepbook::MangoScheck_list::createScene,
               .card = "Mango_Tapoiaca_Dessert_Ingredients.png",
               .first_instruction = "Take_One_Mango_(500gm).png",
               .hand_at = {398.8f, 305.58f},
               .hand_bob = {{{398.8f, 305.58f}, {398.8f, 322.7f}}},
               .finale_at = {413, 577}}),
      cutting_(*this, [this] { stove_.bringIn(1.6f); }),
      utensils_(*this),
      stove_(*this, utensils_,
             {.first_step = kStove,
              .sago_picture = "Sago_In_Pot.png",
              .sago_at = {212.4f, 210.93f},
              .sago_scale = 1.1f,
              .sago_under_water = true,
              .hints_as_jug_leaves = true,
              .bring_sago = [this] { bringSago(); }}),
      sieve_(*this, utensils_,
             {.first_step = kSieve,
              .hints_at_sieve = true,
              .spoon_exit = kSpoonExit,
              .bring_next = [this] { bringIngredients(); }}),
      bowl_(*this, utensils_),
      glass_(*this, {.ready = kGlass,
                     .drink = "Mango_Dessert_Drink.png",
                     .bowl = "Mango_Dessert_Drink_Bowl_On_Table.png",
                     .full_spoon = "Spoon_With_Fill_Mango_Dessert_Drink_Empty.png",
                     .tilted_spoon = "Spoon_With_Fill_Mango_Dessert_Drink_Fall_In_Glass.png",
                     .stream = "Mango_Dessert_Drink_Fall_In_Glass_Animation_",
                     .dish = "Glass_Final.png"}) {
  utensils_.stir_spoon_in_use->setZ(kDraggedZ);
  addCues();
  addDrySago();
  addCooking();
  // Has to precede the functions below, which copy the layer pointers into their pours and mixes
  // by value. Called later, it would leave them with pointers that were never set.
  fillBowl();
  addLiquids();
  addMango();
  addBoiledSago();
  addJello();
  addMixes();
  // The topping's finish callback ends in a delayed hand-over at step 68, which this one answers
  // by serving the glass.
  addHandOver(kServe, [this] { glass_.serve(); });
}

void Mango_Dessert::addCues() {
  addHints({{kMilk, {683, 482}, {461, 381}}, {kCream, {329, 168}, {455, 374}}});
  // These three steps use things that wait at the same place on the right, so one hint made by the
  // bowl fits them all.
  for (const int step : {kCondensedMilk, kBoiledSago, kJello}) addHints({MixingBowl::hintFromRight(step)});
  // The same bowl of cubes is dragged from the same home in both steps, the second time to the
  // glass.
  for (const int step : {kMango, kTopping}) addHints({{step, {172, 319}, {457, 372}}});
  for (const int step : {kFirstMix, kSecondMix}) addHints({{step, Utensils::kHintStart, {304.8f, 485.1f}}});
  addInstructions({{kStove + Stove::kLight, "Take_A_One_Stove.png"},
                   {kStove + Stove::kPot, "Take_A_Pot_And_Put_On_Stove.png"},
                   {kStove + Stove::kWater, "Add_4_Cup_Water_Into_The_Pot.png"},
                   {kStove + Stove::kSago, "Add_12_Cup_TapiocaSago_Into_The_Pot"},
                   {kStove + Stove::kCook, "Cook_Until_Transparent_By_Spoon.png"},
                   {kMilk, "Add_2_Cup_Milk_Into_The_Bowl.png"},
                   {kCondensedMilk, "Add_34_Cup_Condensed_Milk"},
                   {kCream, "Add_1_Cup_Heavy_Cream.png"},
                   {kMango, "Mix_The_Mango_Cubes.png"},
                   {kBoiledSago, "Add_Boiled_SagoTapioca_Into_Bowl"},
                   {kFirstMix, "Mix_Well_With_Spoon.png"},
                   {kJello, "Add_Jello_Into_The_Bowl.png"},
                   {kSecondMix, "Mix_Well_With_Spoon.png"},
                   {kGlass, "Pour_Into_Glass_With_Spoon.png"},
                   {kTopping, "Add_Mango_Cubes_Into_The_Glass.png"},
                   {kDone, "Mango_Tapioca_Dessert.png"}});
}

void Mango_Dessert::bringSago() {
  clinkAfter({1.1f});
  utensils_.sago_small_bowl->run(arrive(0.3f, Utensils::kSmallBowlPlace));
  utensils_.sago_spoon->run(arrive(0.5f, Utensils::kSpoonHome));
}

// Describes the pour of dry sago into the pot. The stir spoon is sent for in the hand-over, so it
// comes only after the pour, in time for the cooking stage.
void Mango_Dessert::addDrySago() {
  const auto bring_spoon = [this] {
    clinkAfter({0.3f, 1.1f});
    utensils_.bringStirSpoon(0.5f);
  };
  utensils_.add(Utensils::DrySago{.ready = kStove + Stove::kSago,
                                  .drop_point = {363.6f, 596.73f},
                                  .over_vessel = {329.6f, 745.24f},
                                  .particles_at = {.at = {291, 696}, .global_z = 1},
                                  .layer = stove_.sago(),
                                  .hand_over = bring_spoon});
}

void Mango_Dessert::addCooking() {
  // The spoon is the pot's child, and waits far to its right; these are points of the pot.
  constexpr Vec2 kRight{333.6f, 312.79f}, kLeft{153.6f, 313.69f}, kFar{250.8f, 354.25f},
      kNear{230.4f, 272.23f};
  // Handed to the stove to run when cooking is over; the sieve's own steps start at kSieve,
  // straight after the stove's.
  const auto bring_sieve = [this] {
    clinkAfter({0.8f, 3.7f});
    sieve_.bringIn();
  };
  // The route goes round the pot and then twice between the far and near points. Both parts end at
  // kNear, so each repeat starts where the last one stopped. The exit point is the one the sieve's
  // spoon uses too.
  stove_.addCooking(
      {.in_use = stove_.vessel()->addSprite("Big_Spoon_Use_Sieve.png", {{1000, 349.75f}, 1.1f}),
       .from = kRight,
       .route = sequence(wait(0.1f), path(0.3f, {kLeft, kFar, kNear, kRight, kLeft, kFar, kNear}),
                         repeat(2, path(0.2f, {kFar, kNear}))),
       .spoon_exit = kSpoonExit,
       .bring_next = bring_sieve});
}

// Makes the bowl's contents as children of its back half, so the positions are points of that
// picture and the contents travel with it when it leaves.
void Mango_Dessert::fillBowl() {
  Sprite* bowl = bowl_.mix_bowl_back;
  milk_in_bowl = bowl->addClear("Milk_In_Bowl.png", {173, 80});
  cream_in_bowl = bowl->addClear("Heavy_Cream_In_Bowl.png", {173, 80});
  condensed_milk_in_bowl = bowl->addClear("Condensed_Milk_In_Bowl.png", {181, 53});
  mango_in_bowl = bowl->addClear("Mango_In_Bowl.png", {179, 80});
  // The two mixture sprites divide the numbered pictures between them: this one shows 1 to 3 in
  // the first mix, while mix_anim_end starts at 4 and goes on with 5 to 8 in the second.
  mix_anim = bowl->addHidden(numbered(kMixture, 1), {177, 72});
  mix_anim_end = bowl->addClear(numbered(kMixture, 4), {177, 72});
  filtered_sago_in_bowl = bowl->addClear("Sago_Filter_In_Bowl.png", {195, 93});
}

// Runs once the sieve is finished. The milk gets the largest arrive() value, 0.8, and carries the
// hint, because it is the first ingredient to be used and the player should be pointed to it when
// it is in place.
void Mango_Dessert::bringIngredients() {
  bowl_.bringIn();
  condensed_milk_can->run(arrive(0.5f, kRightPlace));
  cream_bowl->run(arrive(0.6f, kCreamHome));
  mango_cubes_bowl->run(arrive(0.7f, kMangoHome));
  milk_pack->run(sequence(arrive(0.8f, kMilkHome), hint()));
}

void Mango_Dessert::addLiquids() {
  // Shared by the milk and the condensed milk. What follows each of them is already on the table,
  // so finishing means only removing the used container and then showing the next hint.
  const auto add_whisked_away = [this](int ready, const StreamPour& pour, Vec2 home) {
    // The bottle is copied into the callback because pour is a reference to a description that is
    // gone by the time the callback runs.
    const auto finish = [this, used = pour.bottle] {
      creditAfter(0.2f);
      clinkAfter({0.2f});
      used->run(sequence(whisk(used, 0.3f, 500), hint()));
    };
    addWork(*this, pour, MixingBowl::stage(ready, pour.bottle, home, kBowlMouth, finish));
  };

  // Waits off to the right at the height of its home, so it slides in level.
  milk_pack = addSprite("Milk_on_Table.png", {{1200, kMilkHome.y}});
  add_whisked_away(kMilk,
                   {.bottle = milk_pack,
                    .set_down = {516, 601},
                    .tilted = addHidden("Milk_Fall_In_Mixture.png", {504, 644}),
                    .stream = addHidden(milkFrames().front(), {401, 543}),
                    .frames = milkFrames(),
                    .sound = kWaterSound,
                    .layers = {milk_in_bowl}},
                   kMilkHome);

  const StreamPour condensed_milk = bowl_.makeCondensedMilk(condensed_milk_in_bowl);
  // The bowl station makes the sprite; the pointer is kept because bringIngredients() has to move
  // it later.
  condensed_milk_can = condensed_milk.bottle;
  add_whisked_away(kCondensedMilk, condensed_milk, kRightPlace);

  const StreamPour cream = bowl_.makeCream({-1000, kCreamHome.y}, cream_in_bowl);
  cream_bowl = cream.bottle;
  // Unlike the two pours above, the cream's bowl is swapped for its empty picture and sent off to
  // the left. The mango is already on the table, so a hint is enough to go on.
  const auto finish = [this] {
    cream_bowl->setPicture(kEmptyCreamBowl);
    dismiss(cream_bowl);
    hintAfter(0.5f);
  };
  addWork(*this, cream, MixingBowl::stage(kCream, cream_bowl, kCreamHome, kBowlMouth, finish));
}

void Mango_Dessert::addMango() {
  const TumblePour pour = bowl_.makePieces({.full = kMangoCubes,
                                            .tilted = "Mango_Fall_In_Bowl.png",
                                            .emptied = "33Mango_In_Bowl_Empty.png",
                                            .parked = {-1000, kMangoHome.y},
                                            .particles = "Mango.plist",
                                            .particles_at = {470, 562}},
                                           mango_in_bowl);
  mango_cubes_bowl = pour.bowl;
  // filtered_sago_bowl is still unset here and is assigned in addBoiledSago(). This works because
  // the callback captures this and reads the member only when it runs.
  const auto finish = [this] {
    dismiss(mango_cubes_bowl);
    clinkAfter({0.8f});
    filtered_sago_bowl->run(sequence(arrive(0.5f, kRightPlace), hint()));
  };
  addWork(*this, pour, MixingBowl::stage(kMango, mango_cubes_bowl, kMangoHome, kBowlMouth, finish));
  // Passes the description on so that the topping can reuse the same bowl, tilted picture and
  // particles.
  addTopping(pour);
}

void Mango_Dessert::addBoiledSago() {
  const TumblePour pour = bowl_.makeSago({460, 586}, filtered_sago_in_bowl);
  filtered_sago_bowl = pour.bowl;
  // The next step is the first mix, so the spoon comes in place of another ingredient.
  const auto finish = [this] { swapForSpoon(filtered_sago_bowl); };
  addWork(*this, pour, MixingBowl::stage(kBoiledSago, filtered_sago_bowl, kRightPlace, kLeftOfMouth, finish));
}

void Mango_Dessert::addJello() {
  // The jello has no layer of its own: one picture of the mixture fades into the next.
  const TumblePour pour = bowl_.makePieces({.full = "Jello_Bowl_On_Table.png",
                                            .tilted = "Jello_Fall_In_Bowl.png",
                                            .emptied = "22Jello_Bowl_On_Table_Empty.png",
                                            .parked = MixingBowl::kParkedRight,
                                            .particles = "jellyyello.plist",
                                            .particles_at = {465, 568}},
                                           mix_anim_end);
  jello_bowl = pour.bowl;
  DragStage stage =
      MixingBowl::stage(kJello, jello_bowl, kRightPlace, kLeftOfMouth, [this] { swapForSpoon(jello_bowl); });
  // Fades the old mixture over exactly the seconds of the pour, so it is gone when the pour ends.
  // It must be set before the stage is moved into addWork().
  stage.on_drop = [this, seconds = pour.seconds] { mix_anim->run(fadeTo(seconds, 0)); };
  addWork(*this, pour, std::move(stage));
}

// Shows no hint and changes no step, so callers must add whatever comes next. The sprite is kept,
// which lets the mango bowl return for the topping.
void Mango_Dessert::dismiss(Sprite* bowl) {
  creditAfter(0.2f);
  clinkAfter({0.2f});
  bowl->run(leave(bowl, 0, -900));
}

// Two clinks sound, at 0.2 for the bowl and at 0.8 for the spoon. The second is 0.3 more than the
// value given to bringStirSpoon(), the same gap used with arrive() elsewhere; change both
// together.
void Mango_Dessert::swapForSpoon(Sprite* bowl) {
  dismiss(bowl);
  clinkAfter({0.8f});
  utensils_.bringStirSpoon(0.5f);
}

void Mango_Dessert::addMixes() {
  const auto bring_jello = [this] {
    creditAfter(0.2f);
    clinkAfter({0.8f});
    jello_bowl->run(sequence(arrive(0.5f, kRightPlace), hint()));
  };
  // Lists the five separate ingredients as layers, which the single mixture sprite takes over
  // from. The second mix lists none, since by then the bowl shows only mix_anim_end.
  bowl_.add(
      {.ready = kFirstMix,
       .layers = {condensed_milk_in_bowl, cream_in_bowl, milk_in_bowl, mango_in_bowl, filtered_sago_in_bowl},
       .mixture = mix_anim,
       .frames = inOrder(kMixture, {1, 2, 3, 1, 2, 3}),
       .hand_over = bring_jello});

  const auto clear_away = [this] {
    creditAfter(0.2f);
    clinkAfter({0.8f});
    bowl_.mix_bowl_front->run(sequence(wait(0.5f), disappear()));
    // The hand-over comes last in the sequence, so the glass is not called for until the bowl has
    // left. The contents go with the back half; the front half is merely hidden.
    bowl_.mix_bowl_back->run(sequence(leave(bowl_.mix_bowl_back, 0.5f, 700), handOver()));
  };
  bowl_.add({.ready = kSecondMix,
             .mixture = mix_anim_end,
             .frames = inOrder(kMixture, {5, 6, 7, 8, 7, 8, 7, 8}),
             .hand_over = clear_away});
  // Step 60 exists for this hand-over, which leads to 61, where the glass station is set to begin.
  addHandOver(kBowlGone, [this] {
    clinkAfter({0.3f, 0.7f});
    glass_.bringIn(0, 0.2f);
  });
}

// The bowl of cubes comes back full, and is poured once more.
void Mango_Dessert::addTopping(const TumblePour& into_bowl) {
  addHandOver(kGlassFull, [this] {
    clinkAfter({0.3f});
    // The earlier pour leaves the bowl with its emptied picture, so the full one is restored
    // before it comes back.
    mango_cubes_bowl->setPicture(kMangoCubes);
    mango_cubes_bowl->run(sequence(arrive(0, kMangoHome), hint()));
  });

  // The copy still points to the same sprites as the first pour. Only the places and the layer are
  // changed, and the step number keeps the two stages on one bowl apart: 45 for the bowl, 65 for
  // the glass.
  TumblePour pour = into_bowl;
  pour.set_down = {300, 630};
  pour.particles_at = {{474, 691}};
  pour.layers = {glass_.glass()->addClear("Jello_In_Bowl.png", {123, 237}, 0.8f)};
  DragStage stage = MixingBowl::stage(kTopping, mango_cubes_bowl, kMangoHome, {423, 571}, [this] {
    dismiss(mango_cubes_bowl);
    handOverAfter(0.5f);
  });
  // The tilted picture is shared with the first pour, so it is moved only when this pour starts.
  // Moving it during set-up would put it over the glass while the cubes are still falling into the
  // mixing bowl.
  stage.on_drop = [tilted = pour.tilted] { tilted->setPosition({517, 749}); };
  addWork(*this, pour, std::move(stage));
}

}  // namespace kitchen
