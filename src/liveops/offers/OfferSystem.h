#pragma once

#include <string>
#include <vector>

#include "liveops/offers/OfferData.h"
#include "platform/scene/Component.h"

/// Keeps the offers of "Offer Data", which of them the player may see now, and when bought ones come back.
class OfferSystem final : public Component {
public:
    static void Describe(Type<OfferSystem>& type);

    /// Reloads the offers and drops the shown date of a paid offer whose window began after it.
    static void RefreshOffers();
    /// A free offer is claimed with a button instead of bought.
    static bool IsFreeOffer(const OfferData& offer);
    /// Needs the server's time: open, within the player's level, stage and version, and not bought in this run.
    static bool OfferValid(const OfferData& offer);
    static std::vector<const OfferData*> ValidOffers();
    static const OfferData* Find(const std::string& id);
    /// The end of the offer's present run on the server's clock.
    static DateTime Expire(const OfferData& offer);
    /// The product that a paid offer is sold as.
    static std::string ProductId(const OfferData& offer) { return "offer_" + offer.id; }
    /// The grant of a completed purchase; a run of the offer grants once.
    static void GrantOffer(const std::string& id);

    /// In the table's order.
    static inline std::vector<OfferData> allOffers;
    /// After a paid offer was granted.
    static inline Event<std::string> onGranted;

private:
    void OnCreate() override;
    void OnStart() override;
    static void ResetLoop(LoopOfferType loop);
};
