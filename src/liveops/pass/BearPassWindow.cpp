/*
 * Shows the season pass and hands out its rewards. OnStart builds one label and two reward groups
 * per table row, and Refresh then redraws their state from the save and the pass points; nearly
 * every action ends in it. Ranks are not stored but computed from the amount of the point item,
 * while the save holds the season, the pass type and how many ranks each track has claimed.
 * CheckID starts a new record when the table brings a later season. A physics step keeps an
 * enlarged copy of a nearby milestone reward in view, and claiming always takes all ranks that are
 * due at once.
 */
#include "liveops/pass/BearPassWindow.h"

#include "app/language/LanguageController.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "liveops/pass/BattlePassData.h"
#include "liveops/pass/RewardGroup.h"
#include "liveops/quests/QuestSystem.h"
#include "liveops/shop/Store.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemReward.h"

void BearPassWindow::Describe(Type<BearPassWindow>& type) {
    type.Field("rankRewardPref", &BearPassWindow::rankRewardPref);
    type.Field("rewardGroupPref", &BearPassWindow::rewardGroupPref);
    type.Field("normalBearPassRewardsTrans", &BearPassWindow::normalBearPassRewardsTrans);
    type.Field("eliteBearPassRewardsTrans", &BearPassWindow::eliteBearPassRewardsTrans);
    type.Field("specialPassReward", &BearPassWindow::specialPassReward);
    type.Field("currentRankText", &BearPassWindow::currentRankText);
    type.Field("currentBearPointText", &BearPassWindow::currentBearPointText);
    type.Field("bigRewardRankText", &BearPassWindow::bigRewardRankText);
    type.Field("bigRewardNormalPlaceholder", &BearPassWindow::bigRewardNormalPlaceholder);
    type.Field("bigRewardElitePlaceholder", &BearPassWindow::bigRewardElitePlaceholder);
    type.Field("pointBar", &BearPassWindow::pointBar);
    type.Field("totalRewardEliteList", &BearPassWindow::totalRewardEliteList);
    type.Field("titleElite", &BearPassWindow::titleElite);
    type.Field("titleSpecial", &BearPassWindow::titleSpecial);
    type.Field("claimPromptWindow", &BearPassWindow::claimPromptWindow);
    type.Field("claimRewardNormal", &BearPassWindow::claimRewardNormal);
    type.Field("claimRewardBetter", &BearPassWindow::claimRewardBetter);
    type.Field("elitePurchasePanel", &BearPassWindow::elitePurchasePanel);
    type.Field("buyButtonUp", &BearPassWindow::buyButtonUp);
    type.Field("passUpgradeButton", &BearPassWindow::passUpgradeButton);
    type.Field("timeLeftText", &BearPassWindow::timeLeftText);
    type.Field("featuredImages", &BearPassWindow::featuredImages);
    type.Field("claimButton", &BearPassWindow::claimButton);
    type.Field("rankWindow", &BearPassWindow::rankWindow);
    type.Action("PurchaseElite", &BearPassWindow::PurchaseElite);
    type.Action("PurchaseSpecial", &BearPassWindow::PurchaseSpecial);
    type.Action("OpenRankWindow", &BearPassWindow::OpenRankWindow);
    type.Action("Refresh", &BearPassWindow::Refresh);
    type.Action("DelayedRefresh", &BearPassWindow::DelayedRefresh);
    type.Action("ClaimPromptUpgrade", &BearPassWindow::ClaimPromptUpgrade);
    type.Action("Claim", &BearPassWindow::Claim);
}
REGISTER_TYPE(BearPassWindow);

// Moves forward only: a table with an earlier season leaves the record as it is, and Refresh deals
// with that case. An empty table changes nothing.
void BearPassWindow::CheckID() {
    const auto first = SHVAsset::Main().GetFromSheet<BattlePassData>(0);
    if (first && DataStorage::currentData->bearPassSave.currentId < first->bp_id) ResetBearPassSave(first->bp_id);
}

// Without a first row the window starts at DateTime::Max(), a start that is never reached. The
// result is a copy, so setting useLocalTime does not touch the table.
ExpireBase BearPassWindow::GetExpireBase() {
    const auto first = SHVAsset::Main().GetFromSheet<BattlePassData>(0);
    ExpireBase window = first ? first->expireBase : ExpireBase{.start = DateTime::Max()};
    window.useLocalTime = true;
    return window;
}

// Starts the record of a new season: points drop to what this week's claimed quests gave, and pass
// type and both claim counts return to zero. With 700 points, 200 of them from claimed weekly
// quests, 200 remain.
void BearPassWindow::ResetBearPassSave(int season) {
    // This week's quests cannot be claimed again, so their points carry over.
    int carried = 0;
    for (const auto& [id, quest] : QuestSystem::questsData) {
        if (quest->questType == QuestType::Weekly && quest->Claimed())
            carried += Inventory::ParseItemsReq(quest->rewards, true).ValueOr(pointItemId);
    }
    // The old amount is removed in full before the carried points are added, so nothing of the
    // previous season's total is left over.
    Inventory::AddItem(pointItemId, -Inventory::GetItemQty(pointItemId));
    Inventory::AddItem(pointItemId, carried);
    DataStorage::currentData->bearPassSave = {.currentId = season};
}

// Whole division drops the started rank. The result can exceed the table's length when points go
// on accumulating; GetReachedRank is the capped form to use for rewards.
int BearPassWindow::GetCurrentRank() {
    return Inventory::GetItemQty(pointItemId) / pointNeededPerLevel;
}

int BearPassWindow::RankCount() {
    return static_cast<int>(SHVAsset::Main().GetSheet<BattlePassData>().size());
}

int BearPassWindow::GetReachedRank() {
    return std::min(GetCurrentRank(), RankCount());
}

// The points within the started rank, from zero up to one less than a full rank.
int BearPassWindow::GetCurrentPoint() {
    return Inventory::GetItemQty(pointItemId) % pointNeededPerLevel;
}

// Adds up the rewards of rows from up to but not including to. As row i is rank i + 1, a range of
// 2 to 5 covers ranks 3, 4 and 5. Type 0 is the free track and type 1 the elite track; other types
// give an empty list.
std::vector<ItemQty> BearPassWindow::CalculateReward(int bpType, int from, int to) {
    std::vector<ItemQty> rewards;
    const auto rows = SHVAsset::Main().GetSheet<BattlePassData>();
    // Both ends are held within the table, so a range that reaches past it, or is empty, is
    // harmless to ask for.
    for (int i = std::max(from, 0); i < std::min(to, static_cast<int>(rows.size())); ++i) {
        const BattlePassData& row = *rows[i];
        if (bpType == 0) {
            rewards.emplace_back(row.reward, row.qty);
        } else if (bpType == 1 && !row.rewardElite.empty()) {
            Inventory::ListItemQtyCombine(rewards, Inventory::ParseItemsReqList(row.rewardElite));
        } else if (bpType == 1) {
            // A row without elite entries falls back on its free reward, multiplied.
            rewards.emplace_back(row.reward, row.qty * eliteRewardMultiplier);
        }
    }
    Inventory::ListItemQtySimplify(rewards);
    return rewards;
}

void BearPassWindow::OnStart() {
    instance = this;
    allBattlePassData = SHVAsset::Main().GetSheet<BattlePassData>();
    // Whatever stands in the lists and tracks is destroyed at once, so the new rows do not share
    // the tracks with old ones. The vectors are cleared with it, as their references would point
    // to destroyed objects.
    for (const Ref<SceneObject>& label : rankLabels) label->DestroyNow();
    for (SceneObject* track : {&*normalBearPassRewardsTrans, &*eliteBearPassRewardsTrans}) {
        for (const Ref<SceneObject>& row : track->Children()) row->DestroyNow();
    }
    rankLabels.clear();
    normalRewardsInstance.clear();
    eliteRewardsInstance.clear();
    for (int i = 0; i < std::ssize(allBattlePassData); ++i) AddRank(i);
    Inventory::ShowItems(CalculateReward(1, 0, static_cast<int>(allBattlePassData.size())), *totalRewardEliteList);
    ShowSpecialReward();
    // The icons' colours are read before the first Refresh, which may darken them. ShowTitle works
    // from these stored values; working from the current colour would halve it again on each
    // refresh.
    eliteIconColor = titleElite->At("Icon").GetComponent<Image>()->GetColor();
    specialIconColor = titleSpecial->At("Icon").GetComponent<Image>()->GetColor();
    rankRewardPref->SetActive(false);
    // The placeholders are hidden, not destroyed, because their position and size still serve
    // PickMilestone and PreviewMilestone.
    bigRewardNormalPlaceholder->SetActive(false);
    bigRewardElitePlaceholder->SetActive(false);
    Refresh();
}

// Before OnStart has built the rows there is nothing to redraw, and OnStart ends with its own
// Refresh. Later openings find the rows and are brought up to date here.
void BearPassWindow::OnEnable() {
    if (!rankLabels.empty()) Refresh();
}

// Adds one entry to each of the three lists, so that the same index means the same rank in all of
// them. Refresh depends on this.
void BearPassWindow::AddRank(int index) {
    const Ref<SceneObject> label = Spawn(rankRewardPref, rankRewardPref->Parent());
    label->SetActive(true);
    label->At("Rank").GetComponent<Label>()->SetText(LanguageController::Format("Rank {0}", index + 1));
    rankLabels.push_back(label);
    normalRewardsInstance.push_back(AddRewardGroup(*normalBearPassRewardsTrans, CalculateReward(0, index, index + 1)));
    eliteRewardsInstance.push_back(AddRewardGroup(*eliteBearPassRewardsTrans, CalculateReward(1, index, index + 1)));
}

Ref<RewardGroup> BearPassWindow::AddRewardGroup(SceneObject& track, const std::vector<ItemQty>& items) {
    const Ref<RewardGroup> group = Spawn(rewardGroupPref, track);
    group->SetItems(items);
    // The button of any group leads to a claim of everything that is due, not of its own rank
    // alone.
    group->button->onClick.Subscribe(this, [this] { ClaimPromptUpgrade(); });
    return group;
}

// Fills the special pass slots and picks the featured image: the first image is for a skin's
// portrait, the second for the icon of any other item. With no special reward, slots and images
// stay hidden.
void BearPassWindow::ShowSpecialReward() {
    const std::string special = allBattlePassData.empty() ? "" : allBattlePassData.front()->rewardSpecial;
    const Ref<Item> item = special.empty() ? nullptr : Inventory::GetItem(special);
    for (const Ref<ItemReward>& slot : specialPassReward) {
        slot->Self().SetActive(bool(item));
        if (item) Inventory::ShowItem(ItemQty(special, 1), *slot->itemSlot);
    }
    for (const Ref<Image>& image : featuredImages) image->Self().SetActive(false);
    if (!item) return;
    if (item->itemCategory == ItemCategory::skin) {
        for (const auto& [name, character] : DataStorage::instance->allCharacters) {
            if (std::ranges::none_of(character->_skins, [&](const SkinPortrait& skin) { return skin.name == special; }))
                continue;
            character->GetPortrait(
                this,
                [this](Ref<Sprite> portrait) {
                    // The portrait may come later or not at all, so the image is shown here, once
                    // there is something to put in it.
                    if (!portrait || featuredImages.empty()) return;
                    featuredImages[0]->SetSprite(portrait);
                    featuredImages[0]->Self().SetActive(true);
                },
                special, true);
            return;
        }
    } else if (featuredImages.size() > 1) {
        featuredImages[1]->SetSprite(item->icon);
        featuredImages[1]->Self().SetActive(true);
    }
}

// Redraws the whole window from the tables, the points and the save, so it can be called after any
// change to them.
void BearPassWindow::Refresh() {
    const ExpireBase season = GetExpireBase();
    if (!season.Check()) {
        PopUp::Message("No ongoing bear pass at the moment");
        Close();
    }
    // Must come before the record is read below, since a new season resets pass type and claims.
    CheckID();
    const BearPassSave& save = DataStorage::currentData->bearPassSave;
    // The tables as they stand now: a season that arrived while the window was open is not an old one.
    const auto first = SHVAsset::Main().GetFromSheet<BattlePassData>(0);
    // After CheckID the saved season is at least the table's. A saved season that is still greater
    // means the table at hand is the older one.
    if (first && first->bp_id < save.currentId) {
        Close();
        PopUp::Message("Can't connect to server, reopen the game with active connection and try again");
    }
    const int rank = GetCurrentRank();
    // A season without an end has no time to count down.
    timeLeftText->Self().Parent()->SetActive(season.expire != DateTime::Min());
    timeLeftText->SetText(season.GetTimeLeftText());
    currentRankText->SetText(LanguageController::Format("Rank {0}", rank));
    currentBearPointText->SetText(LanguageController::Format("BP {0}/{1}", GetCurrentPoint(), pointNeededPerLevel));
    pointBar->SetFillAmount(static_cast<float>(GetCurrentPoint()) / pointNeededPerLevel);
    for (int i = 0; i < std::ssize(normalRewardsInstance); ++i) {
        // Row i is rank i + 1, so i < rank marks exactly the ranks reached: at rank 3 these are
        // rows 0, 1 and 2.
        rankLabels[i]->At("Reached").SetActive(i < rank);
        ShowRank(i, normalRewardsInstance[i].Get(), eliteRewardsInstance[i].Get());
    }
    // The enlarged milestone is a separate copy of its row and has to be redrawn along with it.
    if (bigRewardNormalInstance)
        ShowRank(lastBigRewardIndex, bigRewardNormalInstance.Get(), bigRewardEliteInstance.Get());

    for (int i = 0; i < std::ssize(specialPassReward); ++i)
        specialPassReward[i]->claimed->SetActive(i == 0 && save.bpType == 2);
    ShowTitle(*titleElite, eliteIconColor, save.bpType > 0);
    ShowTitle(*titleSpecial, specialIconColor, save.bpType == 2);
    elitePurchasePanel->SetActive(save.bpType == 0);
    buyButtonUp->SetActive(save.bpType > 0);
    passUpgradeButton->SetInteractable(save.bpType < 2);
    // Uses the capped rank: with the uncapped one, points past the last row would keep the claim
    // button showing though no reward is left.
    const int reached = GetReachedRank();
    // The elite count matters once that track is open. A player who has claimed all 7 free ranks
    // and then buys elite has claim1 at 7 and claim2 at 0, so the button returns.
    claimButton->SetActive(save.claim1 < reached || (save.bpType > 0 && save.claim2 < reached));
}

// Sets glow, button, claimed mark and lock of one rank on both tracks. With claim1 at 2 and rank
// 5, rows 0 and 1 show as claimed, rows 2 to 4 are ready, and later rows are neither. The elite
// track follows claim2 in the same way, but is ready only with a paid pass.
void BearPassWindow::ShowRank(int index, RewardGroup* normal, RewardGroup* elite) const {
    const BearPassSave& save = DataStorage::currentData->bearPassSave;
    const int rank = GetCurrentRank();
    const bool normalReady = save.claim1 <= index && index < rank;
    const bool eliteReady = save.claim2 <= index && index < rank && save.bpType > 0;
    normal->SetGlow(normalReady);
    normal->button->Self().SetActive(normalReady);
    normal->SetClaim(index < save.claim1);
    elite->SetGlow(eliteReady);
    elite->button->Self().SetActive(eliteReady);
    elite->SetClaim(index < save.claim2);
    elite->SetLock(save.bpType == 0);
}

// Scales red, green and blue and leaves alpha alone, so a locked icon is darker but no more
// transparent.
void BearPassWindow::ShowTitle(SceneObject& title, Color designed, bool open) const {
    constexpr float locked = 0.5f;
    const float brightness = open ? 1 : locked;
    title.At("Icon").GetComponent<Image>()->SetColor(
        Color{designed.r * brightness, designed.g * brightness, designed.b * brightness, designed.a});
    title.At("Lock").SetActive(!open);
}

void BearPassWindow::DelayedRefresh() {
    Delay(0, [this] { Refresh(); });
}

void BearPassWindow::OnPhysicsStep() {
    const int pick = PickMilestone();
    // The preview is rebuilt only when the choice changes, because rebuilding destroys and spawns
    // objects, too much work for every step.
    if (pick >= 0 && pick != lastBigRewardIndex) PreviewMilestone(pick);
}

// Returns the row index of the milestone to enlarge, judged by where the scrolled rows stand on
// the screen, or -1 when the track is shorter than one milestone step.
int BearPassWindow::PickMilestone() const {
    if (std::ssize(normalRewardsInstance) < milestoneEvery) return -1;
    const auto centre = [](const SceneObject& object) {
        return object.GetComponent<RectTransform>()->ScreenRect().Center();
    };
    const Vec2 place = centre(*bigRewardNormalPlaceholder);
    // The distance between two neighbouring rows, measured on the screen so that it follows the
    // current scale and can be compared with the other positions.
    const float spacing =
        std::abs(centre(normalRewardsInstance[1]->Self()).x - centre(normalRewardsInstance[0]->Self()).x);
    int pick = -1;
    Vec2 picked{0};
    // Starts at milestoneEvery - 1 because indexes count from 0: with a step of 5, rows 4, 9 and
    // 14 would be ranks 5, 10 and 15.
    for (int i = milestoneEvery - 1; i < std::ssize(normalRewardsInstance); i += milestoneEvery) {
        const Vec2 at = centre(normalRewardsInstance[i]->Self());
        // The nearest milestone wins, except that one lying more than a row to the left of the
        // placeholder gives way to the next. With a spacing of 100 and the placeholder at 0, a
        // milestone at -150 yields to one at 350 although it is nearer.
        if (pick < 0 || glm::distance(at, place) < glm::distance(picked, place) || place.x - picked.x > spacing) {
            pick = i;
            picked = at;
        }
    }
    return pick;
}

// Replaces the enlarged pair. The old copies go first and at once, so that two previews do not
// stand in the same place.
void BearPassWindow::PreviewMilestone(int index) {
    if (bigRewardNormalInstance) bigRewardNormalInstance->Self().DestroyNow();
    if (bigRewardEliteInstance) bigRewardEliteInstance->Self().DestroyNow();
    bigRewardRankText->SetText(LanguageController::Format("Rank {0}", index + 1));
    const auto place = [&](const Ref<RewardGroup>& row, const SceneObject& placeholder, int bpType) {
        // The copy becomes a sibling of the hidden placeholder and takes over its placement, which
        // puts it where the placeholder was laid out.
        const Ref<RewardGroup> copy = Spawn(row, placeholder.Parent());
        copy->GetComponent<RectTransform>()->CopyPlacement(*placeholder.GetComponent<RectTransform>());
        // Filled anew, so that its slots open their items' details as the row's do.
        copy->SetItems(CalculateReward(bpType, index, index + 1));
        // The copy gets a claim handler of its own, like the one AddRewardGroup gives a row.
        copy->button->onClick.Subscribe(this, [this] { ClaimPromptUpgrade(); });
        return copy;
    };
    bigRewardNormalInstance = place(normalRewardsInstance[index], *bigRewardNormalPlaceholder, 0);
    bigRewardEliteInstance = place(eliteRewardsInstance[index], *bigRewardElitePlaceholder, 1);
    // Remembered so that OnPhysicsStep does not rebuild the same milestone, and so that Refresh
    // knows which rank the copies show.
    lastBigRewardIndex = index;
    ShowRank(index, bigRewardNormalInstance.Get(), bigRewardEliteInstance.Get());
}

// Does nothing when the window is already inactive or has no transition, so callers need not
// check.
void BearPassWindow::Close() {
    if (const Ref<Transition> transition = GetComponent<Transition>(); transition && Self().IsActive())
        transition->OutTransition(false);
}

// Records a pass of the given type in the save and grants the extras of the special one. Storing
// the record to disk is left to the callers.
void BearPassWindow::BuyBP(int bpType) {
    const auto first = SHVAsset::Main().GetFromSheet<BattlePassData>(0);
    BearPassSave& save = DataStorage::currentData->bearPassSave;
    // The season is written together with the pass type. If the record still named an earlier
    // season, the next CheckID would reset it and the bought pass would be lost.
    save.currentId = first ? first->bp_id : save.currentId;
    save.bpType = bpType;
    if (bpType == 2 && first) {
        std::vector<ItemQty> special{ItemQty(pointItemId, specialPassPoints)};
        // The special item is put in front of the points, so it leads the list of items earned. A
        // season without one grants the points alone.
        if (!first->rewardSpecial.empty()) special.insert(special.begin(), ItemQty(first->rewardSpecial, 1));
        PopUp::ShowGetItems(special, "Items Earned!", false, true, {}, ItemSource::Other, true);
    }
    // The purchase may complete when no window has been started, so the record is changed in any
    // case and the display just if there is one.
    if (instance) instance->Refresh();
}

// A bought pass is stored at once: the store will not sell it twice.
void BearPassWindow::PurchaseElite() {
    // The completion handler captures nothing, so it does not rely on this window still being
    // there when the store answers.
    Store::Buy(this, "bear_pass_elite", [] {
        UIFunctions::BuyBP(1);
        DataStorage::Save();
    });
}

void BearPassWindow::OpenRankWindow() {
    if (rankWindow) rankWindow->GetComponent<Transition>()->StartTransition();
}

void BearPassWindow::PurchaseSpecial() {
    Store::Buy(this, "bear_pass_special", [] {
        UIFunctions::BuyBP(2);
        DataStorage::Save();
    });
}

// With a paid pass there is nothing to offer, so the claim runs directly. On the free pass the
// prompt first sets what is due now beside what the elite track would add for the same ranks.
void BearPassWindow::ClaimPromptUpgrade() {
    const BearPassSave& save = DataStorage::currentData->bearPassSave;
    if (save.bpType != 0) return Claim();
    const int rank = GetReachedRank();
    Inventory::ShowItems(CalculateReward(0, save.claim1, rank), *claimRewardNormal);
    // Starts at the elite track's own count, so it also includes ranks whose free reward was
    // claimed long ago.
    Inventory::ShowItems(CalculateReward(1, save.claim2, rank), *claimRewardBetter);
    claimPromptWindow->GetComponent<Transition>()->StartTransition();
}

// Grants everything due up to the reached rank on the open tracks. The capped rank keeps the claim
// counts within the table.
void BearPassWindow::Claim() {
    BearPassSave& save = DataStorage::currentData->bearPassSave;
    const int rank = GetReachedRank();
    std::vector<ItemQty> rewards = CalculateReward(0, save.claim1, rank);
    // The count moves only after the rewards have been calculated from its old value; the other
    // way round the range would be empty.
    save.claim1 = rank;
    if (save.bpType > 0) {
        Inventory::ListItemQtyCombine(rewards, CalculateReward(1, save.claim2, rank));
        // On the free pass claim2 stays where it is. After free claims up to rank 4 and a later
        // upgrade, the next claim still gives the elite rewards of ranks 1 to 4.
        save.claim2 = rank;
    }
    Inventory::ListItemQtySimplify(rewards);
    PopUp::ShowGetItems(rewards, "Items Earned!", false, true, {}, ItemSource::Other, true);
    // Saved after both counts have moved, so the stored record does not offer the same ranks
    // again.
    DataStorage::Save();
    Refresh();
}
