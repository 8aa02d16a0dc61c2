#pragma once

#include <vector>

#include "platform/scene/Component.h"

class AudioSource;
class Button;
class CharacterInfo;
class Image;
class Label;

/// On a hero's birthday by the server's clock, offers a gift for her once for the life of the record: 200 muffins for
/// a birthday talk and 20 bond. Her window opens by itself on the first day that the gift is offered.
class BirthdayGift final : public Component {
public:
    static constexpr int price = 200;
    static constexpr float bondGift = 20;

    static void Describe(Type<BirthdayGift>& type);

    void Refresh();
    void RefreshText();
    /// Writes a hero's birthday to the log.
    static void TestDate(const CharacterInfo& character);
    /// The first hero, in the hub's order, whose birthday is on the server's date and whose gift is not bought; none
    /// before the clock has synced.
    static Ref<CharacterInfo> FindBirthdayCharacter();

private:
    void OnStart() override;
    Routine RefreshEverySecond();
    void Buy();

    Ref<SceneObject> window;
    /// Texts in which "[name]" and "[date]" are filled.
    std::vector<Ref<Label>> texts;
    Ref<Button> giftButton;
    Ref<Button> buyButton;
    /// Stands at the hero's spot: a child of its grandparent named after her.
    Ref<SceneObject> giftVisual;
    Ref<Image> favIcon;
    Ref<Image> portrait;
    Ref<Image> birthdayCG;
    Ref<CharacterInfo> birthdayCharacter;
    /// The heroes' texts as the designer wrote them, before the first fill.
    std::vector<std::string> textTemplates;
};
