#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/tables/SHVAsset.h"
#include "liveops/events/GameEventData.h"
#include "platform/assets/Assets.h"
#include "platform/core/types/Values.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

namespace {

using StageChaptersContent = HubTest;

/// Whether a button under `page` that the player sees is labelled `id`.
bool ShowsStageButton(SceneObject& page, const std::string& id) {
    const std::string shown = StageSelect::ButtonLabel(StageSpawner::GetChapter(id), StageSpawner::GetStage(id));
    for (const Ref<Button>& button : page.GetComponentsInChildren<Button>()) {
        if (!button->Self().IsActiveInHierarchy()) continue;
        for (const Ref<Label>& label : button->Self().GetComponentsInChildren<Label>())
            if (label->Text() == shown) return true;
    }
    return false;
}

/// A field of the screen as its template sets it, read as the game reads it.
template <class T>
const T& FieldOf(StageSelect& select, std::string_view name) {
    const T* value = ValueView::Of(select).At(name).As<T>();
    if (!value) throw std::logic_error("the stage select has no field " + std::string(name) + " of that type");
    return *value;
}

}  // namespace

// A chapter of the stage rows is played from a chapter button of the stage select, whose tap shows a button for each
// of the chapter's stages or the chapter's own window, or from the entry and the window of a dated event that names it;
// every chapter that a button or an event names has its rows.
TEST_F(StageChaptersContent, EveryChapterOfTheStageRowsHasAWayInFromTheStageSelectAndEveryWayInHasRows) {
    // The prologue's conversations load the tutorial fights, and the trail's nodes load its battles.
    const std::set<std::string> playedElsewhere = {"Tutorial 1", "Tutorial 2", "RGL"};
    std::map<std::string, std::vector<std::string>> chapters;
    ForEachRow<StageData>(
        [&](const StageData& stage) { chapters[StageSpawner::GetChapter(stage.id)].push_back(stage.id); });
    ASSERT_GT(chapters.size(), playedElsewhere.size());

    std::set<std::string> eventChapters;
    for (const auto& event : SHVAsset::Main().GetSheet<GameEventData>())
        if (!event->stageChapter.empty()) eventChapters.insert(event->stageChapter);

    const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Menu" />)");
    const Ref<SceneObject> screen = Spawn(Assets::Load<SceneObject>("templates/stages/select/Stage Select"), canvas);
    const Ref<StageSelect> select = screen->GetComponent<StageSelect>();
    ASSERT_TRUE(select);
    screen->At("Stage Select Window").SetActive(true);
    game.Step(2);
    const auto& codes = FieldOf<std::vector<std::string>>(*select, "chapterCodes");
    const auto& buttons = FieldOf<std::vector<Ref<Button>>>(*select, "chapterButtons");
    const auto& modeWindows = FieldOf<OrderedMap<std::string, Ref<SceneObject>>>(*select, "modeWindows");
    SceneObject& eventEntries = *FieldOf<Ref<SceneObject>>(*select, "eventStageWindow");
    SceneObject& eventWindows = *FieldOf<Ref<SceneObject>>(*select, "stageSelectEventGO");

    // And no door opens on an empty chapter.
    for (const std::string& code : codes) EXPECT_TRUE(chapters.contains(code)) << "button of " << code;
    for (const std::string& event : eventChapters) EXPECT_TRUE(chapters.contains(event)) << "event chapter " << event;

    for (const auto& [chapter, stages] : chapters) {
        if (playedElsewhere.contains(chapter)) continue;
        SCOPED_TRACE(chapter);
        const auto code = std::ranges::find(codes, chapter);
        if (code == codes.end()) {
            EXPECT_TRUE(eventChapters.contains(chapter)) << "neither a chapter button nor an event names it";
            EXPECT_TRUE(eventEntries.Find(chapter)) << "no event entry of that name";
            EXPECT_TRUE(eventWindows.Find(chapter)) << "no event window of that name";
            continue;
        }
        const size_t index = static_cast<size_t>(code - codes.begin());
        ASSERT_LT(index, buttons.size()) << "a chapter code without its button";
        Button& button = *buttons[index];
        EXPECT_TRUE(button.Self().IsActiveInHierarchy());
        button.Click();
        if (const Ref<SceneObject>* window = modeWindows.Find(chapter)) {
            EXPECT_TRUE((*window)->IsActive()) << "its button opens the wrong window";
        } else {
            // A row past the last button of its chapter's map or list could never be played.
            for (const std::string& id : stages) EXPECT_TRUE(ShowsStageButton(*screen, id)) << "no button shows " << id;
        }
    }
}
