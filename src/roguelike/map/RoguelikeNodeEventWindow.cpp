/*
 * Ties a window's choice to the current map node. ChoiceEvent runs the choice, refreshes the
 * status and passes to NodeDone, which closes the window, completes the node and saves. Both test
 * the node first, so a second press after completion neither repeats the choice nor finishes the
 * node twice.
 */
#include "roguelike/map/RoguelikeNodeEventWindow.h"

#include "app/ui/Transition.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"

void RoguelikeNodeEventWindow::Describe(Type<RoguelikeNodeEventWindow>& type) {
    type.Field("nodetype", &RoguelikeNodeEventWindow::nodetype);
    type.Action("NodeDone", &RoguelikeNodeEventWindow::NodeDone);
}
REGISTER_TYPE(RoguelikeNodeEventWindow);

void RoguelikeNodeEventWindow::OnCreate() {
    transition = GetComponent<Transition>();
}

bool RoguelikeNodeEventWindow::ServesCurrentNode() const {
    const Ref<RoguelikeNode> current = RoguelikeMap::GetNode(-1);
    return current && current->nodeType == NodeType() && !current->completed;
}

void RoguelikeNodeEventWindow::ChoiceEvent(const std::function<void()>& nodeCallback) {
    if (!ServesCurrentNode()) return;
    if (nodeCallback) nodeCallback();
    RoguelikeStatusWindow::RefreshShown();
    NodeDone();
}

void RoguelikeNodeEventWindow::NodeDone() {
    // Tested here too, because NodeDone is also an action of its own and can be called without
    // ChoiceEvent.
    if (!ServesCurrentNode()) return;
    Close();
    // Completion comes before the save, so that the node is already marked when the map is saved.
    RoguelikeMap::GetNode(-1)->Complete(false);
    RoguelikeMap::instance->SaveNodes();
}

void RoguelikeNodeEventWindow::Close() {
    if (transition) {
        transition->OutTransition(false);
    } else {
        Self().SetActive(false);
    }
}

float RoguelikeNodeEventWindow::CurrentNodeX() {
    const RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    const int id = run.currentNodeId;
    if (id < 0 || id >= static_cast<int>(run.roguelikeNodeDatas.size())) return 0;
    return run.roguelikeNodeDatas[static_cast<size_t>(id)].position.x;
}
