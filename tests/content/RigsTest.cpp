/*
 * Drives the animated templates of heroes, bears and portraits through triggers and fixed time
 * steps, and checks what can be observed from outside: bones, states, visible sprites and clip
 * calls. Load has to come first in each test, because it sets the animator that the other helpers
 * use and empties the record of calls. Play then advances that animator, and AttackUnderFire and
 * Face report the outcome.
 */
#include "app/widgets/AnimationHelper.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Game.h"

using testing::ElementsAre;

namespace {

constexpr float frame = 1.0f / 30;
constexpr std::array heroes{"Vovev", "Zod", "Vuvoru", "Rado", "Vazad"};

class Rigs : public BareGameTest {
protected:
    // Replaces the current rig. Where the animator has an AnimationHelper, each of its named
    // functions is made to write its name into heard; a rig without one is still usable but
    // records nothing.
    void Load(const std::string& path) {
        const auto owner =
            game.SpawnXml(fmt::format(R"(<Object name="Owner"><Object template="templates/{}"/></Object>)", path));
        animator = owner->GetComponentInChildren<Animator>();
        heard.clear();
        const Ref<AnimationHelper> helper = animator->GetComponent<AnimationHelper>();
        if (!helper) return;
        for (auto& [name, function] : helper->listFunction)
            function.SubscribeForever([this, name] { heard.push_back(name); });
    }

    // Advances in whole frames until the time is reached, so Play(frame) is one step and Play(2 *
    // frame) is two.
    void Play(float seconds) {
        for (float time = 0; time < seconds; time += frame) animator->Advance(frame);
    }

    /// Attacks, is hit while winding up, and returns what the clips called.
    std::vector<std::string> AttackUnderFire() {
        animator->SetTrigger("attack");
        Play(2 * frame);
        // Read after two frames: the trigger must have been used up or dropped by then, or it
        // could start a second attack later.
        EXPECT_FALSE(animator->GetBool("attack")) << "an attack that is not taken at once is void";
        animator->SetTrigger("damaged");
        Play(1);
        // Empties the record as it returns it, so the next attack on the same rig is counted
        // alone.
        return std::exchange(heard, {});
    }

    /// The names of the eyes and features that a portrait shows.
    std::vector<std::string> Face() const {
        std::vector<std::string> names;
        for (const auto& part : animator->Self().At("Figure/Body/Head").GetComponentsInChildren<SpriteRenderer>()) {
            const int order = part->Order();
            // Inactive sprites are skipped, so a face that is properly shown gives exactly two
            // names, one for the eyes and one for the features.
            if (part->Self().IsActiveInHierarchy() && (order == eyesOrder || order == featuresOrder))
                names.push_back(part->Self().Name());
        }
        return names;
    }

    // The sprite orders by which Face tells eyes and features from the other parts of the head.
    static constexpr int eyesOrder = 5;
    static constexpr int featuresOrder = 7;
    /// The functions that the clips have called.
    std::vector<std::string> heard;
    Ref<Animator> animator;
};

TEST_F(Rigs, EveryHeroHasTheBonesThatTheGameNames) {
    for (const std::string hero : heroes) {
        Load("heroes/" + hero);
        EXPECT_EQ(animator->Self().Name(), hero);
        for (const std::string bone : {"Hand_L/Hand_L_2/Weapon_L", "Hand_R/Hand_R_2/Weapon_R", "Head/Expression"})
            EXPECT_TRUE(animator->Self().Find("Armature/Spine1/Spine2/" + bone)) << hero << " " << bone;
    }
}

TEST_F(Rigs, EveryAttackStrikesOnceEvenStraightAfterAChangeOfWeapon) {
    Load("heroes/Vovev");
    for (const char* type :
         {"melee", "assaultRifle", "sniper", "handgun", "grenade", "rpg", "shotgun", "chainsaw", "mine", "thrown"}) {
        SCOPED_TRACE(type);
        animator->SetTrigger("idle");
        // No time is played between this trigger and the attack, so the attack arrives while the
        // change of weapon is still pending.
        animator->SetTrigger(type);
        // Exactly one call: an empty list would mean that the hit cancelled the strike, and two
        // that it was repeated.
        EXPECT_THAT(AttackUnderFire(), ElementsAre("attackExecute"));
    }
    Load("bears/Brown Bear");
    EXPECT_THAT(AttackUnderFire(), ElementsAre("attackExecute"));
}

TEST_F(Rigs, CookingOutlastsHitsAndDashesAndGivesTheWeaponBack) {
    Load("heroes/Vovev");
    for (const char* trigger : {"idle", "cooking", "damaged"}) animator->SetTrigger(trigger);
    animator->SetBool("dash", true);
    Play(2);
    EXPECT_TRUE(animator->IsIn("Cooking"));

    // The dash flag is still set here, so the weapon has to come back in spite of it.
    animator->SetTrigger("cooking done");
    animator->SetTrigger("handgun");
    Play(1);
    EXPECT_TRUE(animator->IsIn("Handgun"));
}

TEST_F(Rigs, APortraitShowsOneFaceAtATime) {
    Load("portraits/Zod");
    for (const char* expression : {"happy", "angry", "sad", "surprised", "shy", "smug", "serious", "default"}) {
        animator->SetTrigger(expression);
        Play(frame);
        // Both sprites bear the expression's name, so eyes left over from the previous face would
        // show up as a different first name.
        EXPECT_THAT(Face(), ElementsAre(expression, expression));
    }
    animator->SetBool("headpat", true);
    // The headpat has to win over an expression that is triggered while it lasts.
    animator->SetTrigger("shy");
    Play(frame);
    EXPECT_THAT(Face(), ElementsAre("Patted", "Patted Eyes"));

    animator->SetBool("headpat", false);
    animator->SetTrigger("default");
    // Leaving the headpat is given several frames, where a plain change of expression gets one.
    Play(0.2f);
    EXPECT_THAT(Face(), ElementsAre("default", "default"));
}

}  // namespace
