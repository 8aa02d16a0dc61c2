#pragma once

#include <vector>

#include "platform/scene/Component.h"

class TalentDetail;

/// A hero's talent tree: its nodes, and the lines that join each node to the nodes that it requires.
class TalentTree final : public Component {
public:
    static void Describe(Type<TalentTree>& type);

    /// Joins every node to each node that it requires, with a copy of `linePref` in `linesTrans`: from 20 units above
    /// the node to 20 units above the other. The nodes and `linesTrans` share a parent.
    void DrawLines();

    /// Every node below the tree, in the order of the hierarchy.
    std::vector<Ref<TalentDetail>> talentDetails;
    Ref<SceneObject> linePref;
    float lineWidth = 20;
    std::vector<Ref<SceneObject>> lines;
    Ref<SceneObject> linesTrans;

private:
    void OnCreate() override;
};
