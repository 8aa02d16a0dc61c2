#pragma once

#include <string_view>

#include "platform/core/Ref.h"

class Sprite;

/// The sprites that the build baked from `assets/art`. A sprite lasts for the whole run; its page is read from disk
/// when first drawn.
namespace SpriteAtlas {

/// The sprite at a path such as "art/ui/icons/close", or none.
Ref<Sprite> Find(std::string_view path);
/// Frees every page. Those still in use come back when they are next drawn.
void ReleasePages();

}  // namespace SpriteAtlas
