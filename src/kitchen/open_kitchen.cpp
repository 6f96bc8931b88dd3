#include "shell/kitchens.h"

void shell::openKitchen(int /*recipe*/) {}
