/*
 * Registers two components whose remaining code is in their header.
 */
#include "app/widgets/SceneMarkers.h"

REGISTER_TYPE(TimeSubscriber);
REGISTER_TYPE(SpriteForUI);
