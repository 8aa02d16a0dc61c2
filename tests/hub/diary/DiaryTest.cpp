/*
 * Checks what the diary shows of things the player has not reached yet: enemies, conversations and
 * weapons. The fixture opens the diary in the Lodge's current area and keeps its controller. Each
 * test turns to a page with ShowPage, then reads the list entries by their scene path or taps one
 * and looks at the details it opens.
 */
#include "app/navigation/UIFunctions.h"
#include "app/widgets/TemplatePreviewImage.h"
#include "data/hub/DataStorage.h"
#include "hub/diary/DiaryController.h"
#include "hub/lodge/LodgeController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

class Diary : public testing::Test {
protected:
    Diary() {
        game.AwaitData();
        UIFunctions::GoToSceneStatic("Lodge");
        Journeys::AwaitScene(game, "Lodge");
        // The diary's window hangs under the current area, so the Lodge has to be loaded before it
        // can be reached.
        LodgeController::instance->CurrentArea()->At("Living Room Windows/Diary Window").SetActive(true);
        game.Run(0.5);
        diary = World::FindComponent<DiaryController>();
    }

    static std::string EntryName(const std::string& enemy) {
        return World::Find("Entries/Viewport/Content/" + enemy)->GetComponentInChildren<Label>()->Text();
    }

    Game game{Game::NoScene()};
    Ref<DiaryController> diary;
};

}  // namespace

TEST_F(Diary, ABearWhoseStageIsNotClearedStaysDarkAndNamelessWithoutAModel) {
    diary->ShowPage("Bestiary");
    EXPECT_EQ(EntryName("brown_bear"), "Brown Bear") << "a page without a stage is always open";
    EXPECT_EQ(EntryName("rifle_bear"), "????");
    // Tinted black, the picture shows no more than an outline.
    EXPECT_EQ(World::Find("Entries/Viewport/Content/rifle_bear/Mask/Image")->GetComponent<Image>()->GetColor(),
              Color::Black());
    game.Tap("Entries/Viewport/Content/rifle_bear");
    game.Run(0.3);
    const Ref<TemplatePreviewImage> preview = World::Find("Bestiary/Show")->GetComponent<TemplatePreviewImage>();
    // The preview itself has to exist, or the next check would go through a null reference; only
    // its template is expected to be empty.
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->previewTemplate);
    EXPECT_EQ(World::Find("Bestiary/Words/Info")->GetComponent<Label>()->Text(), "????");
    EXPECT_EQ(World::Find("Bestiary/Words/Desc")->GetComponent<Label>()->Text(), "????");
}

TEST_F(Diary, AChapterNeverWatchedListsEveryConversationLockedAndAWeaponNotUnlockedDimmed) {
    diary->ShowPage("Chapters");
    game.Tap("Chapters/List/Viewport/Content/Chapter 1");
    game.Run(0.3);
    // One conversation from the chapter's start and one further in, so a rule that unlocks just
    // the first would show.
    for (const char* name : {"Stage 1-1 Start", "Stage 1-5 Start"})
        EXPECT_TRUE(World::Find(std::string("Scenes/Viewport/Content/") + name + "/Lock")->IsActive()) << name;
    game.Tap("Scenes/Viewport/Content/Stage 1-1 Start");
    // Leaves time for a scene change, which would show in the active scene's name.
    game.Run(0.5);
    EXPECT_EQ(Scenes::ActiveName(), "Lodge") << "a locked conversation does not play";

    diary->ShowPage("Weapons");
    const Ref<SceneObject> locked = World::Find("Weapons/List/Viewport/Content/ar_t2");
    ASSERT_TRUE(locked);
    EXPECT_FLOAT_EQ(locked->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
    // Dimmed as it is, the harness will not touch it: the row is clicked as a finger would.
    locked->GetComponent<Button>()->Click();
    // A weapon still locked opens its details all the same; dimming alone does not disable the
    // row.
    game.AwaitText("Details");
}
