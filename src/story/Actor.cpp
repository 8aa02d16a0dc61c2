#include "story/Actor.h"

#include "platform/render/Sprite.h"
#include "progression/characters/CharacterInfo.h"

REGISTER_TYPE(Actor);

void Actor::Describe(Type<Actor>& type) {
    type.Field("characterInfo", &Actor::characterInfo);
    type.Field("expressions", &Actor::expressions);
}
