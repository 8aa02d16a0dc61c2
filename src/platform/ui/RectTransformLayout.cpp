/*
 * Keeps a queue of rectangles whose layout is out of date and works it off in one go.
 * InvalidateLayout drops the cached content sizes, climbs through the parents that arrange this
 * element, and queues each of them. FlushLayout then calls LayOut on the queued elements, which
 * settles an element's own rectangle before its group arranges the children in it.
 */
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace {

std::vector<Ref<RectTransform>> pending;
bool flushing = false;

}  // namespace

Ref<LayoutGroup> RectTransform::Group() const {
    const auto group = GetComponent<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

LayoutContent* RectTransform::Content() const {
    // A layout group goes before any other content on the same object, whatever the order of the
    // components.
    if (const auto group = GetComponent<LayoutGroup>()) return group.Get();
    for (const auto& component : Self().Components()) {
        if (auto* content = dynamic_cast<LayoutContent*>(component.get())) return content;
    }
    return nullptr;
}

Ref<RectTransform> RectTransform::Arranger() const {
    const Ref<RectTransform> parent = ignoreLayout ? nullptr : ParentRect();
    return parent && parent->Group() ? parent : nullptr;
}

float RectTransform::Limited(float length, int axis) const {
    // A maximum of 0 sets no limit, and the minimum wins over the maximum: with 100 and 80, a
    // length of 200 is first cut to 80 and then raised to 100.
    return std::max(minSize[axis], maxSize[axis] > 0 ? std::min(length, maxSize[axis]) : length);
}

float RectTransform::PreferredWidth() {
    if (size.width.IsFixed()) return size.width.value;
    // The cache holds the length before the limits, which are applied at each call; only
    // InvalidateLayout empties it.
    if (!contentWidth) {
        LayoutContent* content = Content();
        contentWidth = content ? content->PreferredWidth() : 0;
    }
    return Limited(*contentWidth, 0);
}

float RectTransform::PreferredHeight(float width) {
    if (size.height.IsFixed()) return size.height.value;
    // A height holds only for the width it was measured at, so the two are kept together and
    // another width measures anew.
    if (!contentHeight || contentHeight->x != width) {
        LayoutContent* content = Content();
        contentHeight = Vec2(width, content ? content->PreferredHeight(width) : 0);
    }
    return Limited(contentHeight->y, 1);
}

void RectTransform::OnChildrenChanged() {
    if (Group()) InvalidateLayout();
}

void RectTransform::InvalidateLayout() {
    contentWidth.reset();
    contentHeight.reset();
    // With both sides fixed, the content cannot change what the arranging parent sees, so the
    // climb ends here.
    if (!size.width.IsFixed() || !size.height.IsFixed()) {
        if (const Ref<RectTransform> arranger = Arranger()) arranger->InvalidateLayout();
    }
    QueueLayout();
}

void RectTransform::QueueLayout() {
    if (queued || !Self().IsActiveInHierarchy()) return;
    queued = true;
    pending.emplace_back(this);
}

void RectTransform::LayOut() {
    const auto fitsContent = [this](int axis) {
        return !slot && !anchor.Stretches(axis) && size[axis].mode == Length::Mode::content;
    };
    if (fitsContent(0)) measured.x = PreferredWidth();
    // The width must be placed first, because the height is measured at the width that results;
    // the second Place then takes in that height.
    Place();
    if (fitsContent(1)) {
        measured.y = PreferredHeight(rect.Size().x);
        Place();
    }
    if (const Ref<LayoutGroup> group = Group()) group->Arrange(rect);
}

void RectTransform::RebuildLayout() {
    const auto elements = Self().GetComponentsInChildren<RectTransform>();
    for (const auto& element : elements) element->InvalidateLayout();
    // QueueLayout turns inactive elements away, so they are laid out here directly, after all
    // caches below have been dropped.
    if (!Self().IsActiveInHierarchy()) {
        for (const auto& element : elements) element->LayOut();
    }
    FlushLayout();
}

// Sizes are measured from content, never from a result, so the order of the queue changes only the amount of work.
void RectTransform::FlushLayout() {
    if (flushing || pending.empty()) return;
    flushing = true;
    // Laying out may queue more elements and so reallocate the vector; an index and a size read at
    // each pass reach those as well.
    for (size_t i = 0; i < pending.size(); ++i) {
        RectTransform* element = pending[i].Get();
        if (!element) continue;
        Log::Guard([element] { element->LayOut(); });
        // Cleared only now, so that an element that invalidates itself while it is laid out does
        // not queue itself again without end.
        element->queued = false;
    }
    pending.clear();
    flushing = false;
}
