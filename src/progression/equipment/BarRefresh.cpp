/*
 * Sets a bar's fill from one of two saved energy counts each time the component is enabled, and
 * does nothing without a bar or a loaded save.
 */
#include "progression/equipment/BarRefresh.h"

#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/ui/Image.h"

namespace {

constexpr float fullEnergy = 3;

}  // namespace

void BarRefresh::Describe(Type<BarRefresh>& type) {
    type.Field("bar", &BarRefresh::bar);
    type.Field("energyType", &BarRefresh::energyType);
}
REGISTER_TYPE(BarRefresh);

void BarRefresh::OnEnable() {
    if (!bar || !DataStorage::currentData) return;
    const SaveDataSecure& save = *DataStorage::currentData;
    const int energy = energyType == EnergyType::blueprint ? save.energyBlueprint : save.energyTalent;
    // Two tickets of three give 2 / 3, a bar about 67 percent full.
    bar->SetFillAmount(static_cast<float>(energy) / fullEnergy);
}
