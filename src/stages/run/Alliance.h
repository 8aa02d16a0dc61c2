#pragma once

/// The side that a unit fights on. Only `player` and `enemy` keep lists of their units.
enum class Alliance { none, player, enemy };
