/*
 * Draws gacha prizes as "id;quantity" strings without handing them out. Draw takes one generator
 * value for each pull and lets it decide both the group and the picks inside it, with the
 * generator's guarantee count choosing between a normal pull and a pity pull. FirstGacha is
 * separate and depends only on its id and lists.
 */
#include "progression/gacha/GachaPull.h"

#include "data/utility/ExtendedBehaviour.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "progression/gacha/GachaData.h"
#include "progression/gacha/GeneratorGacha.h"
#include "progression/inventory/Inventory.h"

namespace {

constexpr int firstGachaCount = 10;
/// How finely a drawn value seeds the choices inside its draw.
constexpr double drawSeedScale = 100000000;
constexpr const char* weaponBanner = "Weapon";

bool IsSkin(const std::string& entry) {
    // Only the part before ";" is looked up; an id that is not among the items counts as no skin.
    const Ref<Item> item = Inventory::AllItems().ValueOr(Text::Split(entry, ';')[0]);
    return item && item->itemCategory == ItemCategory::skin;
}

const std::string& PickFrom(const std::vector<std::string>& entries, Random& random) {
    // An empty list throws from at(). The result refers into `entries`, so that list must outlive
    // its use.
    return entries.at(random.Range(0, static_cast<int>(entries.size())));
}

}  // namespace

std::string GachaPull::Featured(const std::vector<std::string>& featured, GuaranteeType guaranteeType, Random& random) {
    switch (guaranteeType) {
        case GuaranteeType::First:
            // Takes the earliest prize of which the player holds none, so the order in the row
            // matters. With all of them held, the first is given again.
            for (const std::string& id : featured) {
                if (Inventory::GetItemQty(id) == 0) return id;
            }
            return featured.at(0);
        case GuaranteeType::FirstOnly: return featured.at(0);
        case GuaranteeType::Random: return PickFrom(featured, random);
        case GuaranteeType::RandomNotOwned: {
            std::vector<std::string> missing;
            for (const std::string& id : featured) {
                if (!Inventory::IsItemOwned(id)) missing.push_back(id);
            }
            // Once nothing is missing, the choice goes back to the whole featured list.
            return PickFrom(missing.empty() ? featured : missing, random);
        }
    }
    return featured.at(0);
}

std::vector<std::string> GachaPull::Draw(const GachaData& row, GuaranteeType guaranteeType, GeneratorGacha& generator,
                                         int count) {
    const std::vector<std::vector<std::string>> groups = row.Groups();
    std::vector<std::string> results;
    for (int draw = 0; draw < count; ++draw) {
        const double value = generator.Next();
        // The same value gives the same picks: 0.25 seeds with 25000000.
        Random random(TruncateToInt(value * drawSeedScale));
        const auto pity = static_cast<int>(generator.guaranteeCount);
        // With a guarantee of 50, counts up to 49 draw normally and 50 goes to the pity branch.
        if (row.guarantee <= 0 || pity < row.guarantee) {
            // More weights than groups cannot lead past the end: index 3 with three groups becomes
            // 2.
            const int group = std::min(ExtendedBehaviour::RandomChance(row.probabilities, value),
                                       static_cast<int>(groups.size()) - 1);
            results.push_back(PickFrom(groups[group], random));
            // A skin from a normal pull starts the count again; other prizes leave it alone.
            if (IsSkin(results.back())) generator.guaranteeCount = 0;
            continue;
        }
        // The coin is tossed before the banner is tested, so a "Weapon" banner uses up a random
        // number too, though it gives a featured prize either way.
        if (random.Range(0, 2) == 0 || row.buttonName == weaponBanner) {
            results.push_back(Featured(row.featured, guaranteeType, random) + ";1");
        } else {
            // The group just below the rarest, so the row needs at least two groups; with fewer,
            // at() throws.
            results.push_back(PickFrom(groups.at(groups.size() - 2), random));
        }
        generator.guaranteeCount = 0;
    }
    return results;
}

std::vector<std::string> GachaPull::FirstGacha(int gachaID, const std::vector<std::vector<ItemQty>>& lists) {
    Random random(gachaID);
    std::vector<std::string> results;
    for (int pull = 0; pull < firstGachaCount; ++pull) {
        // Pulls beyond the last list reuse it: with three lists, pulls 0 to 2 take their own and 3
        // to 9 take the third.
        const std::vector<ItemQty>& list = lists.at(std::min<size_t>(pull, lists.size() - 1));
        // The list's size is the divisor, so each list that is reached must hold a prize.
        const ItemQty& prize = list.at(static_cast<size_t>(random.Next()) % list.size());
        results.push_back(fmt::format("{};{}", prize.item->Id(), prize.qty));
    }
    return results;
}
