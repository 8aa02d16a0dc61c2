#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

class Button;
class Image;
class Label;
class Sprite;
class StageSelect;
struct StageData;

/// The cave's window on the stage-select screen: its floors, one after another, marked completed, current or
/// locked by the save's count of floors won; the detail of a floor with its bears lined up and its first rewards,
/// and the way to start it from the stage's detail panel.
class CaveStageWindow final : public Component {
public:
    static void Describe(Type<CaveStageWindow>& type);

    /// The number of the highest floor won.
    static int floorsCompleted();
    static void setFloorsCompleted(int value);
    /// The floors in the order of the table.
    static std::vector<std::shared_ptr<StageData>> Floors();

    /// Shows the floor at that place in the list, from 0; a locked floor shows nothing.
    void OpenFloorDetail(int index);
    /// Opens the stage's detail panel for the floor on show.
    void StartFloor();

private:
    void OnCreate() override;
    void OnEnable() override;
    void FillFloorButtons();
    void LineUp(const StageData& row);
    Ref<Sprite> Thumbnail(const StageData& row) const;

    Ref<Button> stageButtonPref;
    Ref<Label> stageIdText;
    Ref<Image> stageBG;
    Ref<SceneObject> completedButtonLayout;
    Ref<SceneObject> lockedButtonLayout;
    /// The pictures of the floors' places, by the row's `mapId`.
    OrderedMap<std::string, Ref<Sprite>> thumbnailBG;
    Ref<SceneObject> stageDetailGO;
    Ref<Label> floorDetailText;
    Ref<Label> stageTypeText;
    Ref<Image> stageDetailBG;
    std::vector<Ref<SceneObject>> completedDetailObjs;
    Ref<SceneObject> enemySpawnPos;
    Ref<SceneObject> rewardsLayout;
    Ref<Button> startButton;
    Ref<StageSelect> stageSelect;
    std::shared_ptr<StageData> selectedStage;
    std::vector<std::shared_ptr<StageData>> floors;
    /// The line-up's own scale, which a large boss shrinks for a while.
    Vec3 lineUpScale{1};
};
