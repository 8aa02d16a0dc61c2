#pragma once

#include <vector>

#include "platform/render/Renderer.h"

/// Gathers the renderers of subtrees, sorts them and draws them.
class DrawList {
public:
    /// For canvases: draws the models and particles on and below `root`, placed by their world matrices, within the
    /// batcher's present view, clip, mask and group tint.
    static void DrawTree(Batcher& batcher, const SceneObject& root);

    /// `eye` is the object at the viewpoint's origin. What it carries is placed without passing through world
    /// coordinates, which are coarse far from the middle of the world.
    explicit DrawList(const Viewpoint& viewpoint, LayerMask layers = LayerMask::All(),
                      const SceneObject* eye = nullptr);

    void Add(const SceneObject& root);
    void Draw(Batcher& batcher);

private:
    static constexpr int noGroup = -1;

    /// What an object hands down to its children.
    struct Lineage {
        int group = noGroup;
        /// The sum of the local depths below the group.
        float depthInGroup = 0;
        Color tint = Color::White();
        Color emission = Color::Black();
        /// The parent's placement, below the eye only.
        const Mat4* carriedBy = nullptr;
    };

    /// A renderer, or without one a group.
    struct Item {
        Renderer* renderer = nullptr;
        Mat4 placement;
        Color tint;
        Color emission;
    };

    /// Sorting these puts each group's members side by side, in the order of drawing.
    struct Key {
        int group = noGroup;
        SortingLayer layer = SortingLayer::world;
        int order = 0;
        float nearness = 0;
        int item = 0;

        auto operator<=>(const Key&) const = default;
    };

    void Visit(const SceneObject& object, Lineage lineage);
    Mat4 Place(const SceneObject& object, const Lineage& lineage) const;
    int Enlist(const Sortable& sortable, Renderer* renderer, const Mat4& placement, const Lineage& lineage);
    void DrawGroup(Batcher& batcher, int group, Color outerTint) const;

    Viewpoint viewpoint;
    LayerMask layers;
    const SceneObject* eye;
    std::vector<Item> items;
    std::vector<Key> keys;
};
