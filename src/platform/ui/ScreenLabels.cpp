/*
 * Collects the labels asked for during a frame and draws them in that order. Each label is paired
 * by its index with a text block that outlives the frame, so labels asked for in a steady order
 * keep their blocks.
 */
#include "platform/ui/ScreenLabels.h"

#include "platform/render/Batcher.h"
#include "platform/text/Font.h"
#include "platform/text/TextBlock.h"

namespace {

std::vector<ScreenLabel> shown;
/// Kept from frame to frame, so that a label that does not change is not shaped again.
std::vector<TextBlock> blocks;

}  // namespace

void ScreenLabels::Show(ScreenLabel label) {
    shown.push_back(std::move(label));
}

const std::vector<ScreenLabel>& ScreenLabels::Shown() {
    return shown;
}

void ScreenLabels::BeginFrame() {
    shown.clear();
}

void ScreenLabels::Draw(Batcher& batcher) {
    if (shown.empty()) return;
    // The blocks only grow; those beyond this frame's labels stay unused until there are as many
    // labels again.
    if (blocks.size() < shown.size()) blocks.resize(shown.size());
    batcher.SetTransform(Mat4(1));
    for (size_t i = 0; i < shown.size(); ++i) {
        const ScreenLabel& label = shown[i];
        const TextStyle style{.fontSize = label.fontSize, .align = label.align, .wrap = false, .rich = false};
        blocks[i].Set(label.text, style, Font::Default());
        blocks[i].Draw(batcher, label.box, {.color = label.color});
    }
}
