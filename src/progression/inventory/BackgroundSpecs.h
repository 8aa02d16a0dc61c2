#pragma once

#include "progression/inventory/ItemSpecs.h"

class AudioClip;

/// What a background item brings to the main menu besides its picture.
class BackgroundSpecs final : public ItemSpecs {
public:
    static void Describe(Type<BackgroundSpecs>& type);
    void RefreshData(const std::string&) override {}

    /// The menu's music while it is shown; none keeps the menu's own.
    Ref<AudioClip> music;
};
