#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/gacha/GachaData.h"
#include "progression/gacha/GuaranteeType.h"
#include "progression/inventory/ItemQty.h"

class Button;
class ItemSlotPref;
class Label;

/// One banner of the gacha window: which row of "Gacha Data" it sells, what it takes as payment, and its view.
class GachaHolder final : public Component {
public:
    static void Describe(Type<GachaHolder>& type);

    /// Whether a pull may take the banner's own ticket.
    bool HasTicket() const { return cost.item != nullptr; }
    /// Whether the gold outfit tickets come with each pull.
    bool GivesGoldSkinTickets() const;
    const std::string& Id() const { return gachaId; }

    std::string gachaId;
    std::shared_ptr<GachaData> gachaData;
    GuaranteeType guaranteeType = GuaranteeType::First;
    /// The ticket and how many one pull takes; no item for a banner without one.
    ItemQty cost;
    /// Muffins are taken when the tickets are too few.
    bool muffinCost = true;

    std::vector<Ref<ItemSlotPref>> featuredItemSlots;
    Ref<Label> guaranteeText;
    Ref<Button> pullButton1;
    Ref<Button> pullButton10;
    Ref<Label> expireText;
    /// Inside the "Owned" panel, whose third child is the ticket's icon.
    Ref<Label> ownedText;
    /// Set when the window builds the banner's tab.
    Ref<SceneObject> alert;
    Ref<Button> button;
};
