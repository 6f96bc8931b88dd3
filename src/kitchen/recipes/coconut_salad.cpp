/*
 * Plays the first half of a recipe, from dry sago to the moment the sieve comes in. The
 * constructor creates the sprites and registers a stage for each step number; after that the
 * stages drive one another. A drop starts the work of a stage, and its hand-over clears what is
 * finished with and sends in the tool for the next step, with a hint once it has arrived. The
 * stations share one set of utensils, so a hand-over also has to leave these ready for the stage
 * that follows.
 */
#include "kitchen/recipes/coconut_salad.h"

#include "kitchen/stations/work.h"
#include "stepbook/books.h"

namespace kitchen {
namespace {

constexpr Vec2 kBigBowlMouth{362, 404};
// The sago bowl is created at x 1000 with this same y, so it slides in level, from {1000, 310} to
// {598, 310}.
constexpr Vec2 kSagoBowlHome{598, 310};

}  // namespace

// The stove and the sieve are given utensils_, which therefore has to be constructed before them.
// The callbacks passed here read sprites that the body creates later, so they must not be called
// while the stations are still being built.
CoconutSalad::CoconutSalad()
    : Kitchen({.recipe = 5,
               .step_book = stepbook::BukoSald_checkList::createScene,
               .card = "Buko_Coconut_Salad_Drinks_Ingredients.png",
               .skip_gate = false,
               .first_instruction = "Take_One_Bowl.png",
               .hand_at = {398.8f, 305.58f},
               .finale_at = {397, 594}}),
      utensils_(*this),
      stove_(
          *this, utensils_,
          {.first_step = kStove,
           .sago_picture = "Sago_Mix_In_Pot_04.png",
           .sago_at = {204, 209.13f},
           .sago_scale = 1.35f,
           .pouring_z = kOverVesselsZ,
           .bring_sago = [this] { sago_bowl_for_pot->run(sequence(arrive(0.3f, kSagoBowlHome), hint())); }}),
      sieve_(*this, utensils_,
             {.first_step = kSieve, .spoon_exit = {1020, 581}, .bring_next = [this] { bringIngredients(); }}),
      bowl_(*this, utensils_),
      glass_(*this, {.ready = kGlass,
                     .drink = "Buko_Coconut_Salad_Drinks_In_Glass.png",
                     .bowl = "Buko_Coconut_Salad_Drinks_Bowl_On_Table.png",
                     .full_spoon = "full_sppon_sald.png",
                     .tilted_spoon = "saladSpoon_With_Fill_Salad_Drinks_Fall_In_Glass.png",
                     .stream = "saladDrink_Fall_In_Glass_Animation_",
                     .dish = "saladGlass_Final.png"}) {
  // The calls below only register stages and create sprites. addWashing has to precede the
  // arrivals at the end, which already move the big bowl it creates.
  addCues();
  addWashing();
  addSagoForPot();
  addCooking();
  addMixing();
  addHandOver(kServe, [this] { glass_.serve(); });

  clinkAfter({0.3f});
  // The bowl is two sprites, with its contents between them. Every move is given to both parts
  // with the same target, or the bowl would come apart.
  for (Sprite* part : {sago_big_bowl_back, sago_big_bowl_front}) part->run(arrive(0, {289, 363}));
  utensils_.sago_small_bowl->run(arrive(0.2f, Utensils::kSmallBowlPlace));
  // The spoon has the latest time of the arrivals, 0.3, and is the first tool to be dragged, so
  // the first hint hangs on it.
  utensils_.sago_spoon->run(sequence(arrive(0.3f, Utensils::kSpoonHome), hint()));
}

void CoconutSalad::addCues() {
  // These three steps share one hint because all three tools are dropped into the same big bowl.
  for (const int step : {kDrySago, kSoak, kWash}) addHints({{step, Utensils::kHintStart, {304.8f, 375.1f}}});
  // Steps inside the stove are counted from kStove, which is 9, so the sago instruction belongs to
  // 9 plus Stove::kSago. addSagoForPot registers its stage under the same sum.
  addInstructions({{kDrySago, "1:2_Cup_Sago:Tapioca.png"},
                   {kSoak, "2_Cup_Water.png"},
                   {kWash, "Wash_It_Well.png"},
                   {kStove + Stove::kLight, "Take_A_One_Stove.png"},
                   {kStove + Stove::kPot, "Put_Pot_On_Stove.png"},
                   {kStove + Stove::kWater, "2_Cup_Water_For_Boil.png"},
                   {kStove + Stove::kSago, "Add_Sago_SagoTapioca.png"},
                   {kStove + Stove::kCook, "Cook_Until_Transparent.png"},
                   {kMeat, "Young_Coconut_(Buko)_Meat_12_Cup"},
                   {kBanana, "Medium_Size_Banana_1_Piece.png"},
                   {kCoconutWater, "Coconut_Buko_Water_2_Cup.png"},
                   {kMilk, "Evaporated_Milk_1_Cup.png"},
                   {kCondensedMilk, "Condensed_Milk_12_Cup.png"},
                   {kBoiledSago, "Add_Boiled_SagoTapioca_Into_Bowl.png"},
                   {kFirstMix, "Mix_Well_With_Spoon.png"},
                   {kJello, "Add_Mix_Jello_Into_Bowl.png"},
                   {kSecondMix, "Mix_Well_With_Spoon.png"},
                   {kSyrup, "2_Tbsp_Rose_Syrup_Into_The_Bowl.png"},
                   {kThirdMix, "Mix_Well_With_Spoon.png"},
                   {kGlass, "Pour_This_Drink_Into_The_Glass.png"},
                   {kDone, "Buko_Coconut_Salad_Drinks.png"}});
}

void CoconutSalad::addWashing() {
  const engine::Placement parked{.at = {-500, 405.63f}, .z = kUnderToolsZ};
  sago_big_bowl_back = addSprite("Sago_Big_Bowl_Back_Part.png", parked);
  // Sago and water are children of the back part: their positions are counted from it, and they
  // travel with it when the bowl leaves. They start clear, and the stages below receive them as
  // the layers to bring out.
  sago_in_big_bowl = sago_big_bowl_back->addClear("Sago_In_Bowl.png", {170, 76});
  water_in_big_bowl = sago_big_bowl_back->addClear("Water_In_Sago_Big_Bowl.png", {175, 74});
  sago_big_bowl_front = addSprite("Sago_Big_Bowl_Up_Part.png", parked);

  const auto bring_jug = [this] {
    clinkAfter({0.3f, 0.8f});
    utensils_.bringJug(0.5f);
  };
  // The three washing stages are linked by their hand-overs: the sago brings the jug, the water
  // brings the spoon, and the stirring brings the stove.
  utensils_.add(Utensils::DrySago{.ready = kDrySago,
                                  .home = Utensils::kSpoonHome + Vec2{0, 20},
                                  .drop_point = kBigBowlMouth,
                                  .over_vessel = {389, 534},
                                  .particles_at = {.at = {341, 485}, .global_z = 2},
                                  .layer = sago_in_big_bowl,
                                  .hand_over = bring_jug});

  const auto bring_spoon = [this] {
    clinkAfter({0.1f, 0.6f});
    utensils_.bringStirSpoon(0.3f);
  };
  utensils_.add(Utensils::Water{.ready = kSoak,
                                .drop_point = kBigBowlMouth,
                                .set_down = {542, 490},
                                .jug_at = {421.2f, 580.62f},
                                .stream_at = {312, 438.2f},
                                .layer = water_in_big_bowl,
                                .hand_over = bring_spoon});

  const auto bring_stove = [this] {
    creditAfter(0.2f);
    clinkAfter({0.8f});
    utensils_.stir_spoon->run(moveTo(0.5f, {-254, 476}));
    for (Sprite* part : {sago_big_bowl_back, sago_big_bowl_front}) part->run(leave(part, 0, -500));
    stove_.bringIn(0.5f);
  };
  // The route is an oval, gone round three times: x runs through 331, 416, 325 and 246, while y
  // stays between 443 and 508. The straight first move links the end of one round, {246, 476}, to
  // the next, so the spoon does not jump.
  utensils_.add(Utensils::Stir{.ready = kWash,
                               .drop_point = kBigBowlMouth,
                               .set_down = {503, 500},
                               .from = {323, 470},
                               .route = repeat(3, sequence(moveTo(0.1f, {331, 508}),
                                                           path(0.3f, {{416, 478}, {325, 443}, {246, 476}}))),
                               .on_drop = [this] { washSago(); },
                               .hand_over = bring_stove});
}

// Runs when the spoon is dropped. The hand-over is the last part of the water's sequence, so the
// stove is not sent for until the five pictures have played three times and the pause is over.
void CoconutSalad::washSago() {
  // The animated pictures need a place of their own, y 94 where the still water had 74.
  water_in_big_bowl->setPosition({176, 94});
  water_in_big_bowl->run(sequence(repeat(3, animate(0.22f, numbered("After_20_Mins_Animation_", 1, 5))),
                                  wait(0.3f), handOver()));
}

// Serves the stove's sago step from outside the station. The bowl belongs to this recipe and is
// brought in by the callback given to stove_, while the layer that appears in the pot is the
// stove's own, fetched through stove_.sago().
void CoconutSalad::addSagoForPot() {
  sago_bowl_for_pot = addSprite("Sago_Bowl_In_Pot_On_Table.png", {{1000, kSagoBowlHome.y}});
  const auto finish = [this] {
    sago_bowl_for_pot->setScale(1.2f);
    creditAfter(0.2f);
    clinkAfter({0.1f, 0.6f});
    sago_bowl_for_pot->run(whisk(sago_bowl_for_pot, 0.3f, 500));
    // The spoon that stirred the big bowl is now to stir in the pot, so it is raised to the z that
    // the stove also uses for pouring.
    utensils_.stir_spoon_in_use->setZ(kOverVesselsZ);
    utensils_.bringStirSpoonAfresh(0.3f);
  };
  addWork(*this,
          TumblePour{.bowl = sago_bowl_for_pot,
                     .set_down = {484, 658},
                     .emptied = kEmptyCreamBowl,
                     .tilted = addHidden("Sago_Bowl_Fall_In_Pot.png", {418, 762}),
                     .particles = "Noodles.plist",
                     .particles_at = {{381, 791}, 1.5f},
                     .seconds = 1.8f,
                     .sound = "washing_powder.mp3",
                     .layers = {stove_.sago()}},
          {.ready = kStove + Stove::kSago,
           .tool = sago_bowl_for_pot,
           .home = kSagoBowlHome,
           .drop_point = {334, 599},
           .z = kAboveSparklesZ,
           .hand_over = finish});
}

// The last stage registered here. When the cooking ends the sieve comes in, and its own callback
// goes on to bringIngredients, where the second half starts.
void CoconutSalad::addCooking() {
  stove_.addCooking({.from = {390, 689},
                     .route = repeat(3, sequence(moveTo(0.1f, {307, 728}),
                                                 path(0.3f, {{390, 689}, {298, 665}, {212, 695}}))),
                     .spoon_exit = {912, 695},
                     .bring_next = [this] { sieve_.bringIn(); }});
}

}  // namespace kitchen
