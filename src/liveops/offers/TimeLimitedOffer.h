#pragma once

#include <string>
#include <vector>

#include "liveops/offers/OfferData.h"
#include "platform/scene/Component.h"

class Button;
class Image;
class Label;

/// The offers window: a button a valid offer, grouped by tabs, each opening the offer's own window with its picture,
/// items and countdown, where a paid offer is bought and a free one claimed.
class TimeLimitedOffer final : public Component {
public:
    static void Describe(Type<TimeLimitedOffer>& type);

    /// An offer that is set up.
    struct OfferContainer {
        std::string category;
        Ref<SceneObject> buttonObject;
        Ref<SceneObject> windowObject;
        std::string offer;
    };

    /// Shows the offers of a tab.
    void OpenCategory(const std::string& category);
    /// Shows the list's door while there are offers, with its alert while a free one waits.
    void RefreshListButton();

private:
    void OnStart() override;
    Routine SetUpWhenTimed();
    void SetUp(const OfferData& offer);
    void AddTab(const OfferData& offer);
    void WriteTexts(const OfferData& offer);
    void ShowPicture(const OfferData& offer, SceneObject& button, SceneObject& window);
    void SetUpPurchase(const OfferData& offer, Button& buyButton);
    Routine Timer(std::string id, Ref<SceneObject> button, Ref<SceneObject> window);
    void Claim(const std::string& id);
    void Finish(const std::string& id);
    OfferContainer* ContainerOf(const std::string& id);
    /// The part of an offer's button copy that stands where `part` does in the button template.
    template <class T>
    Ref<T> InButton(SceneObject& copy, const Component& part) const;
    template <class T>
    Ref<T> InWindow(SceneObject& copy, const Component& part) const;

    Ref<SceneObject> offerButtonPref;
    Ref<SceneObject> offerWindowPref;
    Ref<SceneObject> categoryButtonPref;
    std::vector<std::string> categories;
    std::vector<Ref<Button>> categoryButtons;
    std::vector<OfferContainer> offerButtons;
    Ref<Image> skinPreviewImage;
    Ref<Image> previewImage;
    Ref<Image> skinPreviewImage2;
    Ref<Image> previewImage2;
    Ref<Button> button;
    Ref<Label> titleText;
    Ref<Label> titleText2;
    /// Each sits in a tag that shows only with a discount.
    Ref<Label> discountText;
    Ref<Label> discountText2;
    Ref<Label> descriptionText;
    Ref<Label> timeLeftText;
    Ref<Label> timeLeftText2;
    Ref<SceneObject> itemsList;
    /// The purchase buttons of the button and the window templates.
    Ref<Button> buyButton;
    Ref<Button> buyButton2;
    Ref<SceneObject> listOfferButton;
};
