/*
 * Carries a run across its maps, from making or restoring the nodes to paying out at the end.
 * Opening sets up the nodes and then settles a run that had already ended or finished its map.
 * EnterNode sends the player to a window, a treasure or a battle, and MapCompleted leads through
 * NextMapOrEnd to a new map or to GameOver. The run record holds the map index, the current node
 * and the saved nodes, while the scene's nodes are refilled for each map. Links are drawn a little
 * later than the nodes are placed, and the first drawing also decides whether to ask for a
 * character.
 */
#include "roguelike/map/RoguelikeMap.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/utility/GlobalRandom.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/inventory/Inventory.h"
#include "roguelike/map/RoguelikeMapLayout.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/run/RoguelikeMenu.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"
#include "stages/run/StageSpawner.h"

namespace {

constexpr const char* runCoin = "isekai_coin";
constexpr const char* quartz = "cherry_quartz";
/// The run ends as completed past this map, whatever the cycle allows.
constexpr int lastMapEver = 4;
constexpr float treasureCoinChance = 0.5f;
constexpr float guildDelay = 0.1f;

RoguelikeSaveData& Run() {
    return RoguelikeSaveData::Instance();
}

}  // namespace

void RoguelikeMap::Describe(Type<RoguelikeMap>& type) {
    type.Field("mapNodes", &RoguelikeMap::mapNodes);
    type.Field("maxTreasureNode", &RoguelikeMap::maxTreasureNode);
    type.Field("maxEventNode", &RoguelikeMap::maxEventNode);
    type.Field("lineImage", &RoguelikeMap::lineImage);
    type.Field("lineOffset", &RoguelikeMap::lineOffset);
    type.Field("mapIndexText", &RoguelikeMap::mapIndexText);
    type.Field("column", &RoguelikeMap::column);
    type.Field("row", &RoguelikeMap::row);
    type.Field("audioSource", &RoguelikeMap::audioSource);
    type.Field("campWindow", &RoguelikeMap::campWindow);
    type.Field("shopWindow", &RoguelikeMap::shopWindow);
    type.Field("randomEventWindow", &RoguelikeMap::randomEventWindow);
    type.Field("characterChoiceWindow", &RoguelikeMap::characterChoiceWindow);
    type.Field("guildUpgradeWindow", &RoguelikeMap::guildUpgradeWindow);
    type.Field("battleRewardWindow", &RoguelikeMap::battleRewardWindow);
    type.Action("GenerateNodes", &RoguelikeMap::GenerateNodes);
    type.Action("SaveNodes", &RoguelikeMap::SaveNodes);
}
REGISTER_TYPE(RoguelikeMap);

int RoguelikeMap::mapIndex() {
    return Run().mapIndex;
}

void RoguelikeMap::setMapIndex(int value) {
    Run().mapIndex = value;
}

int RoguelikeMap::currentNodeId() {
    return Run().currentNodeId;
}

void RoguelikeMap::setCurrentNodeId(int value) {
    Run().currentNodeId = value;
}

Ref<RoguelikeNode> RoguelikeMap::GetNode(int nodeId) {
    if (!instance) return nullptr;
    // Before the first map the current id is itself -1, so the range check below also answers that
    // case with null.
    const int id = nodeId < 0 ? currentNodeId() : nodeId;
    if (id < 0 || id >= std::ssize(instance->mapNodes)) return nullptr;
    return instance->mapNodes[id];
}

int RoguelikeMap::MaxMap() {
    return RoguelikeMenu::Cycle2Started() ? secondCycleMaps : firstCycleMaps;
}

void RoguelikeMap::OnCreate() {
    instance = this;
    StartRoutine(Opening());
}

void RoguelikeMap::OnEnable() {
    leaving = false;
    // On the first opening nothing is drawn yet and GenerateLines asks for the character instead;
    // this line serves later openings.
    if (drawn && !Run().HasCharacter()) OpenCharacterChoice();
}

void RoguelikeMap::OnDestroy() {
    // A newer screen may already have taken the place, and its reference must stay.
    if (instance == this) instance = nullptr;
}

Routine RoguelikeMap::Opening() {
    co_await Wait::Frame();
    // The nodes have to be filled first, because the checks below read their completed flags and
    // links.
    InitNodes();
    RoguelikeSaveData& run = Run();
    if (run.HasCharacter() && run.currentHealth == 0) {
        GameOver(false);
    } else if (run.mapIndex > lastMapEver) {
        GameOver(true);
    } else if (mapNodes.back()->completed && run.claimed) {
        // The boss's claim has already counted the map: the cycle's limit decides, as the message would have.
        NextMapOrEnd();
    } else if (AtDeadEnd()) {
        // With the index at 1, GiveQuartz has no finished maps to count and its fixed part is 100
        // - 100 = 0. Only completed nodes beyond the best progress are then paid.
        run.mapIndex = 1;
        GameOver(false);
    }
}

void RoguelikeMap::InitNodes() {
    if (Run().roguelikeNodeDatas.empty()) {
        GenerateNodes();
    } else {
        LoadNodes();
    }
}

bool RoguelikeMap::AtDeadEnd() const {
    const Ref<RoguelikeNode> current = GetNode(-1);
    // The last node has no way onward by design, so it is not a dead end; NextMapOrEnd takes over
    // from there.
    if (!current || !current->completed || current == mapNodes.back()) return false;
    for (const Ref<RoguelikeNode>& next : current->connectedNodes)
        if (!next->completed && next->GetActive()) return false;
    return true;
}

void RoguelikeMap::GenerateNodes() {
    setCurrentNodeId(0);
    const RoguelikeMapLayout layout{.nodeCount = static_cast<int>(mapNodes.size()),
                                    .row = row,
                                    .maxTreasureNode = maxTreasureNode,
                                    .maxEventNode = maxEventNode};
    const std::vector<RoguelikeNodeData> nodes =
        layout.Generate(GlobalRandom::Generator(), Random::Shared(), eachNodeTypeCount);
    for (int i = 0; i < std::ssize(mapNodes); ++i) {
        RoguelikeNode& node = *mapNodes[i];
        node.SetNode(i, nodes[i].nodeType);
        // The first and last nodes keep the place and the active state they have in the scene;
        // only those between them follow the layout.
        if (i > 0 && i < std::ssize(mapNodes) - 1) {
            node.GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(nodes[i].position));
            node.SetActive(nodes[i].active);
        }
        node.connectedNodes.clear();
        for (const int target : nodes[i].connected) node.connectedNodes.push_back(mapNodes[target]);
    }
    // Saved at once, so that reopening the screen restores this map instead of generating another.
    SaveNodes();
    StartRoutine(GenerateLinesAfter(Wait::EndOfFrame()));
}

void RoguelikeMap::SaveNodes() {
    std::vector<RoguelikeNodeData> saved;
    for (const Ref<RoguelikeNode>& node : mapNodes) {
        RoguelikeNodeData& entry = saved.emplace_back();
        entry.completed = node->completed;
        entry.position = Vec3(node->GetComponent<RectTransform>()->AnchoredPosition(), 0);
        entry.active = node->GetActive();
        entry.nodeType = node->nodeType;
        // Links are stored as ids, which LoadNodes reads back as indices into mapNodes, so a
        // node's id has to match its place in that list.
        for (const Ref<RoguelikeNode>& next : node->connectedNodes) entry.connected.push_back(next->id);
    }
    Run().roguelikeNodeDatas = std::move(saved);
    DataStorage::Save();
}

void RoguelikeMap::LoadNodes() {
    // A copy, so that a change to the run record during the restore cannot disturb the data being
    // read.
    const std::vector<RoguelikeNodeData> saved = Run().roguelikeNodeDatas;
    const int count = std::min<int>(std::ssize(saved), std::ssize(mapNodes));
    for (int i = 0; i < count; ++i) {
        RoguelikeNode& node = *mapNodes[i];
        node.SetNode(i, saved[i].nodeType);
        if (i > 0 && i < std::ssize(saved) - 1) {
            node.GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(saved[i].position));
            node.SetActive(saved[i].active);
        }
        node.connectedNodes.clear();
        for (const int target : saved[i].connected)
            if (target >= 0 && target < std::ssize(mapNodes)) node.connectedNodes.push_back(mapNodes[target]);
    }
    // Completion is replayed in a second pass, when the restored nodes already have their types
    // and links.
    for (int i = 0; i < count; ++i)
        if (saved[i].completed) mapNodes[i]->Complete(true);
    StartRoutine(GenerateLinesAfter(Wait::Frame()));
}

Routine RoguelikeMap::GenerateLinesAfter(Wait wait) {
    co_await wait;
    GenerateLines();
}

void RoguelikeMap::GenerateLines() {
    // The line ends are computed from node positions, so pending layout changes have to be applied
    // first.
    RectTransform::FlushLayout();
    SceneObject& lineTemplate = lineImage->Self();
    SceneObject& lines = *lineTemplate.Parent();
    lineTemplate.SetActive(true);
    for (const Ref<SceneObject>& child : lines.Children())
        if (child.Get() != &lineTemplate) child->DestroyNow();
    for (const Ref<RoguelikeNode>& node : mapNodes) {
        if (!node->GetActive()) continue;
        const Vec3 from = lines.ToLocal(node->Self().Position());
        for (const Ref<RoguelikeNode>& next : node->connectedNodes) {
            const Vec2 d = Vec2(lines.ToLocal(next->Self().Position()) - from);
            const float length = glm::length(d);
            const Ref<Image> line = Spawn(lineImage, &lines);
            SceneObject& object = line->Self();
            // The angle is measured from the x axis, while the line image extends along its own
            // height, hence the 90 degrees. For d = (300, 400) the angle is about 53.1 - 90 =
            // -36.9.
            object.SetLocalAngles({0, 0, glm::degrees(std::atan2(d.y, d.x)) - 90});
            // For d = (300, 400) and an offset of 50, the line starts (30, 40) away from the node.
            // Two nodes in one place would divide by zero, so they skip the shift.
            const Vec2 start = length > 0.00001f ? Vec2(from) + d / length * lineOffset : Vec2(from);
            object.SetLocalPosition(Vec3(start, 0));
            const Ref<RectTransform> rect = line->GetComponent<RectTransform>();
            // The offset comes off both ends: a length of 500 leaves 400. Nodes closer than two
            // offsets get a height of 0 rather than a negative one.
            rect->SetHeight(std::max(0.0f, length - 2 * lineOffset));
        }
    }
    lineTemplate.SetActive(false);
    if (mapIndexText) mapIndexText->SetText(LanguageController::Format("Map {0}", mapIndex()));
    drawn = true;
    // After a game over the new map is drawn while the screen is closing, and leaving keeps the
    // character choice from opening over it.
    if (!Run().HasCharacter() && !leaving) OpenCharacterChoice();
}

void RoguelikeMap::OpenCharacterChoice() {
    if (characterChoiceWindow) Transition::Show(*characterChoiceWindow);
}

void RoguelikeMap::OpenBattleReward() {
    if (battleRewardWindow) Transition::Show(*battleRewardWindow);
}

void RoguelikeMap::EnterNode(RoguelikeNode& node) {
    // The previous node has to be looked up before the current id changes below. Entering the
    // current node again leaves the marks as they are.
    if (const Ref<RoguelikeNode> previous = GetNode(-1); previous && previous.Get() != &node) {
        previous->SetCurrentMark(false);
        // Choosing one way closes the others that the previous node offered.
        for (const Ref<RoguelikeNode>& offered : previous->connectedNodes) offered->SetClickable(false);
    }
    setCurrentNodeId(node.id);
    node.SetCurrentMark(true);
    node.SetClickable(true);
    switch (node.nodeType) {
        case RoguelikeNodeType::Camp:
            if (campWindow) Transition::Show(*campWindow);
            break;
        case RoguelikeNodeType::Shop:
            if (shopWindow) Transition::Show(*shopWindow);
            break;
        case RoguelikeNodeType::RandomEvent:
            if (randomEventWindow) Transition::Show(*randomEventWindow);
            break;
        case RoguelikeNodeType::Treasure: OpenTreasure(node); break;
        case RoguelikeNodeType::Battle:
        case RoguelikeNodeType::Boss:
            // Opening reads this flag to tell a beaten boss whose reward is still to be claimed
            // from one already settled.
            Run().claimed = false;
            // The map's number is appended to the stage id, so the same node leads to a different
            // stage on each map: "X" on map 2 becomes "X2".
            StageSpawner::LoadStageData(node.stageId + std::to_string(mapIndex()), true, false);
            break;
    }
    // Comes after the switch, so that a treasure's completion and the cleared claim are saved
    // together with the new current node.
    SaveNodes();
}

void RoguelikeMap::OpenTreasure(RoguelikeNode& node) {
    Random& random = GlobalRandom::Generator();
    if (random.Value() > treasureCoinChance) {
        const float r = random.Value();
        // The amount grows with the map: a draw of 0.5 gives 250 coins on map 1 and 350 on map 2.
        const float coins = (1.5f - r) * static_cast<float>(100 * mapIndex() + 150);
        // Halves go to the even number under the default rounding mode: a draw of 0.25 on map 1
        // makes 312.5, paid as 312.
        const int quantity = static_cast<int>(std::nearbyint(coins));
        PopUp::ShowGetItems({ItemQty(runCoin, quantity)}, "Items Earned!", false, true, {}, ItemSource::Other);
    } else {
        RoguelikeStatusWindow::GiveWeapon(RoguelikeStatusWindow::RandomWeaponId());
    }
    node.Complete(false);
}

void RoguelikeMap::MapCompleted() {
    // The claim of the boss's reward has already moved the run on to the next map.
    const int finished = mapIndex() - 1;
    PopUp::Message(LanguageController::Format("Map {0} Completed!", finished), [finished] {
        QuestSystem::QuestProgress({"RGL", "map", std::to_string(finished)}, 1, true, false);
        // The screen may be gone by the time the message closes, so the instance is looked up
        // again here.
        if (instance) instance->NextMapOrEnd();
    });
}

void RoguelikeMap::NextMapOrEnd() {
    // The index already names the map to come. With two maps in the cycle, index 2 still generates
    // a map and index 3 ends the run.
    if (MaxMap() < mapIndex()) {
        GameOver(true);
    } else {
        GenerateNodes();
    }
}

void RoguelikeMap::GameOver(bool completed) {
    std::string message = LanguageController::Translate("Game Over");
    if (completed) {
        if (audioSource) audioSource->Play();
        message = LanguageController::Translate("All Completed!");
        // The index is one past the last finished map. A first cycle ends at index 3, and 2 <= 3
        // adds the date; a second one ends at index 5, and 4 does not.
        if (mapIndex() - 1 <= 3) {
            message += LanguageController::Translate("\nNext cycle will open at ") +
                       LanguageController::Date(RoguelikeMenu::CYCLE2DATE) + " UTC +7";
        }
    }
    // The quartz is paid only as the run is reset, so that leaving the game before the message closes pays nothing
    // twice.
    PopUp::Message(message, [this] {
        // The captured pointer is only compared, not followed, so a screen destroyed in the
        // meantime is left alone.
        if (instance == this) instance->AfterGameOver();
    });
}

void RoguelikeMap::AfterGameOver() {
    // Has to come before the reset and GenerateNodes, since the payment depends on the map index
    // and the completed nodes of the run that ends.
    const int earned = GiveQuartz();
    // Set before GenerateNodes, whose delayed drawing reads it.
    leaving = true;
    RoguelikeSaveData::GameOver();
    Inventory::AddItem(runCoin, -Inventory::GetItemQty(runCoin), ItemSource::Other);
    GenerateNodes();
    if (earned > 0)
        PopUp::ShowGetItems({ItemQty(quartz, earned)}, "Items Earned!", false, true, {}, ItemSource::Other, false);
    StartRoutine(LeaveForGuild(earned > 0));
}

Routine RoguelikeMap::LeaveForGuild(bool openGuild) {
    co_await Wait::Seconds(guildDelay);
    if (const Ref<Transition> transition = GetComponent<Transition>()) transition->OutTransition(false);
    // The guild opens only when there is new quartz to spend.
    if (openGuild && guildUpgradeWindow) Transition::Show(*guildUpgradeWindow);
}

int RoguelikeMap::GiveQuartz() {
    RoguelikeSaveData& run = Run();
    const int map = run.mapIndex;
    // Each finished map counts for column + 2 steps, 6 with the default of 4.
    int progress = (column + 2) * (map - 1);
    // Past the cycle's last map the nodes on screen still belong to a map counted above, so they
    // are not added again.
    if (map - 1 < MaxMap()) {
        for (const Ref<RoguelikeNode>& node : mapNodes)
            if (node->completed && node->GetActive()) ++progress;
    }
    const int previous = run.furthestNode;
    run.furthestNode = std::max(previous, progress);
    // The second part pays only for steps beyond the record. On map 2 with 3 nodes completed,
    // progress is 6 + 3 = 9; a record of 5 gives 200 + 50 * 4 - 100 = 300, and the same result
    // next time gives 100.
    const int earned = 100 * map + 50 * std::max(0, progress - previous) - 100;
    Inventory::AddItem(quartz, earned, ItemSource::Other);
    return earned;
}
