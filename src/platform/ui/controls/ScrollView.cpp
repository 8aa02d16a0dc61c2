/*
 * Scrolls a content rectangle within its parent by moving its anchored position. Range gives the
 * positions at which the content covers the view, and dragging, jumping and gliding all measure
 * against it. While a finger holds the content, OnLateUpdate measures its speed; afterwards Glide
 * spends that speed or springs back from beyond an end. The thumb and the empty note are refreshed
 * last in each frame.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/ui/RectTransform.h"

REGISTER_TYPE(ScrollView);

namespace {

constexpr float wheelStep = 80;
/// Rates a second: how a glide slows, and how soon the measured speed follows the finger.
constexpr float friction = 2.6f;
constexpr float responsiveness = 30;
constexpr float springSeconds = 0.1f;
/// The furthest that the content can be pulled beyond an end.
constexpr float stretch = 140;
constexpr float restSpeed = 12;
constexpr float restDistance = 0.5f;
constexpr float shortestThumb = 0.12f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Requires<RectTransform>();
    type.Field("content", &ScrollView::content);
    type.Field("scroll", &ScrollView::scroll);
    type.Field("thumb", &ScrollView::thumb);
    type.Field("emptyNote", &ScrollView::emptyNote);
    type.Action("ScrollToStart", &ScrollView::ScrollToStart);
    type.Action("ScrollToEnd", &ScrollView::ScrollToEnd);
}

RectTransform& ScrollView::Viewport() const {
    return *content->ParentRect();
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    const Rect area = content->LocalRect();
    const Vec2 position = content->AnchoredPosition();
    // What separates local from anchored position, so that the range can be given in anchored
    // positions.
    const Vec2 origin = Vec2(content->Self().LocalPosition()) - position;
    const Vec2 scale = content->Self().LocalScale();
    // The minimum lines up the right and top edges, the maximum the left and bottom ones. A view
    // from 0 to 100 over content from 0 to 300 gives -200 to 0; content only 60 long would give 40
    // to 0, which is reversed and becomes 0.
    Rect range{view.max - origin - area.max * scale, view.min - origin - area.min * scale};
    for (const int axis : {0, 1}) {
        if (range.min[axis] >= range.max[axis]) range.min[axis] = range.max[axis] = 0;
        // An axis that does not scroll is pinned to where it stands, so clamping to the range
        // never moves it.
        if (!Scrolls(axis)) range.min[axis] = range.max[axis] = position[axis];
    }
    return range;
}

bool ScrollView::IsMoving() const {
    return finger || velocity != Vec2(0);
}

Vec2 ScrollView::Progress() const {
    const Rect range = Range();
    const Vec2 position = content->AnchoredPosition();
    // Counted from the left and from the top: x falls as the content scrolls on, while y rises.
    // SetProgress mirrors x for the same reason.
    const Vec2 travelled(range.max.x - position.x, position.y - range.min.y);
    // The least divisor keeps an empty range from dividing by zero.
    return glm::clamp(travelled / glm::max(range.Size(), Vec2(restDistance)), Vec2(0), Vec2(1));
}

void ScrollView::SetProgress(Vec2 value) {
    const Rect range = Range();
    JumpTo(glm::mix(range.min, range.max, Vec2(1 - value.x, value.y)));
}

void ScrollView::ScrollTo(Ref<SceneObject> item) {
    const Vec2 middle = item->GetComponent<RectTransform>()->RectIn(Viewport().Self()).Center();
    // Shifts by what separates the item's middle from the view's; near an end the clamp in JumpTo
    // keeps the item off centre.
    JumpTo(content->AnchoredPosition() + Viewport().LocalRect().Center() - middle);
}

void ScrollView::JumpTo(Vec2 position) {
    const Rect range = Range();
    velocity = Vec2(0);
    content->SetAnchoredPosition(glm::clamp(position, range.min, range.max));
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // Goes by the stronger direction, so a list that scrolls only sideways refuses a mostly
    // vertical drag. A second finger is refused too.
    return !finger && Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    finger = event.finger;
    lastPosition = content->AnchoredPosition();
    // Measured from where the finger was before this event's movement, so that first stretch of
    // the drag is not lost.
    grip = lastPosition - Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Rect range = Range();
    const Vec2 wanted = Viewport().ScreenToLocal(event.position) + grip;
    const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
    const Vec2 beyond = (wanted - allowed) * Vec2(Scrolls(0), Scrolls(1));
    // The pull beyond an end gets ever harder: 140 units of finger give 140 * 140 / 420, about 47,
    // and no distance reaches the full 140.
    content->SetAnchoredPosition(allowed + beyond * stretch / (glm::abs(beyond) + 2 * stretch));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    finger.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    // Without vertical scrolling, an ordinary wheel's vertical notches move the content sideways.
    const Vec2 move = Scrolls(1) ? -notches : Vec2(notches.y - notches.x, 0);
    JumpTo(content->AnchoredPosition() + move * wheelStep);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!finger) {
        Glide(seconds);
    } else if (seconds > 0) {
        const Vec2 moved = content->AnchoredPosition() - std::exchange(lastPosition, content->AnchoredPosition());
        // The blend depends on the time passed, not on the frame count: at 1/60 s the old speed
        // keeps exp(-0.5), about 61%. A finger that rests before it lifts thus lets the speed die
        // away.
        velocity = glm::mix(moved / seconds, velocity, std::exp(-responsiveness * seconds));
    }
    ShowState();
}

void ScrollView::Glide(float seconds) {
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        const float allowed = std::clamp(position[axis], range.min[axis], range.max[axis]);
        // Beyond an end the spring takes over whatever the speed; this also brings content back
        // when the range has shrunk.
        if (std::abs(position[axis] - allowed) > restDistance) {
            position[axis] = SmoothDamp(position[axis], allowed, velocity[axis], springSeconds, seconds);
        } else if (std::abs(velocity[axis]) > restSpeed) {
            velocity[axis] *= std::exp(-friction * seconds);
            position[axis] += velocity[axis] * seconds;
        } else {
            // Setting exactly zero is what lets IsMoving report rest, since friction alone would
            // never get there.
            velocity[axis] = 0;
            position[axis] = allowed;
        }
    }
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::ShowState() const {
    if (emptyNote) {
        const SceneObject& list = content->Self();
        int firstShown = 0;
        while (firstShown < list.ChildCount() && !list.Child(firstShown).IsActive()) ++firstShown;
        // Inactive children do not count, so a list whose items are all switched off shows the
        // note.
        emptyNote->SetActive(firstShown == list.ChildCount());
    }
    if (!thumb) return;
    const int axis = Scrolls(1) ? 1 : 0;
    const float hidden = Range().Size()[axis];
    thumb->Self().SetActive(hidden > restDistance);
    if (hidden <= restDistance) return;
    const float visible = Viewport().Size()[axis];
    // A view of 300 with 600 hidden gives a third; very long content stops at the shortest thumb,
    // so it stays visible.
    const float share = std::max(shortestThumb, visible / (visible + hidden));
    Anchors anchors = thumb->GetAnchors();
    // Anchors run upwards while vertical progress runs down, hence the reversal: a third-long
    // thumb at progress 0 spans 0.67 to 1.
    anchors.min[axis] = (1 - share) * (axis == 1 ? 1 - Progress().y : Progress().x);
    anchors.max[axis] = anchors.min[axis] + share;
    thumb->SetAnchors(anchors);
}
