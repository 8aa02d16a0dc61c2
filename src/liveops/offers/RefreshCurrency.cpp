/*
 * Shows the player's gold and muffins and the state of the monthly term. Its start also triggers
 * the daily claim check, whose event brings the button and the remaining days up to date.
 */
#include "liveops/offers/RefreshCurrency.h"

#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "liveops/offers/MonthlyMuffinsSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace {

/// Days of a term below which the monthly muffins are offered again.
constexpr int offerAgainDays = 7;

}  // namespace

void RefreshCurrency::Describe(Type<RefreshCurrency>& type) {
    type.Field("goldText", &RefreshCurrency::goldText);
    type.Field("muffinText", &RefreshCurrency::muffinText);
    type.Field("buyMonthlyButton", &RefreshCurrency::buyMonthlyButton);
    type.Field("monthlyLeftText", &RefreshCurrency::monthlyLeftText);
}
REGISTER_TYPE(RefreshCurrency);

void RefreshCurrency::OnStart() {
    // Subscribed before the check, because the check raises the event at once and that call fills
    // in the term for the first time.
    MonthlyMuffinsSystem::onCheck.Subscribe(this, [this] { OnCheck(); });
    MonthlyMuffinsSystem::CheckClaim();
}

// The amounts are read again at every physics step, so a change needs no event. The save must be
// loaded.
void RefreshCurrency::OnPhysicsStep() {
    goldText->SetText(LanguageController::Number(DataStorage::currentData->gold));
    muffinText->SetText(LanguageController::Number(DataStorage::currentData->muffin));
}

void RefreshCurrency::OnCheck() {
    const TimeSpan left = MonthlyMuffinsSystem::MonthlyLeft();
    // The button works with 6 days and 23 hours left, but not with exactly 7 days. Without a term,
    // left is 0 or less and it works too. Both the button and the text are optional.
    if (buyMonthlyButton) buyMonthlyButton->SetInteractable(left < TimeSpan::FromDays(offerAgainDays));
    if (monthlyLeftText) {
        monthlyLeftText->SetText(left > TimeSpan() ? LanguageController::Format("{0}D Left", left.Days()) : "");
        monthlyLeftText->Self().SetActive(left > TimeSpan());
    }
}
