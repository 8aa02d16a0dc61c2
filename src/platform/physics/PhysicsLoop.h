#pragma once

#include <functional>

/// What the frame loop asks of physics.
namespace PhysicsLoop {

/// Runs the components' share of a step, moves the bodies, and reports the contacts.
void Step(const std::function<void()>& components);
/// Runs `draw` with every body between its last two steps. The game itself never sees those positions.
void Interpolate(const std::function<void()>& draw);

}  // namespace PhysicsLoop
