#include "combat/skills/SummonProjectileSO.h"

#include "combat/stats/StatusContainer.h"
#include "data/utility/GlobalRandom.h"
#include "platform/scene/Spawn.h"

REGISTER_TYPE(SummonProjectileSO);

void SummonProjectileSO::Describe(Type<SummonProjectileSO>& type) {
    type.Field("summonChance", &SummonProjectileSO::summonChance);
    type.Field("offsetPos", &SummonProjectileSO::offsetPos);
    type.Field("objToSummon", &SummonProjectileSO::objToSummon);
    type.Field("fixRotation", &SummonProjectileSO::fixRotation);
    type.Field("summonOnTarget", &SummonProjectileSO::summonOnTarget);
    type.Action("Summon", static_cast<void (SummonProjectileSO::*)(Ref<StatusContainer>, Ref<StatusContainer>)>(
                              &SummonProjectileSO::Summon));
}

void SummonProjectileSO::Summon(Ref<StatusContainer> caster, Ref<StatusContainer> target) {
    const Ref<StatusContainer>& place = summonOnTarget ? target : caster;
    if (place) Summon(place->Self());
}

void SummonProjectileSO::Summon(SceneObject& place) {
    const float roll = GlobalRandom::Generator().Value();
    if (!objToSummon || roll > summonChance) return;
    const Quat turn = place.Rotation();
    Spawn(objToSummon, place.Position() + turn * offsetPos, fixRotation ? objToSummon->Rotation() : turn);
}
