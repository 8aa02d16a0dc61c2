#include "support/Campaign.h"

#include <algorithm>
#include <map>

#include "combat/player/PlayerController.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/FormulaData.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Lists.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/equipment/UpgradeEquipment.h"
#include "progression/gacha/GachaHolder.h"
#include "progression/gacha/GachaPull.h"
#include "progression/gacha/GachaWindow.h"
#include "progression/inventory/Inventory.h"
#include "progression/talents/TalentDetail.h"
#include "progression/talents/TalentTree.h"
#include "progression/talents/TalentWindow.h"
#include "stages/bosses/UltraBearController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/BossFight.h"
#include "support/Game.h"
#include "support/TestPlayer.h"

namespace {

constexpr int slots = 3;
constexpr int craftedLevel = 10;
constexpr const char* weaponBanner = "arsenal";
/// Of a gun's range, how far off she wants a bear: near its end a shot may miss.
constexpr float rangeUsed = 0.7f;
constexpr float nearest = 80;
constexpr float farthest = 480;

bool Owned(const Weapon& weapon) {
    return Lists::Contains(DataStorage::currentData->unlockedWeapons, weapon.Id());
}

/// How hard a weapon of that row hits over time at `level`, as its numbers in the equipment window show: a blast
/// counts for the bears about, and a mine, which she would have to lure bears onto, not at all.
float Strength(const WeaponData& row, int level) {
    if (row.weaponType == WeaponType::mine) return 0;
    const auto at = [&](const char* formula, float base) {
        return static_cast<float>(FormulaData::GetFormulaValue(formula, static_cast<float>(level), base));
    };
    const float perShot = at("damageWeapon", row.damage) * static_cast<float>(std::max(row.burst, 1));
    const float spread = row.radius >= 1.5f ? 1.5f : 1;
    return perShot * spread / std::max(at("delayWeapon", row.delay) + at("delayWeapon", row.holdToShoot), 0.05f);
}

float Strength(const Weapon& weapon) {
    return Strength(*weapon.weaponData, weapon.Level());
}

void OpenEquipment(Game& game) {
    game.Tap("Main Menu/Bottom Bar/Equipment");
    game.Run(0.6);
}

void CloseEquipment(Game& game) {
    game.PressBack();
    game.Run(0.6);
}

void ChooseSlot(Game& game, int slot) {
    game.Tap(fmt::format("Equipment Window/Weapon Slots/Weapon {}", slot + 1));
    game.Run(0.4);
}

/// By the filter of its kind, which keeps the list short.
void ChooseEntry(Game& game, const Weapon& weapon) {
    static const std::array<const char*, 10> filters{"Melee",   "Rifles",   "Snipers",   "Handguns", "Grenades",
                                                     "Rockets", "Shotguns", "Chainsaws", "Mines",    "Thrown"};
    game.Tap(fmt::format("Equipment List/Filters/{} Filter",
                         filters.at(static_cast<size_t>(weapon.weaponData->weaponType))));
    game.Run(0.4);
    game.Tap("Grid/Viewport/Content/" + weapon.Id());
    game.Run(0.4);
}

/// The workshop of the weapon chosen, and back out of it.
void OpenWorkshop(Game& game) {
    game.Tap("Equipment Window/Actions/Upgrade");
    game.Run(0.5);
}

void CloseWorkshop(Game& game) {
    game.Tap("Upgrade Panel/Frame/Close");
    game.Run(0.5);
}

std::vector<Ref<Weapon>> Strongest(bool owned) {
    std::vector<Ref<Weapon>> weapons;
    for (const auto& [id, weapon] : DataStorage::allWeaponsDict) {
        if (weapon && Owned(*weapon) == owned && Strength(*weapon) > 0) weapons.push_back(weapon);
    }
    std::ranges::sort(weapons, std::greater{}, [](const Ref<Weapon>& weapon) { return Strength(*weapon); });
    return weapons;
}

/// A weapon from the workshop that would beat the weakest that she would take into a stage.
void Craft(Game& game) {
    const std::vector<Ref<Weapon>> owned = Strongest(true);
    const float weakest = owned.size() >= slots ? Strength(*owned[slots - 1]) : 0;
    ChooseSlot(game, 0);
    for (const Ref<Weapon>& weapon : Strongest(false)) {
        // What the workshop asks for shows beside the weapon.
        if (!weapon->weaponData->craftAble ||
            !Inventory::CheckInventoryItem(Inventory::ParseItemsReq(weapon->weaponData->materials, false)))
            continue;
        // The workshop crafts it at level 10, and shows what that costs.
        if (Strength(*weapon->weaponData, craftedLevel) <= weakest) continue;
        ChooseEntry(game, *weapon);
        OpenWorkshop(game);
        if (game.CanUse("Upgrade Panel/Actions/Make")) game.Tap("Upgrade Panel/Actions/Make");
        game.Run(0.5);
        if (game.CanTap("Upgrade Panel/Frame/Close")) CloseWorkshop(game);
    }
}

/// A gun whose shot flies straight to what it hits, rather than bursting on the ground.
bool FiresStraight(const Weapon& weapon) {
    const WeaponData& row = *weapon.weaponData;
    return row.weaponType != WeaponType::melee && row.weaponType != WeaponType::chainsaw && row.radius < 1.5f &&
           row.ammo > 0;
}

/// Her three strongest weapons for the slots, the strongest first, among them a gun that fires straight, for what a
/// blast on the ground does not reach (a great bear's raised fists): the strongest such where the stronger two hold
/// none.
std::vector<Ref<Weapon>> ForTheSlots() {
    const std::vector<Ref<Weapon>> owned = Strongest(true);
    std::vector<Ref<Weapon>> chosen;
    const auto take = [&](const std::function<bool(const Weapon&)>& kind) {
        for (const Ref<Weapon>& weapon : owned) {
            if (chosen.size() < slots && !Lists::Contains(chosen, weapon) && kind(*weapon)) {
                chosen.push_back(weapon);
                return;
            }
        }
    };
    const auto any = [](const Weapon&) { return true; };
    const auto holds = [&](bool (*kind)(const Weapon&)) {
        return std::ranges::any_of(chosen, [&](const Ref<Weapon>& weapon) { return kind(*weapon); });
    };
    take(any);
    take(any);
    take(holds(FiresStraight) ? std::function<bool(const Weapon&)>(any) : FiresStraight);
    while (chosen.size() < std::min<size_t>(slots, owned.size())) take(any);
    return chosen;
}

void EquipStrongest(Game& game) {
    const std::vector<Ref<Weapon>> owned = ForTheSlots();
    const DataStorage::WeaponSlots held = DataStorage::EquippedWeapons();
    for (int slot = 0; slot < std::min<int>(slots, std::ssize(owned)); ++slot) {
        if (held[static_cast<size_t>(slot)] == owned[static_cast<size_t>(slot)]) continue;
        ChooseSlot(game, slot);
        ChooseEntry(game, *owned[static_cast<size_t>(slot)]);
        game.Tap("Equipment Window/Actions/Equip");
        game.Run(0.4);
    }
}

/// Raises the weakest of her weapons a level at a time while the gold lasts; one that waits for an evolve whose
/// items she lacks she leaves for the next.
void Upgrade(Game& game) {
    for (bool raised = true; raised;) {
        raised = false;
        const DataStorage::WeaponSlots held = DataStorage::EquippedWeapons();
        std::vector<int> order;
        for (int slot = 0; slot < slots; ++slot)
            if (held[static_cast<size_t>(slot)]) order.push_back(slot);
        std::ranges::sort(order, {}, [&](int slot) { return held[static_cast<size_t>(slot)]->Level(); });
        for (const int slot : order) {
            const Weapon& weapon = *held[static_cast<size_t>(slot)];
            if (weapon.IsMaxed() || weapon.Price() > DataStorage::GetGold()) continue;
            ChooseSlot(game, slot);
            OpenWorkshop(game);
            const int before = weapon.Level();
            if (game.CanUse("Upgrade Panel/Actions/Raise")) {
                game.Tap("Upgrade Panel/Actions/Raise");
                game.Run(0.4);
            }
            raised = weapon.Level() > before;
            CloseWorkshop(game);
            if (raised) break;
        }
    }
}

void LearnTalents(Game& game) {
    game.Tap("Left Dock/Talents");
    game.Run(0.6);
    const Ref<SceneObject> window = World::Find("Talent Window");
    const Ref<TalentWindow> talents = window ? window->GetComponentInChildren<TalentWindow>() : nullptr;
    if (talents && talents->Tree()) {
        for (bool learned = true; learned;) {
            learned = false;
            for (const Ref<TalentDetail>& node : talents->Tree()->talentDetails) {
                if (!node || !node->IsUnlocked() || node->IsMaxLevel()) continue;
                game.Tap(node->button);
                game.Run(0.3);
                if (!game.CanUse("Details/Actions/Learn")) continue;
                game.Tap("Details/Actions/Learn");
                game.Run(0.4);
                learned = true;
            }
        }
    }
    game.Tap("Talent Frame/Frame/Close");
    game.Run(0.5);
}

void PullWeapons(Game& game) {
    if (DataStorage::currentData->muffin < GachaPull::tenPrice) return;
    game.Tap("Main Menu/Gacha");
    game.Run(0.8);
    GachaWindow& gacha = *World::Find("Gacha Window")->GetComponent<GachaWindow>();
    for (const Ref<GachaHolder>& banner : gacha.Shown()) {
        if (banner && banner->Id() == weaponBanner) game.Tap(banner->button);
    }
    game.Run(0.5);
    while (gacha.Selected() && gacha.Selected()->Id() == weaponBanner &&
           DataStorage::currentData->muffin >= GachaPull::tenPrice) {
        game.Tap(gacha.Selected()->pullButton10);
        game.Tap("Confirmation/Frame/Body/Answers/Yes");
        game.RunUntil("the prizes", [&] {
            const Ref<SceneObject> ok = World::Find("Items Earned/Body/OK");
            return ok && ok->IsActiveInHierarchy() && ok->GetComponent<Button>()->IsInteractable();
        });
        game.Tap("Items Earned/Body/OK");
        for (game.Run(1.5); game.CanTap("Full Screen Skin/Close"); game.Run(0.6)) game.Tap("Full Screen Skin/Close");
    }
    game.Tap("Gacha Window/Close");
    game.Run(0.6);
}

/// The blueprint chapters, by the code of their stages and the button of the stage select that opens them.
constexpr std::array<std::pair<const char*, const char*>, 4> blueprintChapters{
    {{"DST", "Blueprints"}, {"HCL", "Hollow Cliffs"}, {"RQC", "Rock Quarry"}, {"BIM", "Bear Mill"}}};
constexpr int blueprintStages = 3;

/// Of the blueprints that the workshop asks for her weapons' next evolves, how many she still lacks, by item.
std::map<std::string, int> BlueprintsLacking() {
    std::map<std::string, int> lacking;
    for (const Ref<Weapon>& weapon : DataStorage::EquippedWeapons()) {
        if (!weapon || weapon->IsMaxed() || weapon->Level() % 20 != 0) continue;
        const std::optional<UpgradeEquipment::ItemCounts> needed = UpgradeEquipment::EvolveRequirement(*weapon);
        if (!needed) continue;
        for (const auto& [id, quantity] : *needed)
            if (id.starts_with("blueprint_")) lacking[id] += quantity;
    }
    for (auto& [id, quantity] : lacking) quantity -= Inventory::GetItemQty(id);
    std::erase_if(lacking, [](const auto& entry) { return entry.second <= 0; });
    return lacking;
}

/// How much a stage's detail promises of what she lacks: each blueprint that every clear gives counts twice, one
/// that its bears may drop once.
int Promise(const StageData& stage, const std::map<std::string, int>& lacking) {
    const auto id = [](const std::string& entry) { return entry.substr(0, entry.find(';')); };
    int promise = 0;
    for (const std::string& entry : stage.fixedDrops) promise += lacking.contains(id(entry)) ? 2 : 0;
    for (const std::string& entry : stage.drops) promise += lacking.contains(id(entry)) ? 1 : 0;
    return promise;
}

}  // namespace

std::vector<std::string> Campaign::StoryStages() {
    std::vector<std::string> stages;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        for (int number = 1; number <= 15; ++number) stages.push_back(fmt::format("{}-{}", chapter, number));
    }
    return stages;
}

void Campaign::Spend(Game& game, const Habits& habits) {
    Journeys::ClearGreetings(game);
    PullWeapons(game);
    Journeys::ClearGreetings(game);
    OpenEquipment(game);
    if (habits.upgrade) Craft(game);
    EquipStrongest(game);
    if (habits.upgrade) Upgrade(game);
    CloseEquipment(game);
    if (habits.upgrade) LearnTalents(game);
    Journeys::ClearGreetings(game);
}

void Campaign::Prepare(TestPlayer& player) {
    const Ref<PlayerController> hero = PlayerController::Instance();
    const Ref<Camera> camera = Camera::Main();
    const Vec3 at = hero->Self().Position();
    const float pixelsAUnit =
        glm::distance(Vec2(camera->WorldToScreen(at)), Vec2(camera->WorldToScreen(at + Vec3(1, 0, 0))));
    std::array<float, slots> reach{};
    std::array<bool, slots> taps{};
    const DataStorage::WeaponSlots held = DataStorage::EquippedWeapons();
    for (size_t slot = 0; slot < slots; ++slot) {
        const float range = held[slot] ? held[slot]->weaponData->range : 0;
        reach[slot] = std::clamp(range * rangeUsed * pixelsAUnit, nearest, farthest);
        taps[slot] = held[slot] && !held[slot]->weaponData->automatic;
    }
    player.slotTaps = taps;
    player.slotReach = reach;
    player.reach = reach[0];
    player.dodgeMarks = true;
    player.freeCaptives = true;
    player.takeWeapons = true;
    // She has read how the great bears of the river are beaten.
    player.breakFirst = [] { return BossFight::BreakFirst(); };
    player.markComfort = BossFight::headRoom;
    player.ultimateNow = [] {
        const Ref<UltraBearController> colossus = BossFight::DivudAded();
        return !colossus || BossFight::HeadRolls(*colossus);
    };
}

namespace {

Journeys::Attempt Report(Game& game, const std::string& stage, const std::string& label,
                         const Journeys::Attempt& result, const Campaign::Habits& habits) {
    const CharacterProgressSecure& hero = CharacterSelect::SelectedCharacterProgress();
    std::vector<std::string> weapons;
    for (const Ref<Weapon>& weapon : DataStorage::EquippedWeapons()) {
        if (weapon) weapons.push_back(fmt::format("{} lv {}", weapon->Id(), weapon->Level()));
    }
    fmt::print("{:>5}  {:<10} {:>2}:{:02}  health {:>3}%  {}  (hero lv {}, gold {}, weapons {})\n", stage, label,
               static_cast<int>(result.seconds) / 60, static_cast<int>(result.seconds) % 60,
               static_cast<int>(std::lround(result.health * 100)), result.won ? "won " : "lost", hero.level,
               DataStorage::GetGold(), fmt::join(weapons, ", "));
    std::fflush(stdout);
    Campaign::Spend(game, habits);
    return result;
}

}  // namespace

Journeys::Attempt Campaign::PlayAndSpend(Game& game, const std::string& stage, const std::string& label,
                                         const Habits& habits) {
    return Report(game, stage, label, Journeys::PlayStoryStage(game, stage, Prepare), habits);
}

std::vector<Journeys::Attempt> Campaign::FetchBlueprints(Game& game, const Habits& habits) {
    std::vector<Journeys::Attempt> played;
    if (!habits.upgrade) return played;
    for (std::map<std::string, int> lacking = BlueprintsLacking();
         !lacking.empty() && DataStorage::currentData->energyBlueprint > 0; lacking = BlueprintsLacking()) {
        std::string best;
        std::string button;
        int most = 0;
        for (const auto& [code, chapter] : blueprintChapters) {
            for (int number = 1; number <= blueprintStages; ++number) {
                const std::string id = fmt::format("{}-{}", code, number);
                // A chapter's stages open one after another.
                if (number > 1 && !StageSpawner::IsStageCleared(fmt::format("{}-{}", code, number - 1))) break;
                const std::shared_ptr<StageData> row = SHVAsset::Main().GetFromSheet<StageData>(id);
                if (row && Promise(*row, lacking) > most) {
                    most = Promise(*row, lacking);
                    best = id;
                    button = chapter;
                }
            }
        }
        if (best.empty()) break;
        const Journeys::Attempt attempt =
            Report(game, best, "blueprints",
                   Journeys::PlayStage(game, std::string("Stage Select Window/Chapters/Viewport/Content/") + button,
                                       Journeys::StageButton(best), best, Prepare),
                   habits);
        played.push_back(attempt);
        // A stage that she cannot win gives no blueprints and takes no ticket: she tries no further today.
        if (!attempt.won) break;
    }
    return played;
}
