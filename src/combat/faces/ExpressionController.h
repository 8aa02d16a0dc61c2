#pragma once

#include <string>
#include <string_view>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

class Sprite;
class SpriteRenderer;

/// A face that a character model can show.
struct ExpressionBattle {
    static void Describe(Type<ExpressionBattle>& type);

    Ref<Sprite> sprite;
    /// Lower numbers are stronger.
    int priority = 0;
    /// Stays until it is replaced or reset.
    bool permanent = false;
};

/// Swaps a character model's face by named expressions, which return to the normal face after a while. A weaker
/// expression does not replace a stronger one that is showing.
class ExpressionController final : public Component {
public:
    static void Describe(Type<ExpressionController>& type);

    /// An unknown name changes nothing.
    void ChangeExpression(std::string_view expressionKey);
    /// Back to the normal face; with a name, only when that expression is showing.
    void Reset(std::string_view expressionName);

    OrderedMap<std::string, ExpressionBattle> expressions;
    Ref<SpriteRenderer> expressionRenderer;
    /// That of the face now shown.
    int priority = 9999;
    float lastSet = -100;
    Ref<Sprite> normalExpression;
    /// Seconds an expression lasts.
    float duration = 1;

private:
    void OnStart() override;
    Routine BackToNormal();

    RoutineHandle backToNormal;
};
