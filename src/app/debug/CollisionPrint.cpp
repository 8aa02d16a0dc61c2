/*
 * Writes the object's name to the log whenever a collision begins.
 */
#include "app/debug/CollisionPrint.h"

#include "app/log/MyLog.h"

REGISTER_TYPE(CollisionPrint);

void CollisionPrint::OnCollisionEnter(const Collision&) {
    MyLog::Log("nubruk: " + Name());
}
