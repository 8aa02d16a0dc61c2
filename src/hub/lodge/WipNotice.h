#pragma once

#include "hub/lodge/Interactable.h"

/// A corner of the lodge that is still being built: using it only says so.
class WipNotice final : public Interactable {
public:
    static void Describe(Type<WipNotice>& type);

    void Interact() override;
};
