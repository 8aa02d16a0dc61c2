/*
 * Reads the banner rows of the gacha sheet and takes their packed prize text apart. Groups splits
 * that text by position, and PrintChances pairs each group with the weight at the same position to
 * write the list of chances.
 */
#include "progression/gacha/GachaData.h"

#include <numeric>

#include "app/language/LanguageController.h"
#include "data/tables/SHVSheetDesc.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "progression/inventory/Inventory.h"

REGISTER_SHEET(main, "Gacha Data", GachaData);

void GachaData::Describe(Type<GachaData>& type) {
    type.Field("id", &GachaData::id);
    type.Field("itemQtys", &GachaData::itemQtys);
    type.Field("probabilities", &GachaData::probabilities);
    type.Field("featured", &GachaData::featured);
    type.Field("seed", &GachaData::seed);
    type.Field("guarantee", &GachaData::guarantee);
    type.Field("buttonName", &GachaData::buttonName);
    type.Field("iconCost", &GachaData::iconCost);
    type.Field("isFront", &GachaData::isFront);
    ExpireBase::AddColumns(type, &GachaData::expireBase);
    type.Field("version", &GachaData::version);
}

namespace {

std::string_view RarityColor(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return "<color=#ffffff>";
        case Rarity::Uncommon: return "<color=#00ff00>";
        case Rarity::Rare: return "<color=#0000ff>";
        case Rarity::Epic: return "<color=#6a0dad>";
        case Rarity::Legendary: return "<color=#ffa500>";
    }
    // Reached only by a value outside the enumerators; it is shown in white like Common.
    return "<color=#ffffff>";
}

}  // namespace

std::vector<std::vector<std::string>> GachaData::Groups() const {
    std::vector<std::vector<std::string>> groups;
    // "a;1,b;2/c;1" becomes two groups, {"a;1", "b;2"} and {"c;1"}. The quantity stays attached to
    // its entry.
    for (const std::string& group : Text::Split(itemQtys, '/')) groups.push_back(Text::Split(group, ','));
    return groups;
}

std::string GachaData::PrintChances() const {
    const std::vector<std::vector<std::string>> groups = Groups();
    // Weights need not add up to 100, since each is divided by this sum: 6, 3 and 1 are shown as
    // 60%, 30% and 10%.
    const float total = std::accumulate(probabilities.begin(), probabilities.end(), 0.0f);
    std::string text;
    // Counts down so that the last group, the rarest, is printed first. The smaller of the two
    // sizes keeps both indexes in range when the row has unequal numbers of groups and weights.
    for (size_t back = std::min(groups.size(), probabilities.size()); back-- > 0;) {
        text += Numbers::Format(probabilities[back] / total * 100, "0.##") + "%\n";
        for (const std::string& entry : groups[back]) {
            const std::vector<std::string> halves = Text::Split(entry, ';');
            // The id must name a known item, as its data is read right away.
            const Ref<Item> item = Inventory::GetItem(halves[0]);
            text += fmt::format("{}{} {}x</color> \n", RarityColor(item->itemData->rarity),
                                LanguageController::Translate(item->itemData->itemName),
                                halves.size() > 1 ? halves[1] : "");
        }
        text += "\n";
    }
    // Removes the blank line left after the last group.
    return std::string(Text::Trim(text));
}
