#pragma once

/// The processor time, in milliseconds, that a bare Bullet world takes for each second of play with `capsules` upright
/// capsules of a bear's size walking into a crowd on a ground plane, stepped every 0.02 s as the game steps its own.
double BareCrowdMillisecondsPerSecond(int capsules);
