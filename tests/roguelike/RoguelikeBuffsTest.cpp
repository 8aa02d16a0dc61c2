/*
 * Checks how roguelike buffs are generated, priced and displayed. GenerateBuff turns a definition
 * and a multiplier into a value, and MultiplierOf goes the other way to price it, so the two are
 * tested as a round trip over the real definitions. A buff drawn on a RoguelikeBuffPref hands its
 * data on to the manager's detail panel when its button is clicked.
 */
#include <set>

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "roguelike/buffs/RoguelikeBuffManager.h"
#include "roguelike/buffs/RoguelikeBuffPref.h"
#include "roguelike/buffs/RoguelikeBuffSO.h"
#include "support/Game.h"

namespace {

class RunBuffs : public HubTest {
protected:
    // Builds a definition in memory, so the expected numbers do not depend on the assets. The
    // highest random multiplier is left at its default.
    static std::shared_ptr<RoguelikeBuffSO> Definition(float base, float step) {
        auto definition = MakeAsset<RoguelikeBuffSO>("probe");
        definition->statusType = StatusType::attack;
        definition->baseStatusValue = base;
        definition->statusValueStepPercent = step;
        return definition;
    }
};

}  // namespace

TEST_F(RunBuffs, ValuesGrowByStepsOfTheBaseAndAMalusIsTheSameNumberNegative) {
    const auto definition = Definition(0.2f, 0.5f);
    // The value is base * (1 + step * multiplier). With 0.2 and 0.5, multiplier 4 gives 0.2 * 3 =
    // 0.6.
    const float expected[] = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    for (int multiplier = 0; multiplier < 5; ++multiplier) {
        EXPECT_FLOAT_EQ(RoguelikeBuffManager::GenerateBuff(*definition, false, multiplier).statusValue.value,
                        expected[multiplier]);
        EXPECT_FLOAT_EQ(RoguelikeBuffManager::GenerateBuff(*definition, true, multiplier).statusValue.value,
                        -expected[multiplier]);
    }
    std::set<int> drawn;
    // A multiplier of -1 asks for a random one. Five outcomes over 400 draws leave practically no
    // chance of missing one.
    for (int i = 0; i < 400; ++i) {
        const float value = RoguelikeBuffManager::GenerateBuff(*definition, false, -1).statusValue.value;
        // Scaling by 10 and rounding gives whole numbers that a set can compare; plain truncation
        // could turn a float just under 0.3 into 2.
        drawn.insert(static_cast<int>(std::lround(value * 10)));
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4, 5, 6})) << "a random multiplier runs from 0 to the highest, both included";
}

TEST_F(RunBuffs, TheFolderHasOneDefinitionAKindAndEachPricesItsOwnMultiplier) {
    const auto& definitions = RoguelikeBuffManager::Definitions();
    ASSERT_GE(definitions.size(), 8u);
    std::set<StatusType> kinds;
    for (const Ref<RoguelikeBuffSO>& definition : definitions) {
        // The second part of the insert result is false when the kind was already there.
        // FindBuffSO looks definitions up by kind, so a repeat would make its answer ambiguous.
        EXPECT_TRUE(kinds.insert(definition->statusType).second) << definition->Name() << " repeats a kind";
        EXPECT_TRUE(definition->icon) << definition->Name() << " has no icon";
        EXPECT_EQ(RoguelikeBuffManager::FindBuffSO(definition->statusType), definition);
        // Every multiplier a random draw can give must be recoverable from the buff's value alone,
        // as the buff is priced from that.
        for (int multiplier = 0; multiplier <= definition->maxRandomMultiplier; ++multiplier) {
            const RoguelikeBuffData buff = RoguelikeBuffManager::GenerateBuff(*definition, false, multiplier);
            EXPECT_EQ(RoguelikeBuffManager::MultiplierOf(buff), multiplier) << definition->Name();
        }
        EXPECT_EQ(RoguelikeBuffManager::MultiplierOf(RoguelikeBuffManager::GenerateBuff(*definition, true, 3)), 0)
            << "a malus is priced as the lowest step";
    }
    // A kind without a definition gives an empty reference and does not throw.
    EXPECT_FALSE(RoguelikeBuffManager::FindBuffSO(StatusType::vazadStunDuration));
}

TEST_F(RunBuffs, ADisplayShowsAMalusRedWithTheDownArrowAndItsButtonOpensTheDetail) {
    // Both prefs are wired by name inside their own panel. Detail starts inactive, and the manager
    // refers to the pref within it.
    const Ref<SceneObject> panel = game.SpawnXml(R"(
<Panel name="Buffs">
  <RoguelikeBuffManager detailBuffPref="#Detail/Pref" />
  <Panel name="Detail" active="false">
    <Panel name="Pref"><RoguelikeBuffPref descText="#Text" up="#Up" down="#Down" /><Label name="Text" />
      <Panel name="Up" /><Panel name="Down" /></Panel>
  </Panel>
  <Button name="Shown" text="x"><RoguelikeBuffPref descText="#Text" up="#Up" down="#Down" button="#Shown" />
    <Label name="Text" /><Panel name="Up" /><Panel name="Down" /></Button>
</Panel>)");
    game.Step();
    const Ref<RoguelikeBuffPref> shown = panel->At("Shown").GetComponent<RoguelikeBuffPref>();
    RoguelikeBuffData malus;
    malus.statusValue = {StatusType::attack, -0.1f};
    // Fills the given pref and wires its button, but leaves the detail panel closed until the
    // click.
    RoguelikeBuffManager::ShowBuffDetail(malus, shown.Get(), true);

    EXPECT_EQ(shown->descText->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(shown->down->IsActive());
    EXPECT_FALSE(shown->up->IsActive());
    EXPECT_FALSE(panel->At("Detail").IsActive());

    shown->button->Click();
    EXPECT_TRUE(panel->At("Detail").IsActive());
    const Ref<RoguelikeBuffPref> detail = panel->At("Detail/Pref").GetComponent<RoguelikeBuffPref>();
    EXPECT_FLOAT_EQ(detail->buffData.statusValue.value, -0.1f);
    // The text gives the value as a percentage, so -0.1 has to appear as 10.
    EXPECT_NE(detail->descText->Text().find("10"), std::string::npos) << detail->descText->Text();
}
