/*
 * Blanks the image on its object, or the sprite renderer when there is no image, and fills it from
 * a callback once the sprite has loaded. Each `Refresh()` adds one asset to the loading screen's
 * count and its callback reports one done, so the two calls must stay paired.
 */
#include "app/widgets/FillImageWithRef.h"

#include "app/navigation/LoadingScreen.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

void FillImageWithRef::Describe(Type<FillImageWithRef>& type) {
    type.Field("image", &FillImageWithRef::image);
    type.Field("spriteRenderer", &FillImageWithRef::spriteRenderer);
    type.Field("referenceSprite", &FillImageWithRef::referenceSprite);
    type.Field("onLoaded", &FillImageWithRef::onLoaded);
    type.Field("startOnCreate", &FillImageWithRef::startOnCreate);
    type.Action("Refresh", &FillImageWithRef::Refresh);
}
REGISTER_TYPE(FillImageWithRef);

void FillImageWithRef::OnCreate() {
    if (startOnCreate) Refresh();
}

void FillImageWithRef::Refresh() {
    // Replaces whatever the template put into `image`; the renderer is looked up only when this
    // finds none.
    image = GetComponent<Image>();
    if (!image) spriteRenderer = GetComponent<SpriteRenderer>();
    const Ref<Sprite> blank = GlobalReferences::Instance().transparantSprite;
    if (image) image->SetSprite(blank);
    if (spriteRenderer) spriteRenderer->SetSprite(blank);

    // Counted before the load is asked for, in case the callback runs at once.
    LoadingScreen::AddLoadingAsset();
    ExtendedBehaviour::LoadOrGetAsset(referenceSprite).Then([self = Ref(this)](const AssetHandle& load) {
        // The loading screen counts on hearing back, whether or not there is still an image to fill.
        LoadingScreen::DoneLoading();
        if (!self) return;
        // A failed load sets a null sprite in place of the blank one, and `onLoaded` is raised all
        // the same, so the event is no proof of success.
        const Ref<Sprite> sprite = load.Succeeded() ? load.Result<Sprite>() : nullptr;
        if (self->image) self->image->SetSprite(sprite);
        if (self->spriteRenderer) self->spriteRenderer->SetSprite(sprite);
        self->onLoaded.Raise();
    });
}
