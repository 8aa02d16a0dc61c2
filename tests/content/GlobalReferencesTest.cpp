/*
 * Checks the one shared settings object part by part: characters, weapons, enemies, companions,
 * effects, fonts, drops and first gacha pulls. Where an enum or a table says what must be there,
 * the test walks through that and looks each value up in the settings, so an addition on that side
 * fails until the settings follow.
 */
#include "app/language/LanguageType.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/GlobalReferences.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Font.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterNames.h"
#include "progression/inventory/Item.h"
#include "stages/enemies/EnemyData.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/StageData.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

TEST_F(Content, TheGlobalSettingsHoldWhatTheGameReadsOfThem) {
    const GlobalReferences& settings = GlobalReferences::Instance();
    // Lists and not sets, because the order counts: the heroes must stand in the order of the
    // enum, with none missing, added or repeated.
    std::vector<std::string> heroes;
    for (const auto& hero : settings.allCharacters) heroes.push_back(hero->Name());
    std::vector<std::string> named;
    for (const CharacterNames name : EnumValues<CharacterNames>()) named.emplace_back(EnumName(name));
    EXPECT_EQ(heroes, named);

    std::set<std::string> weapons;
    for (const auto& weapon : settings.allWeapons) weapons.insert(weapon->Id());
    for (const char* id : {"melee_t1", "hg_t1", "ar_t1"}) EXPECT_TRUE(weapons.contains(id)) << id;
    std::set<std::string> enemies;
    // The insertion reports false for an id already held, so two enemies with one id fail.
    for (const auto& enemy : settings.allEnemies) EXPECT_TRUE(enemies.insert(enemy->enemyData.id).second);
    std::set<std::string> companions;
    for (const auto& companion : settings.allNPC) companions.insert(companion->enemyData.id);
    EXPECT_FALSE(companions.empty());
    ForEachRow<StageData>([&](const StageData& stage) {
        // Only these two stage types must name a companion. The assertion leaves the callback for
        // this row alone, and the other rows are still checked.
        if (stage.stageType == StageType::escort || stage.stageType == StageType::rescue)
            ASSERT_FALSE(stage.npc.empty()) << stage.id;
        for (const std::string& id : stage.npc) EXPECT_TRUE(companions.contains(id)) << stage.id << " " << id;
    });
    // Companions have their rows in the same table as the enemies.
    for (const std::string& id : companions) EXPECT_TRUE(HasRow<EnemyData>(id)) << id;

    // The list is as long as the enum, so a new rarity needs a new figure here.
    EXPECT_EQ(settings.blueprintsNeeded.size(), EnumValues<Rarity>().size());
    for (const StatusEffectType effect : EnumValues<StatusEffectType>())
        EXPECT_TRUE(settings.statusEffectVFX.ValueOr(effect)) << EnumName(effect);
    EXPECT_TRUE(settings.secondChanceVFX);
    for (const LanguageType language : EnumValues<LanguageType>()) {
        EXPECT_TRUE(settings.languageFonts.ValueOr(language)) << EnumName(language);
        EXPECT_GT(settings.languageLetterDelay.ValueOr(language), 0) << EnumName(language);
    }
    // A set, so several drops may share a name. The comparison below then fails both for a missing
    // kind and for one too many.
    std::set<std::string> pickups;
    for (const DropChance& drop : settings.defaultDrops) {
        ASSERT_TRUE(drop.drop);
        pickups.insert(drop.drop->Name());
        // A chance lies above 0 and goes up to 1: 0.25 and 1 pass, while 0 and 25 fail.
        EXPECT_GT(drop.chance, 0);
        EXPECT_LE(drop.chance, 1);
    }
    EXPECT_EQ(pickups, (std::set<std::string>{"Ammo", "Coin", "Medkit"}));
    ASSERT_FALSE(settings.firstGachaItems.empty());
    for (const auto& pull : settings.firstGachaItems) {
        // An empty pull would slip through the loop below without a single check.
        ASSERT_FALSE(pull.empty());
        for (const ItemQty& prize : pull) EXPECT_TRUE(prize.item && prize.qty > 0);
    }
    EXPECT_EQ(settings.maxEnergyEvent, 3);
    EXPECT_TRUE(settings.transparantSprite);
    EXPECT_GT(settings.debugStatusData.GetTotalValue(StatusType::attack), 0);
}
