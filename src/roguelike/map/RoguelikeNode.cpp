/*
 * Keeps one map button in step with the run: SetNode resets it, Complete closes it and opens its
 * successors, and a tap goes on to the map. Whether a node is current is decided by comparing its
 * id with the map's current id. SetNode has to run on the nodes before Complete does, because it
 * shuts each node but the start and the current one again. Complete also needs connectedNodes
 * filled by then.
 */
#include "roguelike/map/RoguelikeNode.h"

#include "liveops/quests/QuestSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/run/RoguelikeSaveData.h"

void RoguelikeNode::Describe(Type<RoguelikeNode>& type) {
    // OnCreate uses the button without a null check and relies on this requirement.
    type.Requires<Button>();
    type.Field("id", &RoguelikeNode::id);
    type.Field("nodeType", &RoguelikeNode::nodeType);
    type.Field("stageId", &RoguelikeNode::stageId);
    type.Field("icons", &RoguelikeNode::icons);
    type.Field("icon", &RoguelikeNode::icon);
    type.Field("completedOverlay", &RoguelikeNode::completedOverlay);
    type.Field("currentNodeOverlay", &RoguelikeNode::currentNodeOverlay);
    type.Action("OnClickNode", &RoguelikeNode::OnClickNode);
}
REGISTER_TYPE(RoguelikeNode);

void RoguelikeNode::OnCreate() {
    parent = Self().Parent();
    button = GetComponent<Button>();
    button->onClick.Subscribe(this, [this] { OnClickNode(); });
}

// The cached parent is set in OnCreate; until then the parent is looked up, so the slot can be
// shown or hidden earlier.
SceneObject& RoguelikeNode::Slot() const {
    return parent ? *parent : *Self().Parent();
}

void RoguelikeNode::SetNode(int nodeId, RoguelikeNodeType type) {
    id = nodeId;
    nodeType = type;
    const auto index = static_cast<size_t>(type);
    // A type without a picture in the list leaves the icon as it was.
    if (icon && index < icons.size()) icon->SetSprite(icons[index]);
    if (completedOverlay) completedOverlay->SetActive(false);
    SetCurrentMark(false);
    completed = false;
    SetClickable(id == 0);
    if (id == RoguelikeMap::currentNodeId()) {
        SetCurrentMark(true);
        SetClickable(true);
    }
}

bool RoguelikeNode::GetActive() const {
    return Slot().IsActive();
}

void RoguelikeNode::SetActive(bool value) {
    Slot().SetActive(value);
}

void RoguelikeNode::SetClickable(bool value) {
    if (button) button->SetInteractable(value);
}

bool RoguelikeNode::IsClickable() const {
    return button && button->IsInteractable();
}

void RoguelikeNode::SetCurrentMark(bool value) {
    if (currentNodeOverlay) currentNodeOverlay->SetActive(value);
}

void RoguelikeNode::Complete(bool init) {
    if (completedOverlay) completedOverlay->SetActive(true);
    SetClickable(false);
    completed = true;
    // A completed node that is not the current one opens nothing, so a restored map offers only
    // the successors of the latest node. A reward left unclaimed is offered again on restoring, as
    // this does not depend on init.
    if (id == RoguelikeMap::currentNodeId()) {
        for (const Ref<RoguelikeNode>& next : connectedNodes) next->SetClickable(true);
        const bool battle = nodeType == RoguelikeNodeType::Battle || nodeType == RoguelikeNodeType::Boss;
        if (battle && !RoguelikeSaveData::Instance().claimed && RoguelikeMap::instance)
            RoguelikeMap::instance->OpenBattleReward();
    }
    if (!init) QuestSystem::QuestProgress({"RGL", "node"}, 1, true, false);
}

void RoguelikeNode::OnClickNode() {
    // Clickability is left to the button; this only stops completed nodes and taps without a map.
    if (completed || !RoguelikeMap::instance) return;
    RoguelikeMap::instance->EnterNode(*this);
}
