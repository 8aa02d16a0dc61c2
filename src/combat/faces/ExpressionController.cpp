/*
 * Swaps the sprite on the face's renderer and starts a routine that brings the normal one back.
 * OnStart finds the renderer and remembers its sprite as the normal face. Whether an expression is
 * showing is read from the renderer's sprite, not from `priority`, which keeps its last value
 * after a reset.
 */
#include "combat/faces/ExpressionController.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

REGISTER_TYPE(ExpressionController);

namespace {

constexpr const char* facePath = "Armature/Spine1/Spine2/Head/Expression";

}  // namespace

void ExpressionBattle::Describe(Type<ExpressionBattle>& type) {
    type.Field("sprite", &ExpressionBattle::sprite);
    type.Field("priority", &ExpressionBattle::priority);
    type.Field("permanent", &ExpressionBattle::permanent);
}

void ExpressionController::Describe(Type<ExpressionController>& type) {
    type.Field("expressions", &ExpressionController::expressions);
    type.Field("duration", &ExpressionController::duration);
    type.Action("ChangeExpression", &ExpressionController::ChangeExpression);
}

void ExpressionController::OnStart() {
    if (const Ref<SceneObject> face = Self().Find(facePath)) {
        expressionRenderer = face->GetComponent<SpriteRenderer>();
        if (expressionRenderer) normalExpression = expressionRenderer->GetSprite();
    }
}

void ExpressionController::ChangeExpression(std::string_view expressionKey) {
    if (!expressionRenderer) return Log::Error("expression renderer not initialized yet");
    const ExpressionBattle* expression = expressions.Find(std::string(expressionKey));
    if (!expression) return;
    // While an expression of priority 2 shows, a request of 5 is refused, but 2 or 1 replaces it.
    // Once the normal face is back the stored number no longer counts, and any request passes.
    if (expression->priority > priority && expressionRenderer->GetSprite() != normalExpression) return;
    expressionRenderer->SetSprite(expression->sprite);
    priority = expression->priority;
    lastSet = Time::Now();
    // The pending return belongs to the replaced expression; left running, it would cut the new
    // one short, even a permanent one.
    backToNormal.Stop();
    if (!expression->permanent) backToNormal = StartRoutine(BackToNormal());
}

void ExpressionController::Reset(std::string_view expressionName) {
    if (!expressionRenderer) return;
    if (!expressionName.empty()) {
        const ExpressionBattle* expression = expressions.Find(std::string(expressionName));
        // A late reset by name must not clear an expression that has since taken over.
        if (!expression || expressionRenderer->GetSprite() != expression->sprite) return;
    }
    expressionRenderer->SetSprite(normalExpression);
}

Routine ExpressionController::BackToNormal() {
    co_await Wait::Seconds(duration);
    Reset("");
}
