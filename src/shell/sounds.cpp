/*
 * Hands a fixed list of sound effects to the audio engine one by one. It is called at launch,
 * before the first screen is made.
 */
#include "shell/sounds.h"

#include "engine/engine.h"

namespace shell {
namespace {

// The names are passed on exactly as written, capitals and spaces included, so each must match its
// file to the letter. kMenuSound is one of them, and a change to its name has to be made here as
// well. The music is not listed, since it is played through loopMusic() and not as an effect. A
// new entry needs no count to be changed.
constexpr const char* kEffects[] = {
    "342722__plorbitz__ting.mp3",
    "amezing.mp3",
    "awesome.mp3",
    "button_kelvoduna_2.mp3",
    "bubble_pop.mp3",
    "Button_Click.mp3",
    "button_touch.mp3",
    "coloring_selected.mp3",
    "change_background_button.mp3",
    "Chocolate_Break.mp3",
    "close_popup.mp3",
    "cover_sound.mp3",
    "drop3.mp3",
    "Effect_water.mp3",
    "egg_crack.mp3",
    "fantastic.mp3",
    "flour_pouring.mp3",
    "garden_dig.mp3",
    "general_click.mp3",
    "general_tools_back_to_place.mp3",
    "great.mp3",
    "knife_cut.mp3",
    "knife_jump.mp3",
    "knife.mp3",
    "lamp.mp3",
    "last_cheer.mp3",
    "magic_wand_success.mp3",
    "maker_pouring_powder.mp3",
    "maker_pouring_water_to_glass.mp3",
    "mix.mp3",
    "mixer.mp3",
    "velko_dig_up_ice.mp3",
    "NFF-clock-tick.mp3",
    "P021_squeeze_cream.mp3",
    "particals sound 2_FINAL.mp3",
    "particle.mp3",
    "perfect.mp3",
    "pop_up_open.mp3",
    "pour_cakemix.mp3",
    "pour_milk.mp3",
    "pour_seeds.mp3",
    "salting.mp3",
    "spreading_soap.mp3",
    "sugar_pouring.mp3",
    "washing_powder.mp3",
    "water_splash_window.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "woosh-03.mp3",
    "wow.mp3",
    "Wrapper.mp3",
};

}  // namespace

void preloadEffects() {
  for (const char* effect : kEffects) engine::audio().preloadEffect(effect);
}

}  // namespace shell
