#pragma once

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/core/types/Type.h"

/// The portraits of one of a hero's skins.
struct SkinPortrait {
    static void Describe(Type<SkinPortrait>& type);

    /// The skin's id.
    std::string name;
    /// The still portrait.
    AssetReference refSprite;
    /// The animated portrait, if there is one: the field "template".
    AssetReference portraitTemplate;
    AssetReference templateCG;
    /// A tap on the main screen may change her face.
    bool tapExpression = false;
};
