/*
 * Scrolls each layer against the camera's movement in the physics step and moves it back by a
 * width when it has gone too far. `SetUp` first puts a copy on either side of each layer, waiting
 * for sprites that are still placeholders. Nothing scrolls until all layers are ready.
 */
#include "app/widgets/world/Parallax.h"

#include "data/hub/GlobalReferences.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

void Background::Describe(Type<Background>& type) {
    type.Field("spriteRenderer", &Background::spriteRenderer);
    type.Field("weight", &Background::weight);
    type.Field("speed", &Background::speed);
}

SceneObject& Background::Transform() const {
    return spriteRenderer->Self();
}

float Background::Width() const {
    return spriteRenderer->Bounds().Size().x;
}

void Parallax::Describe(Type<Parallax>& type) {
    type.Field("bgs", &Parallax::bgs);
    type.Field("refCamera", &Parallax::refCamera);
}
REGISTER_TYPE(Parallax);

void Parallax::OnStart() {
    if (!refCamera) {
        if (const Ref<Camera> camera = Camera::Main()) refCamera = camera->Self();
    }
    if (refCamera) StartRoutine(SetUp());
}

Routine Parallax::SetUp() {
    lastPos = refCamera->Position();
    const Ref<Sprite> placeholder = GlobalReferences::Instance().transparantSprite;
    for (Background& layer : bgs) {
        SceneObject& own = layer.Transform();
        layer.startPos = own.Parent()->Position() - own.Position();
        std::array<Ref<SpriteRenderer>, 2> copies;
        for (Ref<SpriteRenderer>& copy : copies) {
            copy = SceneObject::Create(own.Name() + " Tile", own)->AddComponent<SpriteRenderer>();
            // Hidden until the layer has its real sprite to copy.
            copy->Self().SetActive(false);
        }
        while (layer.spriteRenderer->GetSprite() == placeholder) co_await Wait::Frame();
        // The width is in world units, but the copies are placed in the layer's local space. At a
        // scale of 2, a layer 20 wide puts them at 10, which is 20 in the world. The lower bound
        // avoids a division by zero.
        const float width = layer.Width() / std::max(own.WorldScale().x, 1e-6f);
        for (int side = 0; side < 2; ++side) {
            SpriteRenderer& copy = *copies[side];
            copy.SetSprite(layer.spriteRenderer->GetSprite());
            copy.SetSortingLayer(layer.spriteRenderer->GetSortingLayer());
            copy.SetOrder(layer.spriteRenderer->Order());
            copy.SetSize(layer.spriteRenderer->Size());
            copy.SetTiled(layer.spriteRenderer->Tiled());
            copy.Self().SetLocalPosition(Vec3(side == 0 ? width : -width, 0, 0));
            copy.Self().SetActive(true);
        }
    }
    init = true;
}

void Parallax::OnPhysicsStep() {
    if (!init || !refCamera) return;
    const Vec3 moved = refCamera->Position() - lastPos;
    for (Background& layer : bgs) {
        SceneObject& own = layer.Transform();
        Vec3 position = own.Position();
        // With a weight of 0.5, a camera movement of 2 shifts the layer by -1. The weight applies
        // to the speed as well, so a layer of weight 0 does not drift by itself.
        position.x += layer.weight * (-moved.x + layer.speed * Time::physicsStep);
        position.y -= moved.y;
        own.SetPosition(position);
        // How far the layer has moved from its starting place relative to its parent, positive to
        // the right. At a width of 20, a drift of 21 moves it back to 1, where a copy looked the
        // same.
        const float drift = layer.startPos.x - (own.Parent()->Position().x - own.Position().x);
        const float width = layer.Width();
        if (std::abs(drift) > width) own.SetPosition(own.Position() + Vec3(drift >= 0 ? -width : width, 0, 0));
    }
    lastPos = refCamera->Position();
}
