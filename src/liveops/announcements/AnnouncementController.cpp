/*
 * Builds the announcement list once, by filling a template entry with each row's texts and copying
 * it. Pictures arrive later through TextureCache, so an entry works without one until then.
 * Whether an entry is open is stored nowhere: it is read from the height of its frame, which
 * Toggle moves between the closed height and the height of the content.
 */
#include "liveops/announcements/AnnouncementController.h"

#include "app/language/LanguageController.h"
#include "app/remote/TextureCache.h"
#include "data/tables/SHVAsset.h"
#include "liveops/announcements/AnnouncementData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/controls/Button.h"

namespace {

constexpr float openSeconds = 0.5f;

RectTransform& FrameOf(SceneObject& object) {
    return *object.GetComponent<RectTransform>();
}

// Compares exactly, so a frame in the middle of its tween counts as open. Toggle therefore
// finishes running tweens before it asks.
bool IsOpen(SceneObject& entry, float closedHeight) {
    return FrameOf(entry).Height() != closedHeight;
}

}  // namespace

void AnnouncementController::Describe(Type<AnnouncementController>& type) {
    type.Field("titleDateText", &AnnouncementController::titleDateText);
    type.Field("content", &AnnouncementController::content);
    type.Field("annButton", &AnnouncementController::annButton);
}
REGISTER_TYPE(AnnouncementController);

void AnnouncementController::OnStart() {
    // The height is taken from the untouched template and handed to each entry as its mark for
    // "closed".
    SceneObject& entry = annButton->Self();
    const float closedHeight = FrameOf(entry).Height();
    const auto rows = SHVAsset::Main().GetSheet<AnnouncementData>();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!(*row)->title.empty() && !(*row)->content.empty()) AddEntry(**row, closedHeight);
    }
    // Hidden only after the loop, so that the copies are made from an active template.
    entry.SetActive(false);
}

void AnnouncementController::AddEntry(const AnnouncementData& row, float closedHeight) {
    titleDateText->SetText(fmt::format("<color=#ffff00ff>{}</color>     {}", LanguageController::Date(row.date),
                                       LanguageController::Translate(row.title)));
    content->SetText(LanguageController::Translate(row.content));
    const Ref<Button> copy = Spawn(annButton, annButton->Self().Parent());
    Tween::CompleteAll(copy->Self().GetComponent<RectTransform>());
    const Ref<SceneObject> entry = &copy->Self();
    copy->onClick.Subscribe(copy, [entry, closedHeight] { Toggle(*entry, closedHeight); });
    // Without a picture the thumbnail stays as the template has it.
    if (row.imageUrl.empty()) return;
    const Ref<Image> thumbnail = entry->At("Details/Thumbnail").GetComponent<Image>();
    TextureCache::GetSprite(row.imageUrl, [entry, thumbnail, closedHeight](std::shared_ptr<Sprite> sprite) {
        if (!thumbnail || !sprite) return;
        thumbnail->SetOwnedSprite(std::move(sprite));
        thumbnail->SetKeepAspect(true);
        thumbnail->Self().SetActive(true);
        // An entry that is already open was measured without the picture. It is closed here, and
        // the next press measures it again with the picture in place.
        if (entry && IsOpen(*entry, closedHeight)) Toggle(*entry, closedHeight);
    });
}

void AnnouncementController::Toggle(SceneObject& entry, float closedHeight) {
    RectTransform& frame = FrameOf(entry);
    Tween::CompleteAll(Ref<Object>(frame));
    // Measured at each press for the present width. With a closed height of 80 and content of 300,
    // one press resizes to 300 and the next back to 80.
    const float openHeight = FrameOf(entry.Child(0)).PreferredHeight(frame.Width());
    Tweens::Resize(frame, Axis::y, IsOpen(entry, closedHeight) ? closedHeight : openHeight, openSeconds);
}
