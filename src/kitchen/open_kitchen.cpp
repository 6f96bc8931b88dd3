#include <array>

#include "kitchen/recipes/banana_smothies.h"
#include "kitchen/recipes/chocolate_smoothies.h"
#include "kitchen/recipes/donut_decoration.h"
#include "shell/kitchens.h"

void shell::openKitchen(int recipe) {
  using namespace kitchen;
  static constexpr std::array kKitchens{
      Donut_decoration::createScene,
      BananaSmothies::createScene,
      ChocolateSmoothies::createScene,
  };
  if (recipe >= 1 && recipe <= std::ssize(kKitchens)) engine::scenes().replace(kKitchens.at(recipe - 1)());
}
