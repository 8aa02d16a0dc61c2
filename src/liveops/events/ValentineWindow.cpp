/*
 * Builds one button for each hero from a template and sells chocolate through it. OnStart writes
 * the name on the template, copies it, and sets the portrait and the mark on the copy. A press
 * goes to CharacterClick, which asks first and pays only in the callback of the question.
 */
#include "liveops/events/ValentineWindow.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/inventory/Inventory.h"
#include "story/dialogue/DialogueSystem.h"

void ValentineWindow::Describe(Type<ValentineWindow>& type) {
    type.Field("characterContainerPref", &ValentineWindow::characterContainerPref);
    type.Field("portraitImage", &ValentineWindow::portraitImage);
    type.Field("characterNameText", &ValentineWindow::characterNameText);
    type.Field("buySFX", &ValentineWindow::buySFX);
}
REGISTER_TYPE(ValentineWindow);

void ValentineWindow::OnStart() {
    const auto& watched = DataStorage::currentData->conversationsWatched;
    for (const Ref<CharacterInfo>& character : GlobalReferences::Instance().allCharacters) {
        // Set before the copy is made, so that the copy carries this hero's name.
        characterNameText->SetText(LanguageController::Translate(character->Name()));
        const Ref<SceneObject> copy = Spawn(characterContainerPref, characterContainerPref->Parent());
        // Finds the copy's own image that corresponds to portraitImage in the template; the
        // portrait may arrive after later copies are made.
        const Ref<Image> portrait =
            ExtendedBehaviour::GetComponentOfTemplate<Image>(*copy, portraitImage->Self(), *characterContainerPref);
        character->GetPortrait(this, [portrait](Ref<Sprite> sprite) {
            if (portrait) portrait->SetSprite(sprite);
        });
        // The same name that CharacterClick plays. Both strings must stay equal, or the mark would
        // not find the talk.
        const bool bought = std::ranges::find(watched, character->Name() + " Valentine") != watched.end();
        copy->At("Bought").SetActive(bought);
        copy->GetComponent<Button>()->onClick.Subscribe(copy, [this, character] { CharacterClick(character); });
    }
    // Hidden last, so that the copies are made while the template is still active.
    characterContainerPref->SetActive(false);
}

void ValentineWindow::CharacterClick(const Ref<CharacterInfo>& character) {
    PopUp::Confirmation(LanguageController::Format("Buy chocolate for {0}? {1}<sprite=0>\nIncrease bond by {2}",
                                                   character->Name(), price, bondGift),
                        [this, character] {
                            // Tested on confirmation and not at the press, because the muffins may
                            // have changed meanwhile. Exactly 200 are enough.
                            if (Inventory::GetItemQty("muffin") < price) return PopUp::Message("Not Enough Muffins");
                            // A negative quantity takes the muffins away: 250 become 50.
                            Inventory::AddItem("muffin", -price, ItemSource::Other);
                            AudioSource::PlayAt(buySFX, Vec3(0));
                            DataStorage::currentData->charactersProgress[character->Name()].bond += bondGift;
                            DialogueSystem::PlayConversation(character->Name() + " Valentine");
                        });
}
