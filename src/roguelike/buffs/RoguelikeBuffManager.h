#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "roguelike/buffs/RoguelikeBuffData.h"

class RoguelikeBuffPref;
class RoguelikeBuffSO;
enum class StatusType;

/// Makes run buffs from the definitions of "Roguelike SO/Buff" and shows them, in a display or in the detail panel.
class RoguelikeBuffManager final : public Component {
public:
    static inline Ref<RoguelikeBuffManager> instance;

    static void Describe(Type<RoguelikeBuffManager>& type);

    /// The run buff definitions, in load order.
    static const std::vector<Ref<RoguelikeBuffSO>>& Definitions();
    /// With a `fixedMultiplier` below 0 the multiplier is drawn from 0 to the definition's highest.
    static RoguelikeBuffData GenerateBuff(const RoguelikeBuffSO& roguelikeBuffSO, bool isDebuff, int fixedMultiplier);
    static RoguelikeBuffData GenerateRandomBuff(bool isDebuff);
    /// The first definition of the kind, which gives every buff of that kind its icon and its price.
    static Ref<RoguelikeBuffSO> FindBuffSO(StatusType statusType);
    /// The smallest multiplier, up to 100, whose value reaches the buff's: 0 for a malus.
    static int MultiplierOf(const RoguelikeBuffData& buff);
    /// Without a display, in the detail panel, which opens. A display's button also opens the detail panel.
    static void ShowBuffDetail(const RoguelikeBuffData& roguelikeBuffData, RoguelikeBuffPref* roguelikeBuffPref,
                               bool shortPrint);

    /// Shows a new random buff in the detail panel without giving it.
    void RandomShowDetail();
    /// Gives the run a new random buff and shows it.
    void GiveRandomBuff();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline std::vector<Ref<RoguelikeBuffSO>> roguelikeBuffSOs;
    Ref<RoguelikeBuffPref> detailBuffPref;
    /// The window that holds the detail display; without one, the display's parent.
    Ref<SceneObject> detailPanel;
};
