/*
 * Walks a scene tree, notes its renderers with their placements relative to the viewpoint's
 * origin, and draws them back to front within each layer and order. Visit hands a copy of the
 * lineage down the tree, and Enlist adds an item together with its sorting key. A group is an item
 * too, whose index marks the keys of its members. Draw sorts the keys, after which DrawGroup finds
 * a group's members as one run and recurses where another group stands among them.
 */
#include "platform/render/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Batcher.h"
#include "platform/render/Overlay.h"
#include "platform/render/SortingGroup.h"

namespace {

/// Depths are compared in steps this fine, so that the rounding errors of a turn do not reorder what stands level.
constexpr float depthStepsPerUnit = 4000;

Mat4 LocalMatrix(const SceneObject& object) {
    return glm::scale(glm::translate(Mat4(1), object.LocalPosition()) * glm::mat4_cast(object.LocalRotation()),
                      object.LocalScale());
}

Mat4 FacingCamera(const Mat4& placement, const Viewpoint& viewpoint) {
    return {Vec4(viewpoint.right * glm::length(placement[0]), 0), Vec4(viewpoint.up * glm::length(placement[1]), 0),
            Vec4(0), placement[3]};
}

}  // namespace

void DrawList::DrawTree(Batcher& batcher, const SceneObject& root) {
    DrawList list{Viewpoint()};
    list.Add(root);
    list.Draw(batcher);
}

DrawList::DrawList(const Viewpoint& viewpoint, LayerMask layers, const SceneObject* eye)
    : viewpoint(viewpoint), layers(layers), eye(eye) {}

void DrawList::Add(const SceneObject& root) {
    Visit(root, {});
}

void DrawList::Visit(const SceneObject& object, Lineage lineage) {
    if (!object.IsActiveInHierarchy()) return;
    SortingGroup* group = nullptr;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Overlay*>(component.get())) return;
        if (!group && component->IsEnabled()) group = dynamic_cast<SortingGroup*>(component.get());
    }

    const Mat4 placement = Place(object, lineage);
    lineage.depthInGroup += object.LocalPosition().z;
    // The children get a pointer to this call's local matrix, which is sound because their visits
    // end before this call does.
    if (lineage.carriedBy || &object == eye) lineage.carriedBy = &placement;
    if (group) {
        // Enlisted with the parent's lineage, so that the group sorts by its depth there; the
        // lines below then start afresh for its members.
        lineage.group = Enlist(*group, nullptr, placement, lineage);
        lineage.depthInGroup = 0;
        lineage.tint = lineage.tint * group->Tint();
        lineage.emission = Brighter(lineage.emission, group->Emission());
    }
    if (layers.Contains(object.GetLayer())) {
        for (const auto& component : object.Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (renderer && renderer->IsEnabled()) Enlist(*renderer, renderer, placement, lineage);
        }
    }
    for (int child = 0; child < object.ChildCount(); ++child) Visit(object.Child(child), lineage);
}

Mat4 DrawList::Place(const SceneObject& object, const Lineage& lineage) const {
    // World positions are floats, which at 100000 step by about 0.008. Chaining local matrices
    // from the eye down keeps that coarseness out.
    if (lineage.carriedBy) return *lineage.carriedBy * LocalMatrix(object);
    Mat4 placement = object.WorldMatrix();
    placement[3] -= Vec4(viewpoint.origin, 0);
    return placement;
}

int DrawList::Enlist(const Sortable& sortable, Renderer* renderer, const Mat4& placement, const Lineage& lineage) {
    const int item = static_cast<int>(items.size());
    // A member on another sorting layer leaves the group: it is sorted with the whole view and
    // loses the group's emission, but keeps its tint.
    const bool grouped = lineage.group != noGroup && sortable.GetSortingLayer() == SortingLayer::world;
    const float depth = grouped ? lineage.depthInGroup : glm::dot(Vec3(placement[3]), viewpoint.away);
    // Farther means smaller and so drawn earlier. Depths of 2 and 2.0001 both give -8000, and the
    // tie falls to the item index, which follows the walk. A depth that is not a number would
    // leave the sort without a consistent order.
    const float nearness = std::isnan(depth) ? 0 : -std::round(depth * depthStepsPerUnit);
    items.push_back({renderer, placement, lineage.tint, grouped ? lineage.emission : Color::Black()});
    keys.push_back({grouped ? lineage.group : noGroup, sortable.GetSortingLayer(), sortable.Order(), nearness, item});
    return item;
}

void DrawList::Draw(Batcher& batcher) {
    std::ranges::sort(keys);
    // Each item sets the batcher's tint anew, so the caller's is kept to multiply with and to put
    // back.
    const Color outerTint = batcher.GroupTint();
    const Mat4 outerTransform = batcher.Transform();
    DrawGroup(batcher, noGroup, outerTint);
    batcher.SetGroupTint(outerTint);
    batcher.SetTransform(outerTransform);
}

void DrawList::DrawGroup(Batcher& batcher, int group, Color outerTint) const {
    for (const Key& key : std::ranges::equal_range(keys, group, {}, &Key::group)) {
        const Item& item = items[key.item];
        if (!item.renderer) {
            DrawGroup(batcher, key.item, outerTint);
            continue;
        }
        batcher.SetGroupTint(outerTint * item.tint);
        batcher.SetTransform(item.renderer->FacesCamera() ? FacingCamera(item.placement, viewpoint) : item.placement);
        Log::Guard([&] { item.renderer->Draw({batcher, viewpoint, item.emission}); });
    }
}
