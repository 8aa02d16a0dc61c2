#pragma once

#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "roguelike/map/RoguelikeNodeData.h"

class AudioSource;
class Image;
class Label;
class RoguelikeNode;

/// The map screen of a run: it makes, keeps and restores the map of the run record, draws its links, sends a tapped
/// node to its battle or its window, and moves the run on from map to map until it ends in quartz for the guild.
class RoguelikeMap final : public Component {
public:
    static void Describe(Type<RoguelikeMap>& type);

    static inline Ref<RoguelikeMap> instance;

    /// The number of the map under way, from 1.
    static int mapIndex();
    static void setMapIndex(int value);
    /// The node reached last; -1 before the first map.
    static int currentNodeId();
    static void setCurrentNodeId(int value);
    /// A negative id asks for the current node. None without a map screen.
    static Ref<RoguelikeNode> GetNode(int nodeId);
    /// After the reward of a beaten boss: the next map, or the end of the run after the last.
    static void MapCompleted();
    /// How many maps a run of the present cycle has.
    static int MaxMap();
    static constexpr int firstCycleMaps = 2;
    static constexpr int secondCycleMaps = 4;

    void GenerateNodes();
    /// Writes the map into the run record and saves.
    void SaveNodes();
    /// Ends the run, paying quartz for how far it went, and makes a first map for the next.
    void GameOver(bool completed);
    /// Quartz for the progress of the run that ends, with the best progress ever raised to it. Granted at once.
    int GiveQuartz();

    /// What a tap on a node that may be entered does.
    void EnterNode(RoguelikeNode& node);
    void OpenBattleReward();
    /// The run's character choice, on the map.
    void OpenCharacterChoice();

    const std::vector<Ref<RoguelikeNode>>& MapNodes() const { return mapNodes; }

    std::vector<Ref<RoguelikeNode>> mapNodes;
    int maxTreasureNode = 3;
    int maxEventNode = 3;
    Ref<Image> lineImage;
    /// Left free at each end of a link, around the nodes' pictures.
    float lineOffset = 50;
    Ref<Label> mapIndexText;
    int column = 4;
    int row = 3;
    Ref<AudioSource> audioSource;
    Ref<SceneObject> campWindow;
    Ref<SceneObject> shopWindow;
    Ref<SceneObject> randomEventWindow;
    Ref<SceneObject> characterChoiceWindow;
    Ref<SceneObject> guildUpgradeWindow;
    Ref<SceneObject> battleRewardWindow;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    Routine Opening();
    void InitNodes();
    void LoadNodes();
    bool AtDeadEnd() const;
    void GenerateLines();
    Routine GenerateLinesAfter(Wait wait);
    /// After a boss's claim: the next map, or the end of a run that has had the maps of its cycle.
    void NextMapOrEnd();
    void OpenTreasure(RoguelikeNode& node);
    void AfterGameOver();
    Routine LeaveForGuild(bool openGuild);

    OrderedMap<RoguelikeNodeType, int> eachNodeTypeCount;
    /// The links have been drawn once since the screen opened.
    bool drawn = false;
    /// The run has ended and the screen is on its way out: the next run's hero is chosen when it opens again.
    bool leaving = false;
};
