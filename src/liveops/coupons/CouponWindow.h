#pragma once

#include "platform/scene/Component.h"

class InputField;

/// Takes a code that the player read somewhere, and pays the items of its row of "Coupon Data" once to each record.
class CouponWindow final : public Component {
public:
    static void Describe(Type<CouponWindow>& type);

    /// Redeems the typed code, or says why it cannot be.
    void Submit();
    /// The language text that answers a code which pays nothing; empty when it pays.
    static std::string Redeem(const std::string& code);

private:
    Ref<InputField> inputField;
};
