#pragma once

#include "platform/scene/Component.h"
#include "roguelike/buffs/RoguelikeBuffData.h"

class Button;
class Image;
class Label;

/// Shows one run buff: its icon, an arrow up or down, and its stat line.
class RoguelikeBuffPref final : public Component {
public:
    static void Describe(Type<RoguelikeBuffPref>& type);

    Ref<Image> buffIconImage;
    Ref<SceneObject> up;
    Ref<SceneObject> down;
    Ref<Label> descText;
    Ref<Button> button;
    RoguelikeBuffData buffData;
};
