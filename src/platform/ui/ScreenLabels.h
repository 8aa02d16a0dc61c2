#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/text/TextStyle.h"

class Batcher;

/// A line of text straight on the screen.
struct ScreenLabel {
    /// Screen pixels from the bottom left; the text begins at the box's top.
    Rect box;
    std::string text;
    Color color = Color::White();
    float fontSize = 24;
    TextAlign align = TextAlign::left;
};

/// Texts that code asks for anew in every frame, drawn over everything else without a canvas, for tools that a player
/// never sees, such as a frame-time readout. They take no touches and show their tags as written.
namespace ScreenLabels {

/// Shows a label in the frame that is being made, and only in that one.
void Show(ScreenLabel label);
/// This frame's labels, in the order they were asked for.
const std::vector<ScreenLabel>& Shown();

/// For the frame loop: forgets the last frame's labels.
void BeginFrame();
/// For the frame loop: draws them over the canvases, in a view of screen pixels.
void Draw(Batcher& batcher);

}  // namespace ScreenLabels
