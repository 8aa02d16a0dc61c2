/*
 * Sets the order of the UI's work: canvases are fitted before the queued layouts are flushed, and
 * both happen before the pointers are updated and once more before anything is drawn.
 */
#include "platform/ui/Ui.h"

#include "platform/render/Batcher.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenLabels.h"
#include "platform/ui/pointer/Pointers.h"

void Ui::HandleInput() {
    LayOut();
    Pointers::Update();
}

void Ui::LayOut() {
    Canvas::FitAll();
    RectTransform::FlushLayout();
}

void Ui::Draw(Batcher& batcher) {
    LayOut();
    batcher.SetView(Rect{Vec2(0), Screen::Size()});
    for (const Ref<Canvas>& layer : Canvas::Layers()) CanvasPainter(batcher).DrawLayer(layer->Self());
    ScreenLabels::Draw(batcher);
}
