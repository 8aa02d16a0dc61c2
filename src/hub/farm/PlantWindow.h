#pragma once

#include "platform/scene/Component.h"

class AudioClip;
class Button;
class Image;
class Item;
class Label;

/// The seed window of a free plot: the seeds, quickest first, and for the one chosen its crop, price and time, with
/// buying and planting.
class PlantWindow final : public Component {
public:
    static void Describe(Type<PlantWindow>& type);

    void RefreshSeed();
    void OpenDetail(Ref<Item> seedItem);
    void BuySeed(Ref<Item> seedItem);
    /// Frees every plot; a tool for trying the farm out, which saves nothing.
    static void ClearFarm();

private:
    void OnEnable() override;
    /// Lists the seeds again and gives the quickest, or none.
    Ref<Item> ListSeeds();

    Ref<AudioClip> buySFX;
    Ref<SceneObject> detailWindow;
    /// Its first child stays when the list is made again.
    Ref<SceneObject> seedsLayout;
    Ref<Image> seedProductIcon;
    Ref<Label> seedDesc;
    Ref<Label> seedCost;
    Ref<Label> seedTime;
    Ref<SceneObject> seedSlotPref;
    Ref<Button> buyButton;
    Ref<Button> plantButton;
};
