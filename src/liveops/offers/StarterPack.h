#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class Button;
class Label;
class Transition;

/// The starter pack on the menu: a bundle sold once, for a week from the player's first sight of it by the device's
/// clock. That first time its window opens by itself.
class StarterPack final : public Component {
public:
    static void Describe(Type<StarterPack>& type);

    /// The store's product, and the id that marks the pack as bought.
    static constexpr std::string_view productId = "first_offer";

    /// What the pack holds.
    static std::vector<ItemQty> Contents();
    /// The grant of a bought pack: it is over for good, and the items-earned window grants what it holds.
    static void TakeOffer();
    /// Sells the pack through the store; a completed purchase is granted, marked as bought and saved.
    void Purchase();

private:
    void OnStart() override;
    Routine Countdown();
    bool Running() const;
    void End();

    Ref<Label> timeSpanText;
    Ref<Label> timeSpanText2;
    Ref<Transition> starterPackWindow;
    int hoursLimit = 168;
    /// Where the window shows what the pack holds.
    Ref<SceneObject> itemsList;
    Ref<Button> buyButton;
};
