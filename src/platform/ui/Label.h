#pragma once

#include "platform/text/TextHolder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/LayoutContent.h"

/// A text in the UI. Where its size is "auto", it takes the text's.
class Label final : public Graphic, public TextHolder, public LayoutContent {
public:
    static void Describe(Type<Label>& type);
    Label();

    /// Whether the text is too large for its rectangle even after shrinking.
    bool Overflows() const { return Block().Layout(Frame().Size()).overflows; }
    /// How far from the rectangle's left edge the letter at `index` begins; past the last letter, where the text ends.
    float LetterOffset(int index) const;

    void Draw(Batcher& batcher, Rect area) override { DrawText(batcher, area, GetPaint().tint); }
    float PreferredWidth() override { return std::ceil(Block().PreferredSize(0).x); }
    float PreferredHeight(float width) override { return std::ceil(Block().PreferredSize(width).y); }

private:
    void OnTextChanged() override { Frame().InvalidateLayout(); }
};
