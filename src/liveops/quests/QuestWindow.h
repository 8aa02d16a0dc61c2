#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class Button;
class Image;
class Label;
struct QuestData;

/// Lists the quests of one kind at a time and pays the completed ones; for the day's quests it also shows the bar of
/// the day's points, whose steps pay once a day.
class QuestWindow final : public Component {
public:
    /// A step of the day's bar.
    struct DailyQuestReward {
        static void Describe(Type<DailyQuestReward>& type);

        int dailyPoint = 0;
        std::vector<ItemQty> rewards;
    };

    static constexpr const char* dailyPointItemId = "daily_point";

    static void Describe(Type<QuestWindow>& type);

    void RefreshList();
    void RefreshDailyBar();
    void ChangeCategory(int category);
    void ClaimQuestReward(std::shared_ptr<QuestData> questData, bool autoClaim);
    /// Pays a reached step once; a step not reached or already paid only shows what it pays.
    void ClaimDailyPointReward(int rewardIndex, bool autoClaim);
    /// Pays every step of the day's bar, whichever kind is shown, and every completed quest of the kind shown.
    void ClaimAll();

    /// The time left until the quest starts over or closes, such as "6 D"; empty when nothing is counted down.
    static std::string TimeText(const QuestData& quest, DateTime now);
    /// Whether a quest of the registry can be claimed.
    static bool AnyClaimable();

    static inline Ref<QuestWindow> instance;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine SelectFirstShownTab();
    bool IsTabShown(int category) const;
    bool IsClaimable(const QuestData& quest) const;
    bool IsStepReady(int index) const;
    void AddEntry(const std::shared_ptr<QuestData>& quest);
    static std::string FillTags(std::string text, const QuestData& quest);

    Ref<SceneObject> questTemplate;
    Ref<Image> dailyBar;
    Ref<Label> dailyValueText;
    Ref<SceneObject> dailyQuest;
    Ref<SceneObject> emptyNote;
    std::vector<DailyQuestReward> dailyRewards;
    std::vector<Ref<Button>> dailyPointRewardClaimButtons;
    std::vector<Ref<Button>> categoryButtons;
    Ref<Button> claimAllButton;
    Ref<SceneObject> alert;
    int currentCategory = 0;
    std::vector<ItemQty> claimAllRewards;
};
