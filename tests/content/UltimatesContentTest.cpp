/*
 * Guards game content that is looked up by name or by number. It walks the enemy and hero lists of
 * GlobalReferences and checks that the child objects, pictures, voices and sheet rows that belong
 * to each entry exist. Whatever is added to those lists is therefore covered without a change
 * here.
 */
#include "app/language/LanguageData.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Text.h"
#include "platform/scene/SceneObject.h"
#include "progression/characters/CharacterInfo.h"
#include "stages/enemies/EnemyData.h"
#include "stages/enemies/EnemyEntity.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

TEST_F(Content, EveryOrdinaryEnemyCarriesTheQuestionMarkOfAStun) {
    for (const Ref<EnemyEntity>& enemy : GlobalReferences::Instance().allEnemies) {
        const std::shared_ptr<EnemyData> row = SHVAsset::Main().GetFromSheet<EnemyData>(enemy->enemyData.id);
        // Either the prefab or its sheet row can mark a boss. An enemy without a row is judged by
        // the prefab's own flag.
        if (enemy->isBoss || (row && row->boss)) continue;
        const Ref<SceneObject> mark = enemy->Self().Find("Question Mark");
        ASSERT_TRUE(mark) << enemy->Self().Name();
        EXPECT_FALSE(mark->IsActive()) << enemy->Self().Name() << ": it shows only while the bear is stunned";
    }
}

TEST_F(Content, EveryHeroHasHerUltimatesRowSkillIconAndTitle) {
    const auto& heroes = GlobalReferences::Instance().allCharacters;
    for (size_t index = 0; index < heroes.size(); ++index) {
        const CharacterInfo& hero = *heroes[index];
        // Row ids count from one, so the hero at index 0 needs ulti_c1 and a reordered list
        // changes whose row is checked.
        EXPECT_TRUE(HasRow<WeaponData>("ulti_c" + std::to_string(index + 1))) << hero.Name();
        EXPECT_TRUE(hero.skillIcon) << hero.Name();
        EXPECT_TRUE(hero.ultimateVoice) << hero.Name();
        EXPECT_TRUE(HasRow<LanguageData>("ultimate " + Text::ToLower(hero.Name()), SheetSet::large)) << hero.Name();
    }
}
