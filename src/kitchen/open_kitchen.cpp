#include <map>

#include "kitchen/recipes/banana_ice_cream_view.h"
#include "kitchen/recipes/banana_smothies.h"
#include "kitchen/recipes/chocolate_smoothies.h"
#include "kitchen/recipes/coconut_salad.h"
#include "kitchen/recipes/donut_decoration.h"
#include "kitchen/recipes/mango_dessert.h"
#include "shell/kitchens.h"

void shell::openKitchen(int recipe) {
  using namespace kitchen;
  static const std::map<int, std::unique_ptr<engine::Scene> (*)()> kitchens{
      {1, Donut_decoration::createScene},   {2, BananaSmothies::createScene},
      {3, ChocolateSmoothies::createScene}, {4, BAnanaIceCreamView::createScene},
      {5, CoconutSalad::createScene},       {6, Mango_Dessert::createScene},
  };
  if (kitchens.contains(recipe)) engine::scenes().replace(kitchens.at(recipe)());
}
