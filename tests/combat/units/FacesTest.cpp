/*
 * Checks which sprite a hero's head shows when she is hurt, killed or told to change expression.
 * The tests read the sprite's name through Face() and compare it with part of an expected name or
 * with the face noted at the start. A face on show holds off a weaker one until its time runs out
 * or it is reset by its own name.
 */
#include "combat/faces/ExpressionController.h"
#include "combat/units/FighterFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class Faces : public FighterTest {
protected:
    Faces() {
        hero = Fighter(100, "Hero", R"(<Object name="Model" template="templates/heroes/Model" />)");
        // The default death handling removes a fallen unit from the scene, and Face() would then
        // have no head to read.
        hero->die.ClearAll();
        game.Step();
    }

    std::string Face() const {
        return hero->Self()
            .At("Model/Armature/Spine1/Spine2/Head/Expression")
            .GetComponent<SpriteRenderer>()
            ->GetSprite()
            ->Name();
    }

    Ref<Unit> hero;
};

}  // namespace

TEST_F(Faces, AHurtHeroWincesForASecondAndAFallenOneKeepsHerFace) {
    ASSERT_TRUE(hero->expressionController);
    const std::string normal = Face();
    hero->AddHealth(-10, "Bear");
    EXPECT_NE(Face(), normal);
    EXPECT_THAT(Face(), testing::HasSubstr("damaged"));
    hero->expressionController->ChangeExpression("aiming");
    EXPECT_THAT(Face(), testing::HasSubstr("damaged")) << "a weaker face waits";
    // Runs just past the one second that the hurt face lasts.
    game.Run(1.1);
    EXPECT_EQ(Face(), normal);
    hero->expressionController->ChangeExpression("aiming");
    EXPECT_THAT(Face(), testing::HasSubstr("aiming")) << "any face follows the normal one";

    hero->AddHealth(-500, "Bear");
    EXPECT_THAT(Face(), testing::HasSubstr("die"));
    game.Run(2);
    EXPECT_THAT(Face(), testing::HasSubstr("die"));
    hero->expressionController->ChangeExpression("no such face");
    EXPECT_THAT(Face(), testing::HasSubstr("die"));
}

TEST_F(Faces, AResetNamingAnotherFaceLeavesTheOneShowing) {
    const std::string normal = Face();
    ExpressionController& faces = *hero->expressionController;
    faces.ChangeExpression("attack");
    faces.Reset("aiming");
    EXPECT_THAT(Face(), testing::HasSubstr("attack"));
    faces.Reset("attack");
    EXPECT_EQ(Face(), normal);
    faces.ChangeExpression("aiming");
    EXPECT_THAT(Face(), testing::HasSubstr("aiming")) << "a weaker face may follow once the stronger one is reset";
}
