#pragma once

#include <memory>
#include <string>

#include <librsvg/rsvg.h>

#include "platform/render/Bitmap.h"

/// A parsed SVG document, ready to be measured and rendered.
class SvgImage {
public:
    /// Throws when the text is not SVG.
    explicit SvgImage(const std::string& text);

    /// The box around all that an element paints, in pixels of the document shown at `size`.
    Rect InkBounds(const std::string& id, Vec2 size) const;
    /// Stretches the document over a picture of the given size.
    Bitmap Render(int width, int height) const;

private:
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};
