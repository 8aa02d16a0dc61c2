#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"

/// One sprite of an SVG file, rendered and trimmed.
struct Drawing {
    /// "file" or "file/group".
    std::string name;
    /// Covers `layout.content`.
    Bitmap pixels;
    /// Everything but the texture coordinates, which the packer settles.
    SpriteLayout layout;
};

/// Renders every sprite of the files. Throws, naming the file, when one cannot be used.
std::vector<Drawing> ReadDrawings(const std::vector<std::filesystem::path>& files);
