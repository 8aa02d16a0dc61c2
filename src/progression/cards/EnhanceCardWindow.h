#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class ExpCard;
class Image;
class Label;
struct CardInstance;

/// Feeds other cards to one card for experience, and evolves it once it has reached its cap.
class EnhanceCardWindow final : public Component {
public:
    static void Describe(Type<EnhanceCardWindow>& type);

    void OpenEnhance(std::shared_ptr<CardInstance> cardInstance);
    /// Chooses a card as material, or puts it back.
    void SelectCard(const std::shared_ptr<CardInstance>& id);
    /// What the chosen material gives.
    float TotalExp() const;
    void Enhance();
    /// The next evolve stage, at level 1; refused at the last stage.
    void Evolve();
    void RegenerateList();

    std::shared_ptr<CardInstance> EnhancedCard() const { return enhancedCard; }
    const std::vector<std::shared_ptr<CardInstance>>& Chosen() const { return selectedCards; }

    /// After every enhance and evolve.
    Event<> onEnhance;

private:
    void OnCreate() override;

    Ref<SceneObject> materialList;
    /// What shows the material and hides at the cap: the parent of `materialList`, unless a list of the theme stands
    /// between them.
    Ref<SceneObject> materialPanel;
    Ref<Label> statusText;
    Ref<Label> visualStatusText;
    Ref<Image> fullSprite;
    Ref<SceneObject> evolveWindow;
    /// What offers the next star, and what says that there is none: the evolve panel shows one of them.
    Ref<SceneObject> evolveHint;
    Ref<SceneObject> fullyEvolvedNote;
    Ref<Button> enhanceButton;
    Ref<Button> evolveButton;
    Ref<ExpCard> expCard;
    std::shared_ptr<CardInstance> enhancedCard;
    std::vector<std::shared_ptr<CardInstance>> selectedCards;
    std::vector<std::pair<std::shared_ptr<CardInstance>, Ref<SceneObject>>> cardButtons;
};
