/*
 * Keeps the state of each piece in its sprite's opacity: on the cloth, in the bowl, or counted. A
 * tap changes the state and starts the flight, and each landing checks whether the whole set has
 * left the cloth.
 */
#include "kitchen/stations/pieces.h"

#include <algorithm>

namespace kitchen {
namespace {

constexpr int kOnCloth = kUnused;
constexpr int kInBowl = kUsedOnce;
constexpr int kCounted = kUsedUp;

}  // namespace

Pieces::Pieces(Kitchen& kitchen, Node& zoom_layer, SetUp set_up)
    : kitchen_(kitchen), set_up_(std::move(set_up)) {
  for (const Piece& piece : set_up_.pieces) {
    sprites_.push_back(zoom_layer.addSprite(
        piece.picture, {.at = piece.on_cloth, .scale = set_up_.scale, .z = set_up_.z, .hidden = true}));
  }
}

void Pieces::showAll() {
  for (Sprite* sprite : sprites_) sprite->show();
}

void Pieces::collectAt(Vec2 point) {
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    Sprite* piece = sprites_[i];
    if (!kitchen_.hits(piece, point)) continue;
    if (set_up_.clink_delay > 0) {
      kitchen_.clinkAfter({set_up_.clink_delay});
    } else {
      playSound(kClinkSound);
    }
    // A piece already taken still clinks, but does not fly or count again.
    if (piece->opacity() != kOnCloth) continue;

    piece->setZ(kAboveSparklesZ);
    piece->setOpacity(kInBowl);
    kitchen_.stopHint();
    piece->run(together(moveTo(0.5f, set_up_.pieces[i].in_bowl), scaleTo(0.5f, set_up_.scale_in_bowl)));
    // The delay equals the flight time, so the check comes as the piece lands.
    kitchen_.after(0.5f, [this] { count(); });
  }
}

void Pieces::count() {
  // If the last two pieces are in flight together, the first landing completes the set.
  if (!std::ranges::all_of(sprites_, [](const Sprite* piece) { return piece->opacity() == kInBowl; })) return;
  // The pieces that are still flying must not count the set again.
  sprites_.front()->setOpacity(kCounted);
  set_up_.on_all_collected();
}

}  // namespace kitchen
