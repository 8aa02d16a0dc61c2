/*
 * Collects the nodes of a talent tree and draws a line from each to the nodes it requires.
 * OnCreate gathers the nodes before DrawLines runs, because the lines come from that list.
 * DrawLines can be called again: it removes the old lines first.
 */
#include "progression/talents/TalentTree.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Spawn.h"
#include "platform/ui/RectTransform.h"
#include "progression/talents/TalentDetail.h"

REGISTER_TYPE(TalentTree);

void TalentTree::Describe(Type<TalentTree>& type) {
    type.Field("linePref", &TalentTree::linePref);
    type.Field("lineWidth", &TalentTree::lineWidth);
    type.Field("linesTrans", &TalentTree::linesTrans);
}

void TalentTree::OnCreate() {
    // Inactive nodes are included, so they get lines as well.
    talentDetails = Self().GetComponentsInChildren<TalentDetail>(Inactive::include);
    if (lines.empty()) DrawLines();
}

void TalentTree::DrawLines() {
    if (!linePref) return;
    if (!linesTrans) {
        linesTrans = SceneObject::Create("Lines", Self());
        // Puts the lines first among the tree's children, ahead of the nodes.
        linesTrans->SetSiblingIndex(0);
    }
    for (const Ref<SceneObject>& line : lines) {
        if (line) line->Destroy();
    }
    lines.clear();
    for (const Ref<TalentDetail>& node : talentDetails) {
        for (const Ref<TalentDetail>& required : node->talentRequirements) {
            if (!required) continue;
            const Vec3 from = node->Self().LocalPosition() + Vec3(0, 20, 0);
            const Vec3 to = required->Self().LocalPosition() + Vec3(0, 20, 0);
            const Vec3 step = to - from;
            const Ref<SceneObject> line = Spawn(linePref, linesTrans);
            line->SetActive(true);
            line->SetName(node->id + " to " + required->id);
            const Ref<RectTransform> rect = line->GetComponent<RectTransform>();
            // With the pivot at the middle of the left edge, the line starts at the node, and its
            // width and rotation carry it to the other end. A step of (30, 40) gives length 50 and
            // about 53 degrees.
            rect->SetPivot({0, 0.5f});
            rect->SetSize({std::hypot(step.x, step.y), lineWidth});
            line->SetLocalPosition(from);
            line->SetLocalAngles({0, 0, std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float>});
            lines.push_back(line);
        }
    }
}
