/*
 * Takes the window's size once, on construction; later changes do not reach it.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() {
  setSize(Engine::current().windowSize());
}

}  // namespace engine
