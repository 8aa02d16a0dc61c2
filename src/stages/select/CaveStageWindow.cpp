/*
 * Shows the cave chapter as a list of floors built from the stage table and the save's count of
 * floors won. Enabling the window reads the rows again and rebuilds the buttons; a click leads to
 * OpenFloorDetail, which fills the detail and keeps the row in selectedStage, and StartFloor
 * passes that row's id on to StageSelect. A floor's number is its place in floors plus one, so the
 * order of the table decides which floors are won, current or locked.
 */
#include "stages/select/CaveStageWindow.h"

#include <cctype>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/ModelPreview.h"
#include "stages/select/StageSelect.h"

namespace {

constexpr const char* caveChapter = "CVN";
/// The list's parent holds two fixed children, the template among them; copies come after.
constexpr int fixedChildren = 2;
constexpr float lineUpGap = 2.5f;
constexpr float bossScale = 1.5f;
constexpr float bossRoom = 1;
constexpr float depthPerUnit = -0.01f;

std::string Capitalized(std::string_view name) {
    std::string text(name);
    // toupper is undefined for negative values, so the char passes through unsigned char first.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

void CaveStageWindow::Describe(Type<CaveStageWindow>& type) {
    type.Field("stageButtonPref", &CaveStageWindow::stageButtonPref);
    type.Field("stageIdText", &CaveStageWindow::stageIdText);
    type.Field("stageBG", &CaveStageWindow::stageBG);
    type.Field("completedButtonLayout", &CaveStageWindow::completedButtonLayout);
    type.Field("lockedButtonLayout", &CaveStageWindow::lockedButtonLayout);
    type.Field("thumbnailBG", &CaveStageWindow::thumbnailBG);
    type.Field("stageDetailGO", &CaveStageWindow::stageDetailGO);
    type.Field("floorDetailText", &CaveStageWindow::floorDetailText);
    type.Field("stageTypeText", &CaveStageWindow::stageTypeText);
    type.Field("stageDetailBG", &CaveStageWindow::stageDetailBG);
    type.Field("completedDetailObjs", &CaveStageWindow::completedDetailObjs);
    type.Field("enemySpawnPos", &CaveStageWindow::enemySpawnPos);
    type.Field("rewardsLayout", &CaveStageWindow::rewardsLayout);
    type.Field("startButton", &CaveStageWindow::startButton);
    type.Action("OpenFloorDetail", &CaveStageWindow::OpenFloorDetail);
    type.Action("StartFloor", &CaveStageWindow::StartFloor);
}
REGISTER_TYPE(CaveStageWindow);

int CaveStageWindow::floorsCompleted() {
    return DataStorage::currentData->caveFloorsCompleted;
}

void CaveStageWindow::setFloorsCompleted(int value) {
    DataStorage::currentData->caveFloorsCompleted = value;
}

std::vector<std::shared_ptr<StageData>> CaveStageWindow::Floors() {
    std::vector<std::shared_ptr<StageData>> found;
    for (const std::shared_ptr<StageData>& row : SHVAsset::Main().GetSheet<StageData>())
        if (StageSpawner::GetChapter(row->id) == caveChapter) found.push_back(row);
    return found;
}

void CaveStageWindow::OnCreate() {
    // Kept before ModelPreview::FitInside first changes it. LineUp hands this scale back on each
    // opening; otherwise one shrunken line-up would leave the next one small too.
    lineUpScale = enemySpawnPos->LocalScale();
}

void CaveStageWindow::OnEnable() {
    stageSelect = World::FindComponent<StageSelect>(Inactive::include);
    floors = Floors();
    FillFloorButtons();
    // The window can be enabled many times; without this the button would gather a subscription
    // each time and start the floor more than once per click.
    startButton->onClick.Unsubscribe(this);
    startButton->onClick.Subscribe(this, [this] { StartFloor(); });
}

void CaveStageWindow::FillFloorButtons() {
    SceneObject& list = *stageButtonPref->Self().Parent();
    // From the end, since destroying a child moves the later ones down a place.
    for (int i = list.ChildCount() - 1; i >= fixedChildren; --i) list.Child(i).DestroyNow();
    stageButtonPref->Self().SetActive(true);
    stageDetailGO->SetActive(false);
    selectedStage = nullptr;

    const int completed = floorsCompleted();
    for (int i = 0; i < std::ssize(floors); ++i) {
        const StageData& row = *floors[i];
        // The template itself is dressed for the floor and then copied, so the copy comes out with
        // the right marks, text and picture. With 3 floors won, places 0 to 2 are completed, place
        // 3 shows neither mark as the current floor, and places from 4 on are locked.
        completedButtonLayout->SetActive(i < completed);
        lockedButtonLayout->SetActive(i > completed);
        stageIdText->SetText(LanguageController::Format("{0} F", i + 1));
        stageBG->SetSprite(Thumbnail(row));
        const Ref<Button> copy = Spawn(stageButtonPref, Ref(list));
        copy->Self().SetName(row.id);
        copy->onClick.Clear();
        copy->onClick.Subscribe(this, [this, i] { OpenFloorDetail(i); });
    }
    stageButtonPref->Self().SetActive(false);
}

Ref<Sprite> CaveStageWindow::Thumbnail(const StageData& row) const {
    const std::string& key = row.mapId.empty() ? row.id : row.mapId;
    const Ref<Sprite>* sprite = thumbnailBG.Find(key);
    if (!sprite) {
        MyLog::LogError("No picture of the cave's place " + key);
        return nullptr;
    }
    return *sprite;
}

void CaveStageWindow::OpenFloorDetail(int index) {
    // The floor just after the last one won may open: with 3 won, index 3 (floor 4) passes and
    // index 4 does nothing.
    if (index < 0 || index >= std::ssize(floors) || index > floorsCompleted()) return;
    const std::shared_ptr<StageData>& row = floors[index];
    stageDetailGO->SetActive(true);
    // The models of the floor shown before go first, because the fit in LineUp measures the
    // sprites under this spot.
    for (const Ref<SceneObject>& old : enemySpawnPos->Children()) old->DestroyNow();
    stageDetailBG->SetSprite(Thumbnail(*row));
    floorDetailText->SetText(LanguageController::Format("Floor {0}", index + 1));
    stageTypeText->SetText(LanguageController::Translate(Capitalized(EnumName(row->stageType))));
    selectedStage = row;
    LineUp(*row);
    for (const Ref<SceneObject>& mark : completedDetailObjs) mark->SetActive(floorsCompleted() >= index + 1);
    for (const Ref<SceneObject>& slot : rewardsLayout->Children()) slot->DestroyNow();
    try {
        Inventory::ParseAndShowItems(row->firstDrops, *rewardsLayout);
    } catch (const std::exception& error) {
        MyLog::LogError(fmt::format("The first rewards of floor {} could not be read: {}", row->id, error.what()));
    }
}

void CaveStageWindow::LineUp(const StageData& row) {
    std::vector<std::string> ids = row.enemyTypes;
    // The boss may also be listed among the enemies, so it is taken out before it is put first,
    // and appears once.
    if (!row.boss.empty()) {
        std::erase(ids, row.boss);
        ids.insert(ids.begin(), row.boss);
    }
    // The row is centred by its gaps alone, and the boss's extra room is added on the way. Three
    // ids start at -(3 - 1) * 2.5 / 2 = -2.5: without a boss they stand at -2.5, 0 and 2.5, with
    // one at -2.5, 1 and 3.5.
    float x = -(static_cast<float>(ids.size()) - 1) * lineUpGap / 2;
    for (const std::string& id : ids) {
        const Ref<SceneObject> copy = ModelPreview::CopyEnemyModel(id, enemySpawnPos);
        // An enemy with no model takes no room: x stays as it is, and the next one gets the place.
        if (!copy) {
            MyLog::LogError("No model of the enemy " + id + " to line up");
            continue;
        }
        copy->SetLocalPosition({x, 0, depthPerUnit * x});
        // The boss stands in front, larger, with room of its own.
        if (id == row.boss) {
            copy->SetLocalScale(copy->LocalScale() * bossScale);
            x += bossRoom;
        }
        x += lineUpGap;
    }
    if (const Ref<RectTransform> frame = stageDetailBG->GetComponent<RectTransform>())
        ModelPreview::FitInside(*enemySpawnPos, lineUpScale, *frame);
}

void CaveStageWindow::StartFloor() {
    // FillFloorButtons clears selectedStage, so after the window is enabled a click does nothing
    // until a floor has been opened.
    if (!selectedStage || !stageSelect) return;
    stageSelect->OpenStageDetail(selectedStage->id);
}
