/*
 * Runs the window where the player picks a rank of the boss series and goes on to its stage.
 * Opening it resumes or chooses a rank through `SelectRank`, which writes the rank to the shared
 * `BossContinousSave` record and then redraws everything. `selectedRank` decides the stage id, and
 * from that come the boss's health, its model and whether the start button works. `StageStart`
 * makes sure that a hero not yet used in the series is chosen, then opens the stage's detail.
 */
#include "stages/select/BossContinousWindow.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/enemies/EnemyData.h"
#include "stages/progress/BossContinousSave.h"
#include "stages/progress/BossContinousSystem.h"
#include "stages/progress/StageSave.h"
#include "stages/run/StageData.h"
#include "stages/select/ModelPreview.h"
#include "stages/select/StageSelect.h"

namespace {

constexpr float previewScale = 1.5f;

bool SeriesUnderWay(const BossContinousSave& record) {
    // Either sign is enough: health left over from a fight, or a hero already spent. Zero health
    // alone does not count as a series.
    return record.bossHealth > 0 || !record.usedCharacters.empty();
}

}  // namespace

void BossContinousWindow::Describe(Type<BossContinousWindow>& type) {
    type.Field("bossHealthSlider", &BossContinousWindow::bossHealthSlider);
    type.Field("bossHealthText", &BossContinousWindow::bossHealthText);
    type.Field("chanceLeftText", &BossContinousWindow::chanceLeftText);
    type.Field("startButton", &BossContinousWindow::startButton);
    type.Field("rankImage", &BossContinousWindow::rankImage);
    type.Field("rankIcons", &BossContinousWindow::rankIcons);
    type.Field("spawnPos", &BossContinousWindow::spawnPos);
    type.Field("rankButtons", &BossContinousWindow::rankButtons);
    type.Field("rankText", &BossContinousWindow::rankText);
    type.Field("bossNameText", &BossContinousWindow::bossNameText);
    type.Action("SelectRank", &BossContinousWindow::SelectRank);
    type.Action("StageStart", &BossContinousWindow::StageStart);
}
REGISTER_TYPE(BossContinousWindow);

std::string BossContinousWindow::stageId() const {
    return BossContinousSystem::StageIdOfRank(selectedRank);
}

int BossContinousWindow::ReachedRank() {
    // Ranks count from 0 and the next one after the last clear is open: `clearRank` 2 gives 3, and
    // -1 gives 0. Once the top rank is cleared the clamp stays on it.
    return std::clamp(BossContinousSave::instance()->clearRank + 1, 0, BossContinousSystem::maxRank - 1);
}

void BossContinousWindow::OnCreate() {
    // Kept from before the first preview, so that each fit in `ShowPreview` starts from the spot's
    // own scale and not from an earlier result.
    spotScale = spawnPos->LocalScale();
}

void BossContinousWindow::OnEnable() {
    characterSelect = CharacterSelect::panel;
    stageSelect = World::FindComponent<StageSelect>(Inactive::include);
    // The window can be enabled many times; without this, each opening would add another handler
    // and one click would run several.
    startButton->onClick.Unsubscribe(this);
    startButton->onClick.Subscribe(this, [this] { StageStart(); });
    for (int rank = 0; rank < std::ssize(rankButtons); ++rank) {
        rankButtons[rank]->onClick.Unsubscribe(this);
        // `rank` is captured by value, so each button keeps its own index after the loop has moved
        // on.
        rankButtons[rank]->onClick.Subscribe(this, [this, rank] { SelectRank(rank); });
        if (const Ref<SceneObject> name = rankButtons[rank]->Self().Find("Text"))
            name->GetComponent<Label>()->SetText(LanguageController::Format("Rank {0}", rank + 1));
    }
    // A series under way at a rank still within reach is taken up again; otherwise the next rank to clear.
    const BossContinousSave& record = *BossContinousSave::instance();
    const bool resume = SeriesUnderWay(record) && record.currentRank <= ReachedRank();
    // When resuming, this is the record's own rank, so `SelectRank` leaves the series as it is.
    SelectRank(resume ? record.currentRank : ReachedRank());
}

void BossContinousWindow::SelectRank(int rank) {
    // A rank beyond reach falls back to the highest one open.
    selectedRank = std::clamp(rank, 0, ReachedRank());
    if (selectedRank < std::ssize(rankIcons)) rankImage->SetSprite(rankIcons[selectedRank]);
    BossContinousSave& record = *BossContinousSave::instance();
    // Changing the rank gives up the series under way and saves that at once; choosing the same
    // rank again costs nothing. The reset comes before `Redraw`, which shows the chances and
    // health from this record.
    if (record.currentRank != selectedRank) {
        record.currentRank = selectedRank;
        record.ResetSeries();
        DataStorage::Save();
    }
    Redraw();
}

void BossContinousWindow::Redraw() {
    const BossContinousSave& record = *BossContinousSave::instance();
    for (int rank = 0; rank < std::ssize(rankButtons); ++rank) {
        SceneObject& button = rankButtons[rank]->Self();
        const bool reached = rank <= ReachedRank();
        rankButtons[rank]->SetInteractable(reached);
        if (const Ref<SceneObject> locked = button.Find("Locked")) locked->SetActive(!reached);
        if (const Ref<SceneObject> chosen = button.Find("Chosen")) chosen->SetActive(rank == selectedRank);
    }
    if (rankText) rankText->SetText(LanguageController::Format("Rank {0}", selectedRank + 1));
    chanceLeftText->SetText(fmt::format("{}/{}", record.chanceLeft, BossContinousSystem::maxChance));
    ShowHealth();
    startButton->SetInteractable(StageSave::IsPlayable(stageId()));
    ShowPreview();
}

void BossContinousWindow::ShowHealth() {
    const float left = BossContinousSave::instance()->bossHealth;
    // The record holds the health as a fraction, and 0 stands for a boss not yet fought, so the
    // bar shows full. Setting it without notice keeps the slider's change handlers quiet.
    bossHealthSlider->SetValueWithoutNotify(left == 0 ? 1 : left);
    const std::shared_ptr<StageData> stage = StageSave::GetStageData(stageId());
    // A missing stage also ends as a missing boss, so the one check below covers both, and `stage`
    // can be used after it.
    const std::shared_ptr<EnemyData> boss = stage ? SHVAsset::Main().GetFromSheet<EnemyData>(stage->boss) : nullptr;
    if (!boss) {
        bossHealthText->SetText("");
        return MyLog::LogError("No boss for the boss rush's stage " + stageId());
    }
    // If this product is 5000 and the slider stands at 0.25, the text reads "1250/5000". Rounding
    // up keeps a boss with a fraction of a point left from showing 0.
    const float full = boss->healthMultiplier * static_cast<float>(stage->baseHealth) *
                       BossContinousSystem::bossHealthMultiplier;
    // Whole points, as every health line of the game shows them.
    bossHealthText->SetText(fmt::format("{}/{}", CeilToInt(full * bossHealthSlider->Value()), CeilToInt(full)));
    if (bossNameText) bossNameText->SetText(LanguageController::Translate(boss->enemyName));
}

void BossContinousWindow::ShowPreview() {
    // Removed immediately, so the old model is no longer under the spot when the new one is
    // fitted.
    for (const Ref<SceneObject>& old : spawnPos->Children()) old->DestroyNow();
    const std::shared_ptr<StageData> stage = StageSave::GetStageData(stageId());
    if (!stage) return;
    const Ref<SceneObject> copy = ModelPreview::CopyEnemyModel(stage->boss, spawnPos);
    if (!copy) return MyLog::LogError("No model of the boss " + stage->boss);
    // Enlarged before the fit, so that `FitInside` works with the model at its final scale.
    copy->SetLocalScale(copy->LocalScale() * previewScale);
    if (const Ref<RectTransform> frame = spawnPos->Parent()->GetComponent<RectTransform>())
        ModelPreview::FitInside(*spawnPos, spotScale, *frame);
}

void BossContinousWindow::StageStart() {
    const BossContinousSave& record = *BossContinousSave::instance();
    const Ref<CharacterInfo> current = CharacterSelect::SelectedCharacter();
    if (current && Lists::Contains(record.usedCharacters, current->Name())) {
        // Off until a free hero turns up in the loop; when every unlocked hero has been used, it
        // stays off.
        startButton->SetInteractable(false);
        // Every free hero in turn: the last of them stays chosen.
        for (const auto& [name, character] : DataStorage::instance->allCharacters) {
            if (Lists::Contains(record.usedCharacters, name) || !CharacterSelect::IsCharacterUnlocked(name)) continue;
            if (characterSelect) characterSelect->SelectCharacter(name);
            startButton->SetInteractable(true);
        }
    } else {
        startButton->SetInteractable(true);
    }
    if (stageSelect) stageSelect->OpenStageDetail(stageId());
}
