/*
 * Looks once a second for a hero with a birthday and an unbought gift, and shows or hides the
 * offer to match. Refresh does visible work only when the hero found differs from
 * birthdayCharacter, or when there is none. Buy writes the purchase to the record, which makes the
 * next search pass over that hero and so withdraws the offer.
 */
#include "liveops/events/BirthdayGift.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/popup/PopUp.h"
#include "app/remote/TextureCache.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "liveops/shop/CurrencyShop.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

// The key of a hero's gift in both offersBought and offersShownDate: her name followed by "
// birthday". Records hold these strings, so another format would no longer match gifts bought
// before.
std::string GiftId(const CharacterInfo& character) {
    return character.Name() + " birthday";
}

bool Bought(const CharacterInfo& character) {
    const auto& bought = DataStorage::currentData->offersBought;
    return std::ranges::find(bought, GiftId(character)) != bought.end();
}

}  // namespace

void BirthdayGift::Describe(Type<BirthdayGift>& type) {
    type.Field("window", &BirthdayGift::window);
    type.Field("texts", &BirthdayGift::texts);
    type.Field("giftButton", &BirthdayGift::giftButton);
    type.Field("buyButton", &BirthdayGift::buyButton);
    type.Field("giftVisual", &BirthdayGift::giftVisual);
    type.Field("favIcon", &BirthdayGift::favIcon);
    type.Field("portrait", &BirthdayGift::portrait);
    type.Field("birthdayCG", &BirthdayGift::birthdayCG);
    type.Action("Refresh", &BirthdayGift::Refresh);
}
REGISTER_TYPE(BirthdayGift);

void BirthdayGift::OnStart() {
    // Taken before the refresh routine starts, because RefreshText writes over the labels and
    // reads one template for each of them.
    for (const Ref<Label>& text : texts) textTemplates.push_back(text->Text());
    buyButton->onClick.Subscribe(this, &BirthdayGift::Buy);
    StartRoutine(RefreshEverySecond());
    const Ref<Image> cg = birthdayCG;
    TextureCache::GetSprite(LanguageController::GetText("url birthday cg"), [cg](std::shared_ptr<Sprite> sprite) {
        if (cg && sprite) cg->SetOwnedSprite(std::move(sprite));
    });
}

// Polling lets the offer follow the first clock sync, the change of day and a purchase, each
// within about a second.
Routine BirthdayGift::RefreshEverySecond() {
    while (true) {
        Refresh();
        co_await Wait::Seconds(1);
    }
}

Ref<CharacterInfo> BirthdayGift::FindBirthdayCharacter() {
    // Before the first sync the clock knows no date, and a birthday must not be guessed.
    if (OnlineTime::SyncedTime() == DateTime::Min()) return nullptr;
    const DateTime today = OnlineTime::Time();
    for (const auto& [name, character] : DataStorage::instance->allCharacters) {
        const DateTime birthday = character->BirthdayDate();
        // Min marks a hero without a birthday; its month and day must not be compared with
        // today's.
        if (birthday == DateTime::Min()) continue;
        // By month and day, so that leap years shift nobody's birthday.
        if (birthday.Month() == today.Month() && birthday.Day() == today.Day() && !Bought(*character)) return character;
    }
    return nullptr;
}

void BirthdayGift::Refresh() {
    const Ref<CharacterInfo> found = FindBirthdayCharacter();
    if (!found) {
        giftButton->Self().SetActive(false);
        giftVisual->SetActive(false);
        window->SetActive(false);
        // Cleared so that Buy and RefreshText do nothing without an offer, and so that the same
        // hero counts as new when she is found again.
        birthdayCharacter = nullptr;
        return;
    }
    // Without this return the portrait would be asked for and the texts rebuilt every second.
    if (found == birthdayCharacter) return;
    birthdayCharacter = found;
    giftButton->Self().SetActive(true);
    giftVisual->SetActive(true);
    favIcon->SetSprite(found->favIcon);
    // The portrait may come after this object is gone, so the callback holds the image itself and
    // tests it first.
    const Ref<Image> picture = portrait;
    found->GetPortrait(this, [picture](Ref<Sprite> sprite) {
        if (picture) picture->SetSprite(sprite);
    });
    // The spots share one grandparent, so the search works from whichever spot the visual stands
    // at now. Without a spot of her name it stays where it is.
    if (const Ref<SceneObject> spot = giftVisual->Parent()->Parent()->Find(found->Name()))
        giftVisual->SetParent(spot, Keep::localPose);
    auto& shown = DataStorage::currentData->offersShownDate;
    // Keyed by hero and not by year: once the entry is in the record, her window no longer opens
    // by itself, though the button still appears.
    if (!shown.Contains(GiftId(*found))) {
        shown.Add(GiftId(*found), OnlineTime::Time());
        Transition::Show(*window);
    }
    RefreshText();
}

void BirthdayGift::RefreshText() {
    if (!birthdayCharacter) return;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Translated before the placeholders are filled, so that the lookup sees the designer's
        // text. Starting from the template also lets a second hero replace the first, since a
        // filled label no longer contains "[name]".
        std::string text = LanguageController::Translate(textTemplates[i]);
        text = Text::Replace(text, "[name]", birthdayCharacter->Name());
        text = Text::Replace(text, "[date]", LanguageController::Date(birthdayCharacter->BirthdayDate()));
        texts[i]->SetText(text);
    }
}

void BirthdayGift::TestDate(const CharacterInfo& character) {
    MyLog::Log(character.BirthdayDate().ToShortDate());
}

void BirthdayGift::Buy() {
    // Kept from the moment of the press, as Refresh may change birthdayCharacter while the
    // question is open.
    const Ref<CharacterInfo> character = birthdayCharacter;
    if (!character) return;
    const std::string question =
        Text::Replace(LanguageController::GetText("con muffin"), "[quantity]", std::to_string(price));
    PopUp::Confirmation(question, [this, character] {
        // Checked again on confirmation, so that a second open question cannot charge for the same
        // gift.
        if (!character || Bought(*character)) return;
        SaveDataSecure& save = *DataStorage::currentData;
        // Exactly 200 muffins are enough: 250 leave 50, while 199 lead to the shop message and
        // change nothing.
        if (save.muffin < price)
            return PopUp::Message(LanguageController::GetText("n/e muffin"), &CurrencyShop::OpenWindow);
        save.muffin -= price;
        DialogueSystem::PlayConversation(character->Name() + "'s Birthday");
        save.charactersProgress[character->Name()].bond += bondGift;
        save.offersBought.push_back(GiftId(*character));
        if (const Ref<AudioSource> sound = GetComponent<AudioSource>()) sound->Play();
    });
}
