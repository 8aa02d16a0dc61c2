#pragma once

#include <vector>

#include "platform/scene/Component.h"

class AudioClip;
class Button;
class Image;
class Item;
class ItemSlotPref;
class PlantSpecs;
class SpriteRenderer;
class Transition;

/// The lodge's farm: four plots, two of them bought with stella, on which seeds grow on the server's clock into
/// crops and worms.
class FarmController final : public Component {
public:
    static void Describe(Type<FarmController>& type);

    /// Harvests the plot, opens the seed window for it, or offers it for sale.
    void PlantInteract(int id);
    /// Plants the seed on plot `plantId`: true when the plot is planted now or was taken already.
    static bool Plant(Ref<Item> seedItem);
    /// The specs of the seed on a plot, or none.
    static Ref<PlantSpecs> GetPlantSpecs(int id);
    void RefreshLockedSigns();
    /// Logs a number of seconds as hours, minutes and seconds, for checking production times.
    static void TestFloatConvert(float testTime);

    /// How many worms a harvest after `productionTime` seconds brings, `roll` deciding the part of one.
    static int WormCount(float productionTime, double roll);

    /// The plot that the seed window plants on.
    static inline int plantId = 0;

private:
    void OnEnable() override;
    Routine ShowGrowth();
    void ShowPlot(int id);
    void Harvest(int id);
    void OfferPlot();
    static bool Plant(Ref<Item> seedItem, bool retried);

    static constexpr int plotCount = 4;
    static constexpr int freePlots = 2;
    static constexpr int syncTimeOut = 7;

    Ref<SceneObject> plantWindow;
    /// A fill a plot. Its parent's parent's parent is the plot's display, with an "Icon"; its first child the time.
    std::vector<Ref<Image>> progressBars;
    std::vector<Ref<SpriteRenderer>> plantSprites;
    Ref<Transition> buyFarmPlotWindow;
    Ref<ItemSlotPref> costUnlockFarmPlot;
    Ref<Button> unlockButton;
    Ref<AudioClip> buySFX;
    /// Stella, by the number of plots bought before.
    std::vector<int> priceFarmPlot;
    /// Sign i stands while fewer than i + 1 plots are bought.
    std::vector<Ref<SceneObject>> lockedSigns;
};
