/*
 * Sets an icon on a button's first child, after checking that there is one.
 */
#include "app/widgets/ChildIcon.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

void ShowChildIcon(SceneObject& button, const Ref<Sprite>& sprite) {
    if (button.ChildCount() == 0) return;
    if (const Ref<Image> image = button.Child(0).GetComponent<Image>()) image->SetSprite(sprite);
}
