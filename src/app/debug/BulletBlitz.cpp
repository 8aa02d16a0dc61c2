/*
 * Lays the object between two points by its centre, its x scale and its turn about z.
 */
#include "app/debug/BulletBlitz.h"

#include <cmath>

REGISTER_TYPE(BulletBlitz);

// From (0, 0) to (3, 4) the centre is (1.5, 2), the length 5 and the angle about 53 degrees.
void BulletBlitz::Stretch(Vec3 from, Vec3 to, float thickness) {
    const Vec3 line = to - from;
    Self().SetPosition((from + to) * 0.5f);
    Self().SetLocalScale({glm::length(line), thickness, 1});
    Self().SetLocalAngles({0, 0, glm::degrees(std::atan2(line.y, line.x))});
}
