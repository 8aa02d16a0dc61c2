#pragma once

#include <memory>
#include <string>
#include <vector>

#include "liveops/quests/QuestData.h"
#include "platform/scene/Component.h"

/// Matches what the player does against the open quests, and starts the periodic ones over. It never saves.
class QuestSystem final : public Component {
public:
    /// Reports an action. Without `increment` the value replaces the count; with `queue` the report waits until a
    /// scene is unloaded.
    static void QuestProgress(const std::vector<std::string>& tags, float value = 1, bool increment = true,
                              bool queue = false);
    static void RefreshQuests();
    static void ResetQuests(QuestType questType);
    /// Drops the saved entries that hold nothing.
    static void CleanSave();

    /// In the order of the table.
    static inline OrderedMap<std::string, std::shared_ptr<QuestData>> questsData;

private:
    /// A report that is held back.
    struct QuestQueue {
        std::vector<std::string> tags;
        float value;
        bool increment;
    };

    void OnCreate() override;
    void OnStart() override;

    static inline std::vector<QuestQueue> questQueues;
};
