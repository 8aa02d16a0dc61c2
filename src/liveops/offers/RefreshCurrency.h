#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;

/// The bar of the player's gold and muffins, which also offers the monthly muffins again near the end of a term.
class RefreshCurrency final : public Component {
public:
    static void Describe(Type<RefreshCurrency>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCheck();

    Ref<Label> goldText;
    Ref<Label> muffinText;
    Ref<Button> buyMonthlyButton;
    Ref<Label> monthlyLeftText;
};
