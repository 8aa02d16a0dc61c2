#pragma once

#include "platform/scene/Component.h"

/// The base of a component that has its object's whole subtree drawn by other means: a canvas. Cameras leave that
/// subtree out, and the canvas draws the models in it with `DrawList::DrawTree`.
class Overlay : public Component {};
