/*
 * Shows the quests of one tab and the daily point bar, and handles their claims. A category is the
 * number of a QuestType and also the index of its tab button, so the enum and categoryButtons must
 * keep the same order. RefreshList redraws the window from the quest map and the save after a tab
 * change or a claim. A single claim shows its rewards, saves and redraws at once; under ClaimAll
 * each claim just sets its mark and adds to claimAllRewards, and the popup, the save and the
 * redraw follow once at the end.
 */
#include "liveops/quests/QuestWindow.h"

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"

namespace {
constexpr int syncTimeOut = 15;
constexpr Color stepGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void QuestWindow::DailyQuestReward::Describe(Type<DailyQuestReward>& type) {
    type.Field("dailyPoint", &DailyQuestReward::dailyPoint);
    type.Field("rewards", &DailyQuestReward::rewards);
}

void QuestWindow::Describe(Type<QuestWindow>& type) {
    type.Field("questTemplate", &QuestWindow::questTemplate);
    type.Field("dailyBar", &QuestWindow::dailyBar);
    type.Field("dailyValueText", &QuestWindow::dailyValueText);
    type.Field("dailyQuest", &QuestWindow::dailyQuest);
    type.Field("emptyNote", &QuestWindow::emptyNote);
    type.Field("dailyRewards", &QuestWindow::dailyRewards);
    type.Field("dailyPointRewardClaimButtons", &QuestWindow::dailyPointRewardClaimButtons);
    type.Field("categoryButtons", &QuestWindow::categoryButtons);
    type.Field("claimAllButton", &QuestWindow::claimAllButton);
    type.Field("alert", &QuestWindow::alert);
    type.Action("ChangeCategory", &QuestWindow::ChangeCategory);
    type.Action("ClaimAll", &QuestWindow::ClaimAll);
    type.Action("RefreshList", &QuestWindow::RefreshList);
}
REGISTER_TYPE(QuestWindow);

void QuestWindow::OnCreate() {
    instance = this;
    questTemplate->SetActive(false);
    for (int i = 0; i < std::ssize(categoryButtons); ++i)
        categoryButtons[i]->onClick.Subscribe(this, [this, i] { ChangeCategory(i); });
    claimAllButton->onClick.Subscribe(this, [this] { ClaimAll(); });
}

void QuestWindow::OnEnable() {
    // The event tabs stand only while an event's quests are open.
    for (const QuestType type : {QuestType::EventDaily, QuestType::Event}) {
        // Claimed quests count too, so a tab stays until the dates of its quests have passed.
        const bool open = std::ranges::any_of(QuestSystem::questsData, [type](const auto& entry) {
            return entry.second->questType == type && entry.second->expireBase.Check();
        });
        categoryButtons[static_cast<int>(type)]->Self().SetActive(open);
    }
    StartRoutine(SelectFirstShownTab());
}

Routine QuestWindow::SelectFirstShownTab() {
    co_await Wait::Frame();
    // The tab chosen last is kept while it is still shown. If its event has closed, the first
    // active tab takes over.
    if (IsTabShown(currentCategory)) co_return RefreshList();
    for (int i = 0; i < std::ssize(categoryButtons); ++i) {
        if (IsTabShown(i)) co_return ChangeCategory(i);
    }
}

bool QuestWindow::IsTabShown(int category) const {
    return category >= 0 && category < std::ssize(categoryButtons) && categoryButtons[category]->Self().IsActive();
}

void QuestWindow::ChangeCategory(int category) {
    currentCategory = category;
    RefreshList();
}

bool QuestWindow::IsClaimable(const QuestData& quest) const {
    // The last two checks differ: IsUnlocked wants the earlier quest to have reached its target,
    // IsVisible wants it claimed.
    return quest.Progress() >= quest.target && !quest.Claimed() && quest.IsUnlocked() && quest.IsVisible();
}

bool QuestWindow::IsStepReady(int index) const {
    // The save holds the index of a step, not its points, so reordering dailyRewards would move
    // the claimed marks to other steps.
    return Inventory::GetItemQty(dailyPointItemId) >= dailyRewards[index].dailyPoint &&
           !Lists::Contains(DataStorage::currentData->claimedDaily, index);
}

// The same rule as IsClaimable, but static for callers without a window; a change to one belongs
// in both. It does not ask whether the quest's tab is shown.
bool QuestWindow::AnyClaimable() {
    return std::ranges::any_of(QuestSystem::questsData, [](const auto& entry) {
        const QuestData& q = *entry.second;
        return q.Progress() >= q.target && !q.Claimed() && q.IsUnlocked() && q.IsVisible();
    });
}

void QuestWindow::RefreshList() {
    RefreshDailyBar();
    const bool daily = currentCategory == static_cast<int>(QuestType::Daily);
    dailyQuest->SetActive(daily);
    OnlineTime::RefreshTime(syncTimeOut);
    for (int i = 0; i < std::ssize(categoryButtons); ++i)
        categoryButtons[i]->Self().At("Fade").SetActive(i != currentCategory);

    for (const Ref<SceneObject>& entry : questTemplate->Parent()->Children()) {
        // The template is inactive and so survives; the entries are the copies that AddEntry
        // switched on.
        if (entry->IsActive()) entry->Destroy();
    }
    int listed = 0;
    if (IsTabShown(currentCategory)) {
        for (const auto& [id, quest] : QuestSystem::questsData) {
            if (static_cast<int>(quest->questType) != currentCategory || quest->Claimed() || !quest->IsVisible())
                continue;
            AddEntry(quest);
            ++listed;
        }
    }
    if (emptyNote) emptyNote->SetActive(listed == 0);

    // All marks are cleared first and the loop below can then only set them, so one claimable
    // quest is enough, whatever the order. The loop covers every shown tab, while the claim-all
    // button answers for the current one.
    if (alert) alert->SetActive(false);
    for (const Ref<Button>& tab : categoryButtons) tab->Self().At("Alert").SetActive(false);
    claimAllButton->SetInteractable(false);
    for (const auto& [id, quest] : QuestSystem::questsData) {
        const int category = static_cast<int>(quest->questType);
        if (!IsTabShown(category) || !IsClaimable(*quest)) continue;
        categoryButtons[category]->Self().At("Alert").SetActive(true);
        if (alert) alert->SetActive(true);
        if (category == currentCategory) claimAllButton->SetInteractable(true);
    }
    // A ready step of the bar marks nothing: it only lets the day's tab claim all.
    for (int i = 0; daily && i < std::ssize(dailyRewards); ++i) {
        if (IsStepReady(i)) claimAllButton->SetInteractable(true);
    }
}

std::string QuestWindow::FillTags(std::string text, const QuestData& quest) {
    // Placeholders count from 1: with tags kill, boss, wolf, "[tag3]" becomes the translation of
    // wolf. The first tag has no placeholder.
    for (int position = 2; position <= 6; ++position) {
        const std::string tag = position <= std::ssize(quest.tags) ? quest.tags[position - 1] : "";
        text = Text::Replace(text, fmt::format("[tag{}]", position), LanguageController::Translate(tag));
    }
    return text;
}

void QuestWindow::AddEntry(const std::shared_ptr<QuestData>& quest) {
    const Ref<SceneObject> entry = Spawn(questTemplate, questTemplate->Parent());
    const std::string target = fmt::format("{}", quest->target);
    entry->At("Words/Head/Title").GetComponent<Label>()->SetText(FillTags(LanguageController::Translate(quest->title), *quest));
    entry->At("Words/Description").GetComponent<Label>()->SetText(
        Text::Replace(FillTags(quest->Description(), *quest), "[target]", target));
    const bool done = quest->Progress() >= quest->target;
    entry->At("Words/Progress").SetActive(!done);
    // A target of zero shows a full bar instead of dividing by zero; 3 of 12 fills 0.25.
    entry->At("Words/Progress/Fill").GetComponent<Image>()->SetFillAmount(quest->target > 0 ? quest->Progress() / quest->target : 1);
    entry->At("Words/Progress/Text").GetComponent<Label>()->SetText(fmt::format("{}/{}", quest->Progress(), target));
    entry->At("Words/Head/Time/Text").GetComponent<Label>()->SetText(TimeText(*quest, OnlineTime::DeviceTime()));
    entry->At("Words/Head/Time").SetActive(!entry->At("Words/Head/Time/Text").GetComponent<Label>()->Text().empty());
    Inventory::ShowItems(Inventory::ParseItemsReq(quest->rewards, true), entry->At("Rewards"), true, false, false);
    SceneObject& claim = entry->At("Claim Button");
    claim.SetActive(done);
    // The handler holds its own pointer to the quest, so the row stays alive if RefreshQuests
    // rebuilds the map while this entry is shown.
    claim.GetComponent<Button>()->onClick.Subscribe(this, [this, quest] { ClaimQuestReward(quest, false); });
    // Being active is also what lets the next RefreshList recognise this copy and remove it.
    entry->SetActive(true);
}

std::string QuestWindow::TimeText(const QuestData& quest, DateTime now) {
    DateTime deadline;
    switch (quest.questType) {
        case QuestType::Daily: deadline = now.Date().AddDays(1); break;
        case QuestType::Weekly: {
            const int weekday = static_cast<int>(now.Weekday());
            // Counts the days to the next weekday numbered 1, from 1 to 7 and never 0. Weekday 3
            // gives 7 - 2 = 5, weekday 1 gives 7, and weekday 0 gives 7 - 6 = 1. The inner + 7 is
            // needed because -1 % 7 is -1 in C++.
            deadline = now.Date().AddDays(7 - ((weekday - 1) % 7 + 7) % 7);
            break;
        }
        default: deadline = quest.expireBase.expire.Date(); break;
    }
    // AddEntry hides the time when this text is empty.
    if (deadline == DateTime::Max() || deadline <= now) return "";
    const TimeSpan left = deadline - now;
    // Rounds down to whole units of the largest that fits: 49 hours read "2 D", 90 minutes "1 H"
    // and 30 seconds "0 M".
    if (left.TotalDays() >= 1) return fmt::format("{} D", static_cast<int>(left.TotalDays()));
    if (left.TotalHours() >= 1) return fmt::format("{} H", static_cast<int>(left.TotalHours()));
    return fmt::format("{} M", static_cast<int>(left.TotalMinutes()));
}

void QuestWindow::RefreshDailyBar() {
    const int max = Inventory::GetItem(dailyPointItemId)->itemData->maxQty;
    const int value = Inventory::GetItemQty(dailyPointItemId);
    // The cast keeps 30 of 100 at 0.3, where whole numbers would give 0.
    dailyBar->SetFillAmount(max > 0 ? static_cast<float>(value) / max : 0);
    if (dailyValueText) dailyValueText->SetText(fmt::format("{}/{}", value, max));
    // Stops at the shorter list, so a button without a step, or a step without a button, is left
    // alone.
    for (int i = 0; i < std::ssize(dailyPointRewardClaimButtons) && i < std::ssize(dailyRewards); ++i) {
        Button& step = *dailyPointRewardClaimButtons[i];
        const float along = max > 0 ? static_cast<float>(dailyRewards[i].dailyPoint) / max : 0;
        RectTransform& place = *step.GetComponent<RectTransform>();
        // Both anchors get the same x, so the button stays at its share of the width at any size:
        // 40 points of 100 stand at 0.4. The x offset is then zeroed to put it exactly there.
        place.SetAnchors({{along, place.GetAnchors().min.y}, {along, place.GetAnchors().max.y}});
        place.SetAnchoredPosition({0, place.AnchoredPosition().y});
        step.Self().Children().at(0)->GetComponent<Label>()->SetText(std::to_string(dailyRewards[i].dailyPoint));
        // These buttons are kept between refreshes, unlike the quest entries. Without the
        // clearing, one tap would run a handler for every refresh so far.
        step.onClick.ClearAll();
        step.onClick.Subscribe(this, [this, i] { ClaimDailyPointReward(i, false); });
        // Reached ignores claims, so a claimed step keeps its white colour while its second child
        // is switched off.
        const bool reached = value >= dailyRewards[i].dailyPoint;
        step.Self().Children().at(1)->SetActive(IsStepReady(i));
        step.GetComponent<Image>()->SetColor(reached ? Color::White() : stepGrey);
    }
}

// A tap on a step that is short of points or already claimed previews its rewards; with autoClaim
// such a step is passed over silently.
void QuestWindow::ClaimDailyPointReward(int rewardIndex, bool autoClaim) {
    const DailyQuestReward& step = dailyRewards.at(rewardIndex);
    if (IsStepReady(rewardIndex)) {
        // Marked before the rewards are handed on, so a repeated call finds the step not ready. No
        // points are spent here: 40 points open the steps at 20 and at 40 alike.
        DataStorage::currentData->claimedDaily.push_back(rewardIndex);
        if (autoClaim) return Inventory::ListItemQtyCombine(claimAllRewards, step.rewards);
        PopUp::ShowGetItems(step.rewards, "Items Earned!", false, true, {}, ItemSource::Other, true);
        DataStorage::Save();
        RefreshList();
    } else if (!autoClaim) {
        // Titled, so that the preview does not show an empty ribbon.
        PopUp::ShowGetItems(step.rewards, "Step Rewards", false, false, {}, ItemSource::Other, false);
    }
}

void QuestWindow::ClaimQuestReward(std::shared_ptr<QuestData> questData, bool autoClaim) {
    if (questData->Progress() < questData->target) return;
    // From here on the quest leaves the list, and quests that depend on it can become visible.
    questData->SetClaimed(true);
    const std::vector<ItemQty> rewards = Inventory::ParseItemsReqList(questData->rewards);
    if (autoClaim) return Inventory::ListItemQtyCombine(claimAllRewards, rewards);
    PopUp::ShowGetItems(rewards, "Quest Rewards", false, true, {}, ItemSource::Quest, true);
    DataStorage::Save();
    RefreshList();
}

void QuestWindow::ClaimAll() {
    // The list still holds the rewards of the previous claim-all, which must not be handed out
    // again.
    claimAllRewards.clear();
    // Ready steps of the daily bar are collected whichever tab is open.
    for (int i = 0; i < std::ssize(dailyRewards); ++i) ClaimDailyPointReward(i, true);
    for (const auto& [id, quest] : QuestSystem::questsData) {
        // Checked as the loop goes, so a claim can open a later quest in the same pass. If B
        // depends on A, is already complete and stands after A in the table, both are claimed now;
        // if B stands before A, it waits for the next press.
        if (static_cast<int>(quest->questType) == currentCategory && IsClaimable(*quest)) ClaimQuestReward(quest, true);
    }
    Inventory::ListItemQtySimplify(claimAllRewards);
    PopUp::ShowGetItems(claimAllRewards, "Items Earned!", false, true, {}, ItemSource::Other, true);
    DataStorage::Save();
    RefreshList();
}
