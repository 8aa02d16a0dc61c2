#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "roguelike/map/RoguelikeNodeData.h"

class Button;
class Image;
class Sprite;

/// One node of the run's map: a button in its slot, with the picture of its type and the marks of a completed and of
/// the current node. Only the current node and those it offers next can be tapped.
class RoguelikeNode final : public Component {
public:
    static void Describe(Type<RoguelikeNode>& type);

    /// Gives the node its place in the map and its type, and makes it a fresh node: clickable only at the start or
    /// when it is the current one.
    void SetNode(int nodeId, RoguelikeNodeType type);
    /// Whether its slot is shown.
    bool GetActive() const;
    void SetActive(bool value);
    /// Marks it done; as the current node it opens the nodes it leads to and, as a won battle, offers a reward not
    /// yet taken. Unless `init`, which is the map being restored, the quests hear of it.
    void Complete(bool init);
    void OnClickNode();
    void SetClickable(bool value);
    bool IsClickable() const;
    void SetCurrentMark(bool value);

    /// The slot that holds it.
    SceneObject& Slot() const;

    int id = 0;
    RoguelikeNodeType nodeType = RoguelikeNodeType::Battle;
    std::vector<Ref<RoguelikeNode>> connectedNodes;
    /// A battle plays this followed by the map's number.
    std::string stageId = "RGL-";
    /// A picture for each type, in the order of the type's values.
    std::vector<Ref<Sprite>> icons;
    Ref<SceneObject> completedOverlay;
    Ref<SceneObject> currentNodeOverlay;
    bool completed = false;

private:
    void OnCreate() override;

    Ref<Image> icon;
    Ref<Button> button;
    Ref<SceneObject> parent;
};
