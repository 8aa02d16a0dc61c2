/*
 * Registers the background specs and describes music as their one field.
 */
#include "progression/inventory/BackgroundSpecs.h"

#include "platform/audio/AudioClip.h"

REGISTER_TYPE(BackgroundSpecs);

void BackgroundSpecs::Describe(Type<BackgroundSpecs>& type) {
    type.Field("music", &BackgroundSpecs::music);
}
