/*
 * Runs the farm's plots, whose state lives in the save as a seed id and a planting time; ripeness
 * is worked out from these and no timer is kept. A press on a plot leads to a sale offer, the seed
 * window or a harvest. The seed window later calls the static Plant, which finds its plot through
 * the shared plantId, so that must be set before the window opens. Apart from this, a routine
 * redraws the plots each second from the save, so a planting or harvest shows at its next pass.
 */
#include "hub/farm/FarmController.h"

#include <cmath>

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "hub/farm/GameNotificationManager.h"
#include "hub/farm/PlantSpecs.h"
#include "hub/lodge/LodgeController.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"

namespace {

/// The first steps of growing that each bring a worm; every further one is the last's length.
constexpr float wormSteps[] = {3600, 7200, 14400, 21600};

// Gives a reference into the current save, so assigning or resetting it changes the save itself.
// The index is range-checked by at(), and plantSaves must hold an entry for the id, even for a
// free plot.
std::optional<PlantSave>& PlotSave(int id) {
    return DataStorage::currentData->plantSaves.at(id);
}

// A plot is free in two forms: no entry at all, as Harvest leaves it, or an entry whose seed id is
// empty. Test with this function and not with the optional alone.
bool IsFree(int id) {
    const std::optional<PlantSave>& plot = PlotSave(id);
    return !plot || plot->id.empty();
}

}  // namespace

void FarmController::Describe(Type<FarmController>& type) {
    type.Field("progressBars", &FarmController::progressBars);
    type.Field("plantSprites", &FarmController::plantSprites);
    type.Field("buyFarmPlotWindow", &FarmController::buyFarmPlotWindow);
    type.Field("costUnlockFarmPlot", &FarmController::costUnlockFarmPlot);
    type.Field("unlockButton", &FarmController::unlockButton);
    type.Field("buySFX", &FarmController::buySFX);
    type.Field("priceFarmPlot", &FarmController::priceFarmPlot);
    type.Field("lockedSigns", &FarmController::lockedSigns);
    type.Action("PlantInteract", &FarmController::PlantInteract);
    type.Action("TestFloatConvert", &FarmController::TestFloatConvert);
}
REGISTER_TYPE(FarmController);

void FarmController::OnEnable() {
    plantWindow = LodgeController::instance->plantWindow;
    RefreshLockedSigns();
    StartRoutine(ShowGrowth());
}

void FarmController::TestFloatConvert(float testTime) {
    Log::Info("{}", ExtendedBehaviour::ParseToText(TimeSpan::FromSeconds(testTime)));
}

// Counts bought plots only, without the free ones: with one bought, sign 0 is hidden and sign 1
// still stands.
void FarmController::RefreshLockedSigns() {
    const int bought = DataStorage::currentData->farmPlots;
    for (int i = 0; i < static_cast<int>(lockedSigns.size()); ++i) lockedSigns[i]->SetActive(i >= bought);
}

// Looks the saved seed id up among all items. The result is null for a free plot, for an id that
// no item has and for an item whose specs are not PlantSpecs, so callers must test it.
Ref<PlantSpecs> FarmController::GetPlantSpecs(int id) {
    if (IsFree(id)) return nullptr;
    const auto& items = Inventory::AllItems();
    const Ref<Item> seed = items.ValueOr(PlotSave(id)->id);
    return seed ? Ref<PlantSpecs>(dynamic_cast<PlantSpecs*>(seed->itemSpecs.Get())) : nullptr;
}

void FarmController::PlantInteract(int id) {
    SaveDataSecure& save = *DataStorage::currentData;
    // The first two plots need no purchase: with none bought, ids 0 and 1 pass and 2 and 3 lead to
    // the offer.
    if (id >= save.farmPlots + freePlots) {
        OfferPlot();
        return;
    }
    if (IsFree(id)) {
        plantId = id;
        plantWindow->SetActive(true);
        return;
    }
    const Ref<PlantSpecs> specs = GetPlantSpecs(id);
    if (!specs) return;
    const DateTime ready = PlotSave(id)->plantTime.AddSeconds(specs->productionTime);
    // DateTime::Max() stands for a clock that is not known. Without the first test, every crop
    // would count as ripe then.
    if (OnlineTime::Time() != DateTime::Max() && ready <= OnlineTime::Time()) {
        Harvest(id);
    } else if (ready <= OnlineTime::MaxTime()) {
        // The crop is ripe by MaxTime() but not yet by Time(), so a sync is forced and the press
        // repeated if it succeeds. A crop that is not ripe by either clock falls through both
        // branches and the press does nothing.
        OnlineTime::GetTimeForce(this, [this, id](bool success) {
            // Once the sync has ended, so that the clock it brought counts.
            if (success) Delay(0, [this, id] { PlantInteract(id); });
        }, true, syncTimeOut);
    }
}

// Offers the next plot in order of purchase, whichever locked plot was pressed. The number bought
// is the index of the price: with one bought, priceFarmPlot[1] is asked, and past the end of the
// list there is no offer.
void FarmController::OfferPlot() {
    const int bought = DataStorage::currentData->farmPlots;
    if (bought >= static_cast<int>(priceFarmPlot.size())) return;
    const ItemCounts price{{"stella", priceFarmPlot[bought]}};
    Inventory::ShowItem("stella", priceFarmPlot[bought], *costUnlockFarmPlot, true);
    buyFarmPlotWindow->StartTransition();
    // The button is shared by successive offers, so the earlier handler goes first; otherwise one
    // click would also run the purchase of an older offer.
    unlockButton->onClick.Clear();
    unlockButton->onClick.Subscribe(this, [this, price] {
        // The stock is checked at the click and not when the window opens, since it may have
        // changed in between.
        if (!Inventory::CheckInventoryItem(price)) return;
        Inventory::ConsumeOrAddItems(price, false);
        ++DataStorage::currentData->farmPlots;
        RefreshLockedSigns();
        buyFarmPlotWindow->OutTransition(false);
        AudioManager::Play(buySFX);
    });
}

// Walks through the steps, adding one for each full step and a fraction for the last. For 5400
// seconds the first 3600 give 1 and the other 1800 of 7200 give 0.25, so the harvest has one worm,
// and a second when the roll is at most 0.25.
int FarmController::WormCount(float productionTime, double roll) {
    float sum = 0;
    float left = productionTime;
    for (int step = 0; left > 0; ++step) {
        // Past the end of the table the index stays on the last entry, so long growing times go on
        // in steps of 21600 seconds.
        const float length = wormSteps[std::min<size_t>(step, std::size(wormSteps) - 1)];
        if (left < length) {
            sum += left / length;
            break;
        }
        sum += 1;
        left -= length;
    }
    const float whole = std::floor(sum);
    return static_cast<int>(whole) + (roll <= sum - whole ? 1 : 0);
}

// The specs are read through the plot's save, so the plot is reset only after the rewards have
// been worked out. PlantInteract calls this once it has found specs and a ripe crop.
void FarmController::Harvest(int id) {
    const Ref<PlantSpecs> specs = GetPlantSpecs(id);
    const int worms = WormCount(specs->productionTime, GlobalRandom::Generator().NextDouble());
    PopUp::ShowGetItems({ItemQty(specs->productResult->Id(), specs->qty), ItemQty("worm", worms)});
    PlotSave(id).reset();
}

bool FarmController::Plant(Ref<Item> seedItem) {
    return Plant(std::move(seedItem), false);
}

bool FarmController::Plant(Ref<Item> seedItem, bool retried) {
    // Without a known time there is no planting time to store, so a sync comes first and planting
    // is tried once more. The retried flag keeps a second failure from starting another sync.
    if (OnlineTime::MaxTime() == DateTime::Max()) {
        if (retried) return false;
        OnlineTime::GetTimeForce(seedItem, [seedItem](bool success) {
            // Once the sync has ended: within it the save has not yet the server's time.
            if (success) Routines::Start(Routines::After(Wait::Frame(), [seedItem] { Plant(seedItem, true); }));
        }, true, syncTimeOut);
        // False here means not planted yet: the retry may still plant later, and its result
        // reaches no caller.
        return false;
    }
    if (Inventory::GetItemQty(*seedItem) <= 0) return false;
    // A plot that is taken already counts as success but costs no seed, so this test must stay
    // ahead of the removal below.
    if (!IsFree(plantId)) return true;
    Inventory::AddItem(seedItem->Id(), -1);
    // Stores the same clock that ShowPlot measures growth against.
    PlotSave(plantId) = PlantSave{.id = seedItem->Id(), .plantTime = OnlineTime::MaxTime()};
    QuestSystem::QuestProgress({"plant", seedItem->Id()}, 1, true, false);

    const auto* specs = dynamic_cast<const PlantSpecs*>(seedItem->itemSpecs.Get());
    const float productionTime = specs ? specs->productionTime : 0;
    const std::string product = specs && specs->productResult ? specs->productResult->itemData->itemName : "";
    // The notification fires by the device's clock, so its time is counted from DateTime::Now()
    // and not from the stored planting time.
    GameNotificationManager::SendNotification({.title = LanguageController::Translate("Plant Ready"),
                                               .text = LanguageController::Format("Your {0} is ready to harvest!",
                                                                                  LanguageController::Translate(product)),
                                               .group = "Harvest",
                                               .fireTime = DateTime::Now().AddSeconds(productionTime),
                                               .channel = GameNotificationChannel::Plant});
    DataStorage::Save();
    return true;
}

// Loops without an end of its own. The bound keeps to the bars that are set, and plantSprites must
// be at least as long, since ShowPlot uses the same id for both.
Routine FarmController::ShowGrowth() {
    while (true) {
        for (int id = 0; id < std::min<int>(plotCount, static_cast<int>(progressBars.size())); ++id) ShowPlot(id);
        co_await Wait::Seconds(1);
    }
}

void FarmController::ShowPlot(int id) {
    SceneObject& display = *progressBars[id]->Self().Parent()->Parent()->Parent();
    const Ref<PlantSpecs> specs = GetPlantSpecs(id);
    if (!specs) {
        display.SetActive(false);
        plantSprites[id]->SetSprite(nullptr);
        return;
    }
    display.SetActive(true);
    const DateTime ready = PlotSave(id)->plantTime.AddSeconds(specs->productionTime);
    // Capped at the ready time, so the time left never drops below zero and a ripe crop stays at a
    // full bar.
    const DateTime now = std::min(ready, OnlineTime::MaxTime());
    // A plot planted by a fast device clock can lie in the future of the server's; it shows as just planted.
    const float fill =
        specs->productionTime <= 0
            ? 1.f
            : std::clamp(static_cast<float>((now - PlotSave(id)->plantTime).TotalSeconds()) / specs->productionTime,
                         0.f, 1.f);
    progressBars[id]->SetFillAmount(fill);
    if (const Ref<Image> icon = display.At("Icon").GetComponent<Image>(); icon && specs->productResult)
        icon->SetSprite(specs->productResult->icon);
    const auto& sprites = specs->growSprites;
    if (!sprites.empty()) {
        const int last = static_cast<int>(sprites.size()) - 1;
        // The sprites split the growth evenly, with the last kept for the ripe crop: of five, last
        // is 4 and each covers 0.25, so a fill of 0.6 gives 2.4 and shows sprite 2. A single
        // sprite is handled apart, as its step would divide by zero.
        const int index = last == 0 ? 0 : static_cast<int>(std::floor(fill / (1.f / static_cast<float>(last))));
        plantSprites[id]->SetSprite(sprites[std::clamp(index, 0, last)]);
    }
    const TimeSpan left = ready - now;
    if (const Ref<Label> label = progressBars[id]->Self().Child(0).GetComponent<Label>())
        label->SetText(left > TimeSpan() ? ExtendedBehaviour::ParseToText(left) : LanguageController::Translate("Done"));
}
