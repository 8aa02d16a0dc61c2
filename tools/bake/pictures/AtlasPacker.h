#pragma once

#include <filesystem>
#include <vector>

#include "bake/pictures/Drawing.h"
#include "platform/render/AtlasIndex.h"

/// The pixels around each sprite that repeat its edge: one texel of the smallest mip level.
constexpr int atlasPadding = 1 << AtlasIndex::mipLevels;
constexpr int largestSpriteSide = maxPictureSide - 2 * atlasPadding;

/// Packs drawings onto as few pages as it can, and writes the pages and their index into `folder`.
void WriteAtlas(const std::vector<Drawing>& drawings, const std::filesystem::path& folder);
