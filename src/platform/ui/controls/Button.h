#pragma once

#include "platform/ui/controls/Pressable.h"

/// Raises `onClick` when it is tapped.
class Button final : public Pressable {
public:
    static void Describe(Type<Button>& type);

    /// Clicks from code, whether or not the player could.
    void Click() { onClick.Raise(); }

    Event<> onClick;

private:
    void Activate() override { Click(); }
};
