#pragma once

#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "progression/gacha/GuaranteeType.h"
#include "progression/inventory/ItemQty.h"

struct GachaData;
struct GeneratorGacha;

/// The draws of the gacha. Each value of a banner's stream decides one prize on its own, with what the player owns, so
/// a save that is pulled again from the same place gets the same prizes.
namespace GachaPull {

/// Muffins for one pull and for ten.
constexpr int singlePrice = 50;
constexpr int tenPrice = 450;

/// The prizes of `count` draws from the banner's stream, as exact entries such as "gold;1500". A draw that reaches the
/// banner's `guarantee` is the pity's, and empties the count; so does a skin drawn in the ordinary way.
std::vector<std::string> Draw(const GachaData& row, GuaranteeType guaranteeType, GeneratorGacha& generator, int count);
/// The pity's featured prize.
std::string Featured(const std::vector<std::string>& featured, GuaranteeType guaranteeType, Random& random);
/// The ten prizes of the first pull: the n-th from the n-th list (the last list for the rest), chosen by a stream
/// seeded with the player's own number.
std::vector<std::string> FirstGacha(int gachaID, const std::vector<std::vector<ItemQty>>& lists);

}  // namespace GachaPull
