#pragma once

#include <vector>

#include "bake/pictures/Drawing.h"

/// Lays drawings out in rows, each with its name, frame, pivot and borders. `zoom` is pixels to a reference pixel.
Bitmap DrawContactSheet(const std::vector<Drawing>& drawings, float zoom);
