/*
 * Registers a banner's settings and view for the scene, and decides from its row and payment
 * whether gold outfit tickets are given.
 */
#include "progression/gacha/GachaHolder.h"

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/ItemSlotPref.h"

REGISTER_TYPE(GachaHolder);

void GachaHolder::Describe(Type<GachaHolder>& type) {
    type.Field("gachaId", &GachaHolder::gachaId);
    type.Field("guaranteeType", &GachaHolder::guaranteeType);
    type.Field("cost", &GachaHolder::cost);
    type.Field("muffinCost", &GachaHolder::muffinCost);
    type.Field("featuredItemSlots", &GachaHolder::featuredItemSlots);
    type.Field("guaranteeText", &GachaHolder::guaranteeText);
    type.Field("pullButton1", &GachaHolder::pullButton1);
    type.Field("pullButton10", &GachaHolder::pullButton10);
    type.Field("expireText", &GachaHolder::expireText);
    type.Field("ownedText", &GachaHolder::ownedText);
}

bool GachaHolder::GivesGoldSkinTickets() const {
    // The row is not among the registered fields, so it is tested for null first. The standard
    // banner, one that takes no muffins and one with a tab other than "Skin" all give none.
    return gachaData && gachaData->id != "standard" && muffinCost && gachaData->buttonName == "Skin";
}
