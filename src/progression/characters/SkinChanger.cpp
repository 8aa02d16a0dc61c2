/*
 * Swaps a model's skeleton for the one of a chosen skin. OnCreate takes the stored skin from the
 * hero's record and passes it to ChangeSkin, which replaces the armature, puts the accessories
 * back and queues Rebind for the animator.
 */
#include "progression/characters/SkinChanger.h"

#include "app/log/MyLog.h"
#include "data/save/CharacterProgressSecure.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Spawn.h"
#include "progression/characters/AccChanger.h"
#include "progression/characters/AnimatorStateRestore.h"
#include "progression/characters/HeroRecord.h"

namespace {

constexpr const char* armatureName = "Armature";

}  // namespace

void SkinChanger::Describe(Type<SkinChanger>& type) {
    type.Field("_skins", &SkinChanger::_skins);
    type.Field("animator", &SkinChanger::animator);
    type.Field("animatorStateRestore", &SkinChanger::animatorStateRestore);
    type.Action("ChangeSkin", &SkinChanger::ChangeSkin);
}
REGISTER_TYPE(SkinChanger);

void SkinChanger::OnCreate() {
    const CharacterProgressSecure* record = HeroRecordOf(Self());
    // A model without a record keeps the armature it came with, and the animator references are
    // not looked up for it.
    if (!record) return;
    if (!animator) animator = GetComponent<Animator>();
    if (!animatorStateRestore) animatorStateRestore = GetComponent<AnimatorStateRestore>();
    ChangeSkin(record->currentSkin);
}

void SkinChanger::ChangeSkin(const std::string& skinId) {
    if (!skinId.empty()) currentSkin = skinId;
    const auto skin = std::ranges::find(_skins, currentSkin, &SceneObjectWithId::id);
    if (skin == _skins.end() || !skin->sceneObject) return;
    MyLog::Log(fmt::format("set skin {} to :{}", Name(), skin->id));

    // The old armature goes first, so that two children never share the name by which the next
    // swap finds it.
    if (const Ref<SceneObject> old = Self().Find(armatureName)) old->DestroyNow();
    const Ref<SceneObject> armature = Spawn(Ref(skin->sceneObject->At(armatureName)), Self());
    // The spawned copy gets the plain name again, or the next Find would miss it and leave two
    // skeletons.
    armature->SetName(armatureName);
    // The bones that wore the accessories went with the old skeleton.
    if (const Ref<AccChanger> accessories = GetComponent<AccChanger>()) accessories->Reapply();
    Delay(0, [this] { Rebind(); });
}

// The animator must bind to the new bones; Save and Restore around it carry its state over, since
// rebinding resets it.
void SkinChanger::Rebind() {
    if (!animator) return;
    if (animatorStateRestore) animatorStateRestore->Save();
    animator->Rebind();
    if (animatorStateRestore) animatorStateRestore->Restore();
}
