#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;

/// The small label of a stage or of the inventory that shows the dish in effect, what it gives and how long it lasts
/// yet.
class FoodBuffUI final : public Component {
public:
    static void Describe(Type<FoodBuffUI>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show();
    Routine Refresh();

    Ref<Label> descText;
    Ref<Image> icon;
};
