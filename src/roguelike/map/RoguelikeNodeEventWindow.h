#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "roguelike/map/RoguelikeNodeData.h"

class Transition;

/// A window that a map node opens, such as the camp or the shop. Its choice finishes the node: the window closes,
/// the node is completed and the map is saved.
class RoguelikeNodeEventWindow : public Component {
public:
    static void Describe(Type<RoguelikeNodeEventWindow>& type);

    /// The type of node that the window serves.
    virtual RoguelikeNodeType NodeType() const { return nodetype; }
    /// Runs the choice and finishes the node, when the current node is of the window's type and not yet completed.
    void ChoiceEvent(const std::function<void()>& nodeCallback);
    /// Closes the window and completes the current node. Only a current node of the window's type that is not yet
    /// completed is finished, however often this is asked.
    void NodeDone();
    /// Whether the current node is one that the window may finish.
    bool ServesCurrentNode() const;
    /// The saved x of the current node inside its slot, which seeds what the node offers; 0 without one.
    static float CurrentNodeX();

protected:
    void OnCreate() override;
    /// Closes the window with its animation and leaves the node as it is.
    void Close();

    Ref<Transition> transition;
    RoguelikeNodeType nodetype = RoguelikeNodeType::Camp;
};
