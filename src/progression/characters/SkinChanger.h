#pragma once

#include <string>
#include <vector>

#include "data/hub/SceneObjectWithId.h"
#include "platform/scene/Component.h"

class Animator;
class AnimatorStateRestore;

/// Dresses a hero's model in a skin by swapping its "Armature", and keeps the model's motion across the swap.
class SkinChanger final : public Component {
public:
    static void Describe(Type<SkinChanger>& type);

    /// An empty id puts on the stored skin again. An id that `_skins` lacks changes nothing but the stored id.
    void ChangeSkin(const std::string& skinId);

    const std::string& CurrentSkin() const { return currentSkin; }

    /// Each holds the skin's "Armature".
    std::vector<SceneObjectWithId> _skins;

private:
    void OnCreate() override;
    void Rebind();

    std::string currentSkin;
    Ref<Animator> animator;
    Ref<AnimatorStateRestore> animatorStateRestore;
};
