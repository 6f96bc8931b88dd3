#pragma once

namespace shell {

inline constexpr int kRecipeCount = 6;

// Replaces the running scene with the kitchen of a recipe, 1 to kRecipeCount; any other number opens
// nothing. The kitchen layer defines it, so that the shell need not know the kitchens.
void openKitchen(int recipe);

}  // namespace shell
