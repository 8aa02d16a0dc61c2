#pragma once

#include <string>

#include "hub/lodge/Interactable.h"

/// A door of the lodge, which leads to another area.
class WarpPoint final : public Interactable {
public:
    static void Describe(Type<WarpPoint>& type);

    void Interact() override;

    /// The name of the area behind it.
    std::string warpTo;
};
