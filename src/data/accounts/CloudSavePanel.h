#pragma once

#include "platform/scene/Component.h"

class Label;

/// The save panel: each time it opens, its label shows what the cloud copy holds.
class CloudSavePanel final : public Component {
public:
    static void Describe(Type<CloudSavePanel>& type);

private:
    void OnEnable() override;

    Ref<Label> label;
};
