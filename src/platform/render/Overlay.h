#pragma once

#include "platform/scene/Component.h"

class Batcher;

/// A component that draws its object's whole subtree itself, over the world: a canvas. Cameras leave that subtree out.
class Overlay : public Component {};
