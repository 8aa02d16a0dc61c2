#pragma once

#include <optional>

#include "hub/food/FoodBuffSave.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class FoodSpecs;
class Item;
class StatusContainer;

/// The dish that the player ate last, which the hero of a stage starts with while its time lasts.
class FoodBuff final : public Component {
public:
    static void Describe(Type<FoodBuff>& type);

    /// Makes the food the one buff in effect, from now on the game's clock.
    static void Eat(const Item& item);
    static std::optional<FoodBuffSave>& GetFoodBuffSave();
    /// None without a buff, or for a food that the catalogue lacks.
    static Ref<FoodSpecs> GetFoodSpecs();
    static TimeSpan DurationLeft();
    static bool HaveBuff();
    /// What the buff gives and, as minutes and seconds, how long it lasts yet; the minutes count every hour too.
    static std::string GetDescription();

    /// Raised when a dish is eaten.
    static inline Event<> onEat;

private:
    void OnCreate() override;
    Routine RunOut(Ref<FoodSpecs> specs, TimeSpan left);

    Ref<StatusContainer> statusContainer;
};
