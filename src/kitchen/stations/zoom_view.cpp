/*
 * Shows a close-up for cutting on a layer that grows from nothing and shrinks away again. All its
 * pictures are children of that layer, so scaling it is enough to open or close the view. Any
 * number of cuts can be added, and they share one knife, which lies there as a button until it is
 * picked up.
 */
#include "kitchen/stations/zoom_view.h"

namespace kitchen {

ZoomView::ZoomView(Kitchen& kitchen)
    : kitchen_(kitchen), zoom_layer(kitchen.add(std::make_unique<engine::Layer>(), {.scale = 0})) {
  zoom_layer->addSprite("Zoom_View_Bg.png", {.at = shell::kWindowCentre});
  zoom_layer->addSprite("Bowl_On_Bluecloth.png", {.at = {638.4f, 233.46f}});
  knife_button = zoom_layer->addSprite("Knife_Button.png", {.at = kKnifeHome});
  knife = zoom_layer->addSprite("Knife_Use.png", {.at = kKnifeHome, .scale = 0.7f, .hidden = true});
}

void ZoomView::open() {
  kitchen_.soundAfter(0.5f, kPopUpSound);
  zoom_layer->run(sequence(scaleTo(1, 1, backInOut), kitchen_.hint()));
}

void ZoomView::close(Action then) {
  zoom_layer->setZ(kClosingZoomZ);
  zoom_layer->run(sequence(wait(0.6f), scaleTo(1, 0), std::move(then)));
  // Halfway through the shrinking, 0.6 + 0.5, just as open() sounds halfway through its one
  // second. `then` follows at 1.6, when nothing of the layer is left to see.
  kitchen_.soundAfter(1.1f, kPopUpSound);
}

void ZoomView::addCut(Cut cut) {
  const auto take_knife = [this] {
    knife_button->hide();
    knife->show();
  };
  // The button is what the player takes hold of, but the hidden knife is what moves. on_pick swaps
  // the two, and on_return swaps them back when the knife goes home.
  kitchen_.addDragStage({.ready = cut.ready,
                         .tool = knife,
                         .handle = knife_button,
                         .home = kKnifeHome,
                         .drop_point = cut.drop_point,
                         .z = kAboveSparklesZ,
                         .parks_target = true,
                         .on_pick = take_knife,
                         .on_return = [this] { putKnifeAway(); },
                         .on_drop = std::move(cut.on_drop),
                         .hand_over = std::move(cut.hand_over)});
}

void ZoomView::putKnifeAway() {
  knife->hide();
  knife_button->show();
}

}  // namespace kitchen
