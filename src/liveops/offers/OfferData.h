#pragma once

#include <string>
#include <vector>

#include "data/tables/Descriptions.h"
#include "data/time/ExpireBase.h"
#include "platform/core/types/Type.h"

/// When a bought offer comes back, if ever: `duration` runs for some days from its first showing.
enum class LoopOfferType { none, monthly, weekly, daily, duration };

/// A row of "Offer Data": a bundle of items for real money, or for free when its id begins with "free".
struct OfferData {
    static void Describe(Type<OfferData>& type);

    std::string id;
    /// Empty shows a title of its own.
    std::string title;
    /// Reward entries.
    std::vector<std::string> items;
    std::string imageURL;
    /// A stage to have cleared on easy; empty for none.
    std::string stageReq;
    Descriptions descriptions;
    /// Days from its first showing; 0 or less for no such limit.
    float duration = 0;
    LoopOfferType loopOfferType = LoopOfferType::none;
    /// A skin id or a hero's name, whose portrait is the offer's picture.
    std::string skinPreview;
    /// The hero level that the player must have reached.
    int levelReq = 0;
    /// The lowest version of the game that shows it; empty for any.
    std::string version;
    /// In percent; 0 or less for none.
    float discount = 0;
    /// Its tab; empty for none.
    std::string offerCategory;
    ExpireBase expireBase;
};
