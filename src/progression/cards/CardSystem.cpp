/*
 * Keeps the owned cards in memory and turns them into text records for the save and back. First
 * indexes the definitions and then subscribes to the data hub; that order matters because Parse
 * accepts only cards found in `allCardStatus`. After a load `ownedCards` is rebuilt from the
 * record, and before a save the record is rebuilt from `ownedCards`. AddCard and RemoveCard change
 * both sides, so the two agree in between.
 */
#include "progression/cards/CardSystem.h"

#include "combat/skills/SkillStatus.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/utility/GlobalRandom.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/scene/StartupHook.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardStatusData.h"
#include "progression/inventory/Inventory.h"

REGISTER_TYPE(CardSystem);
STARTUP_HOOK(CardSystem, First);

namespace {

// Writes a record such as "wolf|s1;s2|12|30.5|1": card id, statuses, level, exp, evolve. Parse
// reads the fields by position, so the order must match, and ids must not contain the separators.
// The unique id is left out because it is the key of the record.
std::string Print(const CardInstance& card) {
    return fmt::format("{}|{}|{}|{}|{}", card.cardStatus->id, Text::Join(card.randomStatus, ";"), card.level,
                       Numbers::Shortest(card.exp), card.evolve);
}

}  // namespace

void CardSystem::Describe(Type<CardSystem>& type) {
    // The asset's list goes into the private vector; Init builds the public map of that name from
    // it.
    type.Field("allRandomStatus", &CardSystem::_allRandomStatus);
    type.Field("cardRaritySpecs", &CardSystem::cardRaritySpecs);
}

CardSystem& CardSystem::Instance() {
    static Ref<CardSystem> instance;
    if (!instance) instance = Resources::Load<CardSystem>("Card System");
    return *instance;
}

void CardSystem::First() {
    CardSystem& store = Instance();
    store.Init();
    DataStorage::onAfterLoad.Subscribe(&store, &CardSystem::LoadCards);
    DataStorage::onBeforeSave.Subscribe(&store, &CardSystem::SaveCards);
    DataStorage::onSheetUpdate.Subscribe(&store, &CardSystem::CardStatusDataUpdate);
}

void CardSystem::Init() {
    for (const Ref<CardStatus>& card : Resources::LoadAll<CardStatus>("Cards")) {
        if (!allCardStatus.Add(card->id, card)) Log::Error("Two cards have the id \"{}\"", card->id);
    }
    for (const Ref<SkillStatus>& status : _allRandomStatus) {
        if (!allRandomStatus.Add(status->id, status)) Log::Error("The random statuses hold \"{}\" twice", status->id);
    }
}

void CardSystem::CardStatusDataUpdate() {
    CardSystem& store = Instance();
    for (const auto& row : SHVAsset::Main().GetSheet<CardStatusData>()) {
        if (row->id.empty()) continue;
        // The values follow the order of CardStatusType, which GetBaseStatus uses as the index. A
        // row may match a card, an item, both or neither.
        if (const Ref<CardStatus> card = store.allCardStatus.ValueOr(row->id))
            card->baseStatus = {row->hp, row->attack, row->criticalRate};
        if (const Ref<Item> item = Inventory::AllItems().ValueOr(row->id)) item->itemData->rarity = row->rarity;
    }
}

void CardSystem::AddCard(const std::string& id) {
    CardSystem& store = Instance();
    const Ref<CardStatus> definition = store.allCardStatus.ValueOr(id);
    if (!definition) return Log::Error("No card has the id \"{}\"", id);
    SaveDataSecure& save = *DataStorage::currentData;
    const auto card = std::make_shared<CardInstance>();
    // Takes the current unique id; AddUniqueItemId below then moves the counter on for the next
    // card.
    card->id = save.uniqueItemId;
    card->cardStatus = definition;
    if (!store._allRandomStatus.empty()) {
        // Draws by position, which is why the vector is used instead of the map. An empty pool
        // leaves the card without a status.
        const int drawn = GlobalRandom::Generator().Range(0, static_cast<int>(store._allRandomStatus.size()));
        card->randomStatus = {store._allRandomStatus[drawn]->id};
    }
    save.AddUniqueItemId();
    store.ownedCards[card->id] = card;
    // A card given in the middle of a load must be in the record when the store is filled from it.
    save.ownedCards[card->id] = Print(*card);
}

void CardSystem::RemoveCard(const std::string& uniqueItemId) {
    Instance().ownedCards.Erase(uniqueItemId);
    // Without loaded save data only the store is changed.
    if (DataStorage::currentData) DataStorage::currentData->ownedCards.Erase(uniqueItemId);
}

void CardSystem::LoadCards() {
    ownedCards.Clear();
    unreadCards.Clear();
    for (const auto& [id, text] : DataStorage::currentData->ownedCards) {
        if (const auto card = Parse(id, text)) {
            ownedCards.Add(id, card);
        } else {
            // One unreadable record does not stop the load; its text waits in `unreadCards` until
            // SaveCards writes it back.
            Log::Warning("The card {} cannot be read and is kept as it is: {}", id, text);
            unreadCards.Add(id, text);
        }
    }
}

void CardSystem::SaveCards() const {
    auto& saved = DataStorage::currentData->ownedCards;
    // Starting from the unread records replaces the whole map, so cards no longer owned drop out.
    // With 7 unread and 3 and 9 owned, the save holds 3, 7 and 9.
    saved = unreadCards;
    for (const auto& [id, card] : ownedCards) saved[id] = Print(*card);
}

std::shared_ptr<CardInstance> CardSystem::Parse(const std::string& uniqueId, const std::string& text) const {
    const std::vector<std::string> fields = Text::Split(text, '|');
    if (fields.size() < 2 || !allCardStatus.Contains(fields[0])) return nullptr;
    const auto card = std::make_shared<CardInstance>();
    card->id = uniqueId;
    card->cardStatus = allCardStatus.At(fields[0]);
    card->randomStatus = Text::SplitList(fields[1], ';');
    // Trailing fields are optional: a record of only "wolf|s1" keeps the defaults of level 1, exp
    // 0 and evolve 0.
    if (fields.size() > 2) card->level = Numbers::ParseInt(fields[2]).value_or(0);
    if (fields.size() > 3) card->exp = Numbers::ParseFloat(fields[3]).value_or(0);
    if (fields.size() > 4) card->evolve = Numbers::ParseInt(fields[4]).value_or(0);
    return card;
}
