/*
 * Checks how the stage camera follows a target between two field ends, and how a shake replaces
 * one still running. The fixture builds a small scene from XML and steps it once. Tests then move
 * the target or start shakes, let game time pass and read the camera's position.
 */
#include "combat/camera/CameraFollow.h"
#include "combat/camera/CameraShake.h"
#include "platform/render/Camera.h"
#include "support/Game.h"

namespace {

class Following : public BareGameTest {
protected:
    Following() {
        game.SpawnXml(R"(<Object name="Field">
                           <Object name="Target" />
                           <Object name="Left" />
                           <Object name="Right" position="40 0 0" />
                           <Camera name="Stage Camera" position="0 2 -10" size="4.5">
                             <CameraFollow Target="#Target" boundaryLeft="#Left" boundaryRight="#Right" duration="0" />
                           </Camera>
                         </Object>)");
        camera = World::Find("Stage Camera");
        game.Step();
    }

    float CameraXFor(float targetX) {
        World::Find("Target")->SetPosition({targetX, 0, 0});
        game.Run(0.1);
        return camera->Position().x;
    }

    Ref<SceneObject> camera;
};

}  // namespace

TEST_F(Following, TheCameraFollowsAcrossButShowsNothingBeyondTheFieldsEnds) {
    // Half the visible width is 4.5 times the aspect, here 8. With the ends at 0 and 40, the
    // camera's x stays within 8 and 32, so a target at 3 gives 8 and one at 35 gives 32.
    const float half = camera->GetComponent<Camera>()->Size() * camera->GetComponent<Camera>()->Aspect();
    ASSERT_NEAR(half, 8, 1e-3f);
    EXPECT_NEAR(CameraXFor(3), 8, 1e-3f);
    EXPECT_NEAR(CameraXFor(20), 20, 1e-3f);
    EXPECT_NEAR(CameraXFor(35), 32, 1e-3f);
    EXPECT_NEAR(camera->Position().y, 2, 1e-4f) << "height and depth stay";
}

TEST_F(Following, ASecondShakeEndsTheFirstAndStartsAnew) {
    // With the follow off, its own positioning cannot mix with the offset measured from rest.
    camera->GetComponent<CameraFollow>()->SetEnabled(false);
    const Vec3 rest = camera->Position();
    CameraShake::DoShake(camera, 1, 0.5f, 10, 90, false, true);
    game.Run(0.2);
    EXPECT_GT(glm::distance(camera->Position(), rest), 0) << "it trembles";
    CameraShake::DoShake(camera, 0.3f, 0.5f, 10, 90, false, true);
    // This is 0.6 s after the first shake of 1 s began, so if that one still ran, the camera would
    // be off its rest.
    game.Run(0.4);
    EXPECT_NEAR(glm::distance(camera->Position(), rest), 0, 1e-4f) << "the second, shorter shake ends where it began";
}
