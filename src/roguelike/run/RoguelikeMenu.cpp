/*
 * Sets up the roguelike screen at start: it begins the coin counter, chooses the opening panel
 * from the last scene's name, and writes the season countdown. The counter then keeps polling the
 * inventory, while the countdown text is computed only at start and does not tick.
 */
#include "roguelike/run/RoguelikeMenu.h"

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/run/RoguelikeSaveData.h"

namespace {

constexpr float coinRefresh = 0.2f;

}  // namespace

void RoguelikeMenu::Describe(Type<RoguelikeMenu>& type) {
    type.Field("goldText", &RoguelikeMenu::goldText);
    type.Field("timeLeft", &RoguelikeMenu::timeLeft);
    type.Field("openMenuButton", &RoguelikeMenu::openMenuButton);
    type.Field("mainMenu", &RoguelikeMenu::mainMenu);
    type.Field("roguelikeMap", &RoguelikeMenu::roguelikeMap);
}
REGISTER_TYPE(RoguelikeMenu);

bool RoguelikeMenu::Cycle2Started() {
    return OnlineTime::SoftTime() >= CYCLE2DATE;
}

std::string RoguelikeMenu::TimeLeftText(DateTime now) {
    if (now >= seasonEnd) return "";
    // With 27 hours and 30 minutes left this gives "1D 3H 30M"; seconds are dropped.
    const TimeSpan left = seasonEnd - now;
    return fmt::format("{}D {}H {}M", left.Days(), left.Hours(), left.Minutes());
}

void RoguelikeMenu::OnStart() {
    StartRoutine(CountCoins());
    const std::string& previous = DataStorage::lastScene;
    if (!previous.empty() && previous != "Character Select") {
        // Coming from a dialogue with currentNodeId still at its default of -1 leaves the screen
        // as it stands, with no panel opened.
        const bool justIntroduced = previous == "Dialogue" && RoguelikeSaveData::Instance().currentNodeId == -1;
        if (!justIntroduced) {
            if (openMenuButton) openMenuButton->Click();
            if (mainMenu) mainMenu->SetActive(true);
            // After the shop the menu opens without the map.
            if (previous != "Shop" && roguelikeMap) Transition::Show(roguelikeMap->Self());
        }
    }
    if (timeLeft) {
        const std::string text = TimeLeftText(OnlineTime::LocalTime());
        timeLeft->SetText(text);
        // The parent is switched off, not just the label, so whatever frames the text disappears
        // with it.
        timeLeft->Self().Parent()->SetActive(!text.empty());
    }
}

Routine RoguelikeMenu::CountCoins() {
    while (true) {
        if (goldText)
            goldText->SetText("<sprite=5>" + LanguageController::Number(Inventory::GetItemQty("isekai_coin")));
        co_await Wait::Seconds(coinRefresh);
    }
}
