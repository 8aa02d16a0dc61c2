#pragma once

#include "platform/render/Bitmap.h"

/// The largest rectangle of pixels, from the top left, that is opaque and stays so when the picture is filtered.
/// It has no area when there is none.
Rect FindSolidCore(const Bitmap& picture);
