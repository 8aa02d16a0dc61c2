/*
 * Copies a sprite or text from another element to the component of the same kind on this object,
 * at each enable and, when `continous`, at each update.
 */
#include "app/widgets/DuplicateUI.h"

#include "platform/text/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void DuplicateUI::Describe(Type<DuplicateUI>& type) {
    type.Field("image", &DuplicateUI::image);
    type.Field("text", &DuplicateUI::text);
    type.Field("worldText", &DuplicateUI::worldText);
    type.Field("continous", &DuplicateUI::continous);
}
REGISTER_TYPE(DuplicateUI);

void DuplicateUI::OnUpdate() {
    if (continous) Copy();
}

void DuplicateUI::Copy() {
    // The three sources are independent; one that is unset, or has no counterpart here, is
    // skipped.
    if (image) {
        if (const Ref<Image> own = GetComponent<Image>()) own->SetSprite(image->GetSprite());
    }
    if (text) {
        // The comparison spares the label a new text every frame when nothing has changed.
        if (const Ref<Label> own = GetComponent<Label>(); own && own->Text() != text->Text())
            own->SetText(text->Text());
    }
    if (worldText) {
        if (const Ref<WorldText> own = GetComponent<WorldText>(); own && own->Text() != worldText->Text())
            own->SetText(worldText->Text());
    }
}
