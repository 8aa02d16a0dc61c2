/*
 * Changes the run record from a panel of buttons and a text field, then redraws the status window
 * so that the change shows. Each button method checks for a tester again, because hiding the panel
 * in OnEnable does not stop a registered action from being called. ResetSave is the exception to
 * the redraw: it reloads the scene instead.
 */
#include "roguelike/run/RoguelikeDebug.h"

#include <cstdlib>

#include "app/debug/DebugActivation.h"
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/utility/GlobalRandom.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Random.h"
#include "platform/ui/controls/InputField.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterNames.h"
#include "progression/characters/SkinChanger.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"

void RoguelikeDebug::Describe(Type<RoguelikeDebug>& type) {
    type.Field("roguelikeStatusWindow", &RoguelikeDebug::roguelikeStatusWindow);
    type.Field("inputField", &RoguelikeDebug::inputField);
    type.Action("AddLevelChar", &RoguelikeDebug::AddLevelChar);
    type.Action("AddLevelWeapon", &RoguelikeDebug::AddLevelWeapon);
    type.Action("RandomCharacter", &RoguelikeDebug::RandomCharacter);
    type.Action("AddHealth", &RoguelikeDebug::AddHealth);
    type.Action("ResetSave", &RoguelikeDebug::ResetSave);
}
REGISTER_TYPE(RoguelikeDebug);

void RoguelikeDebug::OnEnable() {
    if (!DebugActivation::CheckTester()) Self().SetActive(false);
}

// Text that does not start with a number counts as 0, and a negative number lowers the value it is
// added to.
int RoguelikeDebug::TypedInt() const {
    return inputField ? std::atoi(inputField->Text().c_str()) : 0;
}

float RoguelikeDebug::TypedFloat() const {
    return inputField ? static_cast<float>(std::atof(inputField->Text().c_str())) : 0;
}

void RoguelikeDebug::Refresh() const {
    if (roguelikeStatusWindow) roguelikeStatusWindow->Refresh();
}

void RoguelikeDebug::AddLevelChar() {
    if (!DebugActivation::CheckTester()) return;
    RoguelikeSaveData::Instance().characterProgress.level += TypedInt();
    Refresh();
}

void RoguelikeDebug::AddLevelWeapon() {
    if (!DebugActivation::CheckTester()) return;
    RoguelikeSaveData::Instance().weaponsLevel += TypedInt();
    Refresh();
}

void RoguelikeDebug::RandomCharacter() {
    if (!DebugActivation::CheckTester()) return;
    Random& random = GlobalRandom::Generator();
    constexpr auto names = EnumValues<CharacterNames>();
    const std::string name(EnumName(names[random.Range(0, static_cast<int>(names.size()))]));
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    run.selectedCharacter = name;
    const Ref<CharacterInfo> character = DataStorage::instance->allCharacters.ValueOr(name);
    // A hero without outfits leaves currentSkin as it was, and SkinModel then shows her pref
    // whatever the id says.
    if (character && character->pref) {
        if (const Ref<SkinChanger> skins = character->pref->GetComponent<SkinChanger>();
            skins && !skins->_skins.empty())
            run.characterProgress.currentSkin = random.Pick(skins->_skins).id;
    }
    Refresh();
}

void RoguelikeDebug::AddHealth() {
    if (!DebugActivation::CheckTester()) return;
    // currentHealth is a share, so the typed points are divided by the maximum: 50 points of 200
    // add 0.25.
    RoguelikeSaveData::Instance().currentHealth += TypedFloat() / RoguelikeStatusWindow::GetMaxHealth();
    Refresh();
}

void RoguelikeDebug::ResetSave() {
    if (!DebugActivation::CheckTester()) return;
    // The next RoguelikeSaveData::Instance() call makes a new record and removes the run coins
    // too.
    DataStorage::currentData->roguelikeSaveData.reset();
    UIFunctions::ReloadScene();
}
