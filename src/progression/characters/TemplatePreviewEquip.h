#pragma once

#include <vector>

#include "app/widgets/TemplatePreviewImage.h"

class Item;

/// A preview of a model that also wears the weapons and accessories listed for it.
class TemplatePreviewEquip final : public TemplatePreviewImage {
public:
    static void Describe(Type<TemplatePreviewEquip>& type);

    void RefreshObj() override;

    /// Weapons and accessories; other items are passed over.
    std::vector<Ref<Item>> equipments;
};
