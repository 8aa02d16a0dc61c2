#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;
class WorldText;

/// Shows what another element shows: its sprite or its text, once or, `continous`ly, every frame.
class DuplicateUI final : public Component {
public:
    static void Describe(Type<DuplicateUI>& type);

    Ref<Image> image;
    Ref<Label> text;
    Ref<WorldText> worldText;
    bool continous = false;

private:
    void OnEnable() override { Copy(); }
    void OnUpdate() override;
    void Copy();
};
