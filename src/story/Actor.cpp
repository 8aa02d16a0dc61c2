/*
 * Describes a speaker's asset and finds her portrait in a fixed order: the loadable reference,
 * then the fixed sprite, then the hero's own template, and null when she has none of them.
 */
#include "story/Actor.h"

#include "platform/render/Sprite.h"
#include "progression/characters/CharacterInfo.h"

REGISTER_TYPE(Actor);

void Actor::Describe(Type<Actor>& type) {
    type.Field("characterInfo", &Actor::characterInfo);
    type.Field("_portrait", &Actor::_portrait);
    type.Field("portraitRef", &Actor::portraitRef);
    type.Field("expressions", &Actor::expressions);
    type.Field("expressionPos", &Actor::expressionPos);
    type.Field("expressionSize", &Actor::expressionSize);
}

void Actor::GetPortrait(Ref<Object> owner, std::function<void(Ref<Object>)> result) const {
    if (portraitRef) {
        // The owner may be destroyed before the load finishes, so her life is checked first. A
        // failed load still answers, with null.
        portraitRef.Load().Then([owner, result](const AssetHandle& load) {
            if (!owner.WasDestroyed()) result(load.Succeeded() ? load.Result() : nullptr);
        });
        return;
    }
    if (_portrait) return result(_portrait);
    if (characterInfo) {
        characterInfo->GetPortraitTemplate(owner, std::move(result));
        return;
    }
    result(nullptr);
}

Ref<Sprite> Actor::ExpressionMask() const {
    return characterInfo ? characterInfo->ExpressionMask() : nullptr;
}
