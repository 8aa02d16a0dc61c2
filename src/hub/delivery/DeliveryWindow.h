#pragma once

#include <optional>
#include <vector>

#include "hub/delivery/DeliverySave.h"
#include "platform/scene/Component.h"

class Button;
class Image;
class Item;
class Label;

/// The delivery point's three requests: send what one asks, let it travel a minute, collect its stella, and after a
/// rest a new request stands in its place. One delivery travels at a time.
class DeliveryWindow final : public Component {
public:
    static void Describe(Type<DeliveryWindow>& type);

    static std::vector<std::optional<DeliverySave>>& DeliverySaves();
    /// Makes sure of three slots, and draws a request for each empty one.
    void FillDeliverySaves();
    void RefreshWindow();
    /// Whether a delivery is on its way, by the server's clock or the game's.
    static bool IsSending(bool useOnlineTime);
    void SendDelivery(int id);
    void CollectDelivery(int id);
    /// Throws the request away; the slot rests its last minute and then draws anew.
    void Recycle(int id);
    void ClearDeliverySaves();

    /// Draws one request from the candidates.
    DeliverySave DrawRequest() const;

    static constexpr int deliveryTime = 60;
    static constexpr int cooldownTime = 600;

    /// What requests ask for; at least two foods and two other things, all paying in deliveries.
    std::vector<Ref<Item>> deliveries;

private:
    void OnEnable() override;
    Routine KeepRefreshing();
    void SendDelivery(int id, bool retried);
    void CollectDelivery(int id, bool retried);
    void ShowSlot(int id, SceneObject& panel);
    void Bind(int id, SceneObject& panel);
    /// The object of a panel's copy that stands where `part` stands in the template.
    SceneObject& InCopy(SceneObject& copy, const Ref<SceneObject>& part) const;
    Ref<Item> Draw(std::vector<Ref<Item>>& candidates, bool food) const;

    static constexpr int syncTimeOut = 7;
    /// A request thrown away rests only for this last part of the rest.
    static constexpr int recycleRest = 60;

    Ref<SceneObject> deliveryPanelPref;
    Ref<SceneObject> initialPanel;
    Ref<SceneObject> sendingPanel;
    Ref<SceneObject> collectPanel;
    Ref<SceneObject> cooldownPanel;
    Ref<SceneObject> requiredLayout;
    Ref<SceneObject> sendButton;
    Ref<SceneObject> recycleButton;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> rewardText;
    Ref<SceneObject> cooldownText;
    /// Its first child holds the time label.
    Ref<SceneObject> progressBar;
};
