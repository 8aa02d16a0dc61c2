/*
 * Runs the delivery slots kept in the save: a slot's request is drawn, sent, collected, and after
 * a rest drawn again. The stage of a slot is not stored but read from its two dates and the
 * current time. A routine refreshes the panels each second and renews slots whose rest is over,
 * while button presses change a slot and refresh at once. Display goes mostly by the local clock;
 * sending and collecting need a synced time and ask for it at most once per press.
 */
#include "hub/delivery/DeliveryWindow.h"

#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"

namespace {

/// A food takes this many of a request's units.
constexpr int foodUnits = 3;

bool IsFood(const Item& item) {
    return item.itemCategory == ItemCategory::food;
}

}  // namespace

void DeliveryWindow::Describe(Type<DeliveryWindow>& type) {
    type.Field("deliveryPanelPref", &DeliveryWindow::deliveryPanelPref);
    type.Field("initialPanel", &DeliveryWindow::initialPanel);
    type.Field("sendingPanel", &DeliveryWindow::sendingPanel);
    type.Field("collectPanel", &DeliveryWindow::collectPanel);
    type.Field("cooldownPanel", &DeliveryWindow::cooldownPanel);
    type.Field("requiredLayout", &DeliveryWindow::requiredLayout);
    type.Field("sendButton", &DeliveryWindow::sendButton);
    type.Field("recycleButton", &DeliveryWindow::recycleButton);
    type.Field("collectButton", &DeliveryWindow::collectButton);
    type.Field("rewardText", &DeliveryWindow::rewardText);
    type.Field("cooldownText", &DeliveryWindow::cooldownText);
    type.Field("progressBar", &DeliveryWindow::progressBar);
    type.Field("deliveries", &DeliveryWindow::deliveries);
    type.Action("RefreshWindow", &DeliveryWindow::RefreshWindow);
    type.Action("ClearDeliverySaves", &DeliveryWindow::ClearDeliverySaves);
}
REGISTER_TYPE(DeliveryWindow);

// A reference into the current save, so a change to a slot changes the save data itself; writing
// it out takes a separate DataStorage::Save.
std::vector<std::optional<DeliverySave>>& DeliveryWindow::DeliverySaves() {
    return DataStorage::currentData->deliverySaves;
}

void DeliveryWindow::OnEnable() {
    FillDeliverySaves();
    StartRoutine(KeepRefreshing());
}

Routine DeliveryWindow::KeepRefreshing() {
    while (true) {
        RefreshWindow();
        co_await Wait::Seconds(1);
    }
}

void DeliveryWindow::FillDeliverySaves() {
    auto& slots = DeliverySaves();
    if (slots.size() < SaveDataSecure::deliveryCount) slots.assign(SaveDataSecure::deliveryCount, std::nullopt);
    for (std::optional<DeliverySave>& slot : slots) {
        if (!slot) {
            slot = DrawRequest();
            continue;
        }
        // Older records wrote "never" as the largest dates.
        if (slot->sendTime > DateTime::Max() - TimeSpan::FromDays(1)) slot->sendTime = OnlineTime::LocalTime();
        if (slot->collectTime.Year() > 9000) slot->collectTime = OnlineTime::LocalTime();
    }
}

Ref<Item> DeliveryWindow::Draw(std::vector<Ref<Item>>& candidates, bool food) const {
    // Checked first because the loop below tries random indexes until the kind matches, and with
    // no match it would never end.
    if (std::ranges::none_of(candidates, [food](const Ref<Item>& item) { return IsFood(*item) == food; })) {
        Log::Error("The delivery point has no {} left to ask for", food ? "food" : "other item");
        return nullptr;
    }
    Random& random = GlobalRandom::Generator();
    while (true) {
        const int index = random.Range(0, static_cast<int>(candidates.size()));
        if (IsFood(*candidates[index]) != food) continue;
        const Ref<Item> drawn = candidates[index];
        // Taken out of the caller's list, so that the request's second draw picks from what is
        // left.
        candidates.erase(candidates.begin() + index);
        return drawn;
    }
}

// Spends a budget of 2 to 5 units on at most two items. With 5 units, a food drawn first costs 3
// and leaves 2, so another item then gets quantity 2; with 2 units, a food leaves -1 and the
// request ends with that one item.
DeliverySave DeliveryWindow::DrawRequest() const {
    Random& random = GlobalRandom::Generator();
    DeliverySave request;
    int units = random.Range(2, 6);
    std::vector<Ref<Item>> candidates = deliveries;
    for (int item = 0; item < 2 && units > 0; ++item) {
        const bool food = random.Range(0, 3) == 0;
        const Ref<Item> drawn = Draw(candidates, food);
        if (!drawn) break;
        const int qty = food ? 1 : item == 0 ? random.Range(1, units + 1) : units;
        request.itemsRequired.Add(drawn->Id(), qty);
        units -= food ? foodUnits : qty;
    }
    return request;
}

// The moment of arrival no longer counts as travelling: a delivery sent at 12:00:00 is free at
// 12:01:00. When Time() gives DateTime::Max(), no arrival lies beyond it and the result is false.
bool DeliveryWindow::IsSending(bool useOnlineTime) {
    const DateTime now = useOnlineTime ? OnlineTime::Time() : OnlineTime::LocalTime();
    for (const std::optional<DeliverySave>& slot : DeliverySaves()) {
        if (slot && slot->IsSent() && slot->sendTime.AddSeconds(deliveryTime) > now) return true;
    }
    return false;
}

// The fields refer to parts inside the template, so the part's path below the template is looked
// up again below the copy.
SceneObject& DeliveryWindow::InCopy(SceneObject& copy, const Ref<SceneObject>& part) const {
    return copy.At(ExtendedBehaviour::GetPath(*part, deliveryPanelPref.Get()));
}

void DeliveryWindow::RefreshWindow() {
    std::vector<Ref<SceneObject>> panels = deliveryPanelPref->Parent()->Children();
    // The template sits among its own copies and must not be counted as a panel or given a slot.
    std::erase(panels, deliveryPanelPref);
    // The panels stay from one refresh to the next, so that a finger on a button is not lost to a redraw.
    if (panels.size() != SaveDataSecure::deliveryCount) {
        for (const Ref<SceneObject>& shown : panels) shown->DestroyNow();
        panels.clear();
        for (int id = 0; id < static_cast<int>(SaveDataSecure::deliveryCount); ++id) {
            const Ref<SceneObject> copy = Spawn(deliveryPanelPref, deliveryPanelPref->Parent());
            copy->SetActive(true);
            copy->SetName(deliveryPanelPref->Name() + " " + std::to_string(id + 1));
            Bind(id, *copy);
            panels.push_back(copy);
        }
    }
    deliveryPanelPref->SetActive(false);
    // A panel's position in the list is its slot id, the same id that Bind gave its buttons.
    for (int id = 0; id < static_cast<int>(panels.size()); ++id) ShowSlot(id, *panels[id]);
}

// Called when a copy is spawned and not at each refresh. The handlers hold the slot id rather than
// the request, so they still fit after the slot is drawn anew.
void DeliveryWindow::Bind(int id, SceneObject& panel) {
    InCopy(panel, sendButton).GetComponent<Button>()->onClick.Subscribe(this, [this, id] { SendDelivery(id); });
    InCopy(panel, collectButton).GetComponent<Button>()->onClick.Subscribe(this, [this, id] { CollectDelivery(id); });
    InCopy(panel, recycleButton).GetComponent<Button>()->onClick.Subscribe(this, [this, id] { Recycle(id); });
}

void DeliveryWindow::ShowSlot(int id, SceneObject& panel) {
    auto& slots = DeliverySaves();
    if (!slots.at(id)) FillDeliverySaves();
    const DateTime server = OnlineTime::Time();
    // DateTime::Max() must be ruled out, as it is later than any end of rest and would renew the
    // slot at once. With a known time, a slot collected at 12:00:00 is renewed from 12:10:00 on.
    if (slots[id]->IsCollected() && server != DateTime::Max() &&
        slots[id]->collectTime.AddSeconds(cooldownTime) <= server) {
        slots[id].reset();
        FillDeliverySaves();
    }
    const DeliverySave& slot = *slots[id];
    const DateTime local = OnlineTime::LocalTime();
    const DateTime arrival = slot.sendTime.AddSeconds(deliveryTime);
    const bool arrived = slot.IsSent() && arrival < local;
    // A request thrown away rests like a collected one, and can no longer be sent.
    InCopy(panel, initialPanel).SetActive(!slot.IsSent() && !slot.IsCollected());
    InCopy(panel, collectPanel).SetActive(arrived);
    InCopy(panel, sendingPanel).SetActive(!arrived && slot.IsSent() && !slot.IsCollected());
    InCopy(panel, cooldownPanel).SetActive(slot.IsCollected());

    SceneObject& bar = InCopy(panel, progressBar);
    bar.GetComponent<Image>()->SetFillAmount(static_cast<float>((local - slot.sendTime).TotalSeconds()) / deliveryTime);
    bar.Child(0).GetComponent<Label>()->SetText(ExtendedBehaviour::ParseToText(arrival - local));
    // Clamped at zero, so the text does not turn negative when the rest is over by the local clock
    // but the server's time has not yet renewed the slot.
    const TimeSpan rest = std::max(slot.collectTime.AddSeconds(cooldownTime) - local, TimeSpan());
    InCopy(panel, cooldownText).GetComponent<Label>()->SetText(ExtendedBehaviour::ParseToText(rest));
    InCopy(panel, rewardText).GetComponent<Label>()->SetText("<sprite=3> " + std::to_string(slot.Reward()));

    Inventory::ShowItems(slot.itemsRequired, InCopy(panel, requiredLayout), true, false);
    const bool known = std::ranges::all_of(slot.itemsRequired, [](const auto& entry) {
        return Inventory::AllItems().Contains(entry.first);
    });
    // IsSending looks through all slots, so one delivery under way disables the send button on
    // each panel; an id missing from the item list disables it for this request alone.
    InCopy(panel, sendButton).GetComponent<Button>()->SetInteractable(known && !IsSending(false));
}

void DeliveryWindow::SendDelivery(int id) {
    SendDelivery(id, false);
}

void DeliveryWindow::SendDelivery(int id, bool retried) {
    DeliverySave& slot = *DeliverySaves().at(id);
    if (IsSending(true) || slot.IsSent() || slot.IsCollected()) return;
    // Without a time to stamp, a sync is requested and the send starts over from its checks;
    // `retried` keeps a second miss from asking again.
    if (OnlineTime::MaxTime() == DateTime::Max()) {
        if (retried) return;
        OnlineTime::GetTimeForce(this, [this, id](bool success) {
            // Once the sync has ended: within it the save has not yet the server's time.
            if (success) Delay(0, [this, id] { SendDelivery(id, true); });
        }, true, syncTimeOut);
        return;
    }
    if (!Inventory::CheckInventoryItem(slot.itemsRequired)) {
        PopUp::Message("Not enough items");
        return;
    }
    Inventory::ConsumeOrAddItems(slot.itemsRequired, false);
    slot.sendTime = OnlineTime::MaxTime();
    RefreshWindow();
    QuestSystem::QuestProgress({"deliver"}, 1, true, false);
    DataStorage::Save();
}

void DeliveryWindow::CollectDelivery(int id) {
    CollectDelivery(id, false);
}

void DeliveryWindow::CollectDelivery(int id, bool retried) {
    DeliverySave& slot = *DeliverySaves().at(id);
    if (slot.IsCollected() || !slot.IsSent()) return;
    const DateTime arrival = slot.sendTime.AddSeconds(deliveryTime);
    // A missing server time reads as DateTime::Max() and would make any delivery look arrived,
    // hence the first test.
    if (OnlineTime::Time() != DateTime::Max() && arrival <= OnlineTime::Time()) {
        PopUp::ShowGetItems({ItemQty("stella", slot.Reward())});
        // This date marks the slot as collected, so a second press returns at the check above, and
        // the rest is counted from it.
        slot.collectTime = OnlineTime::Time();
        DataStorage::Save();
        RefreshWindow();
    } else if (!retried && arrival <= OnlineTime::MaxTime()) {
        OnlineTime::GetTimeForce(this, [this, id](bool success) {
            if (success) Delay(0, [this, id] { CollectDelivery(id, true); });
        }, true, syncTimeOut);
    }
}

void DeliveryWindow::Recycle(int id) {
    // Dates the collection 600 - 60 = 540 seconds back: a request thrown away at 12:00:00 counts
    // as collected at 11:51:00, and its rest ends at 12:01:00.
    DeliveryWindow::DeliverySaves().at(id)->collectTime =
        OnlineTime::LocalTime() - TimeSpan::FromSeconds(cooldownTime - recycleRest);
    RefreshWindow();
}

void DeliveryWindow::ClearDeliverySaves() {
    DeliverySaves().assign(SaveDataSecure::deliveryCount, std::nullopt);
    FillDeliverySaves();
}
