#pragma once

#include "bake/sounds/Recipe.h"
#include "bake/sounds/Samples.h"

/// Makes the levelled sound that a recipe describes, the same on every run.
Samples Synthesize(const Recipe& recipe);
