#pragma once

#include <string>
#include <vector>

#include "data/tables/Descriptions.h"
#include "data/time/ExpireBase.h"
#include "platform/core/types/Type.h"

/// Decides when a quest starts over, and under which tab it is listed.
enum class QuestType { Main, Daily, Weekly, EventDaily, Event };

/// A row of "Quests Data": counts one kind of action up to a target. Its state lives in the save.
struct QuestData {
    static void Describe(Type<QuestData>& type);

    /// What the save has counted; a main quest to clear a named stage once, or to beat a named boss once, is complete
    /// as soon as the record holds that clear, or the clear of a stage that the boss guards, even one won before it
    /// counted.
    float Progress() const;
    /// Keeps it between 0 and the target.
    void SetProgress(float value) const;
    bool Claimed() const;
    void SetClaimed(bool value) const;
    void Reset() const;
    /// In the player's language, or else in English.
    const std::string& Description() const { return descriptions.Current(); }
    /// Whether it counts reports: it is open, and the quest before it has reached its target. A quest before it that
    /// the table lacks keeps it locked.
    bool IsUnlocked() const;
    /// Whether the quest window lists it: it is open, and the quest before it has been claimed.
    bool IsVisible() const;
    bool Matches(const std::vector<std::string>& report) const;

    std::string id;
    std::string title;
    Descriptions descriptions;
    /// A pattern on the first tags of a report; "any" matches every tag.
    std::vector<std::string> tags;
    /// Exact reward entries.
    std::vector<std::string> rewards;
    ExpireBase expireBase;
    float target = 0;
    QuestType questType = QuestType::Main;
    /// The quest that must come first.
    std::string dependent;
};
