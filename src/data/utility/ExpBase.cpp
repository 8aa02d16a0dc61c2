/*
 * Settles stored experience into levels and draws the result, with an optional preview on top.
 * Changes go through `RefreshExp`, which simulates the level-ups, writes level and leftover back
 * through the derived class, announces a rise and redraws. The preview uses the same simulation
 * but is never written back.
 */
#include "data/utility/ExpBase.h"

#include "data/hub/DataStorage.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

/// How far above the bar a level-up's text appears.
constexpr float levelUpTextRise = 3.35f;
constexpr const char* previewColor = "#47A9FF";

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->Self().SetActive(shown);
}

void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void ExpBase::Describe(Type<ExpBase>& type) {
    type.Field("expBar", &ExpBase::expBar);
    type.Field("visualExpBar", &ExpBase::visualExpBar);
    type.Field("levelText", &ExpBase::levelText);
    type.Field("levelRichText", &ExpBase::levelRichText);
    type.Field("levelUpEffect", &ExpBase::levelUpEffect);
    type.Field("levelUpText", &ExpBase::levelUpText);
    type.Field("expText", &ExpBase::expText);
    type.Field("visualExpText", &ExpBase::visualExpText);
    type.Field("onLevelUp", &ExpBase::onLevelUp);
    type.Field("multiplier", &ExpBase::multiplier);
    type.Field("addPrefix", &ExpBase::addPrefix);
    type.Field("addMaxLevel", &ExpBase::addMaxLevel);
    type.Action("ExpPlus", &ExpBase::ExpPlus);
    type.Action("SetVisualExp", &ExpBase::SetVisualExp);
}

void ExpBase::OnStart() {
    // Listeners first get the stored level; the refresh that follows raises the event again if the
    // stored experience is enough for more.
    onLevelUp.Raise(UsedLevel());
    RefreshExp();
    // Taken after the refresh, so both start values describe the settled level and leftover.
    startPercentageExp = UsedExp() / UsedExpNeeded(UsedLevel());
    startLevel = UsedLevel();
}

void ExpBase::SetExp(float value) {
    if (UsedLevel() >= MaxLevel()) return;
    // Only the difference is multiplied: from 50 to 80 with a multiplier of 2 the gain is 60 and
    // the total becomes 110.
    const float gain = (value - UsedExp()) * multiplier;
    earnedExp += gain;
    SetUsedExp(UsedExp() + gain);
    RefreshExp();
}

void ExpBase::SetVisualExp(float exp) {
    visualExp = exp;
    RefreshExp();
}

int ExpBase::GetVisualLevel() const {
    const int level = UsedLevel();
    return SimulateExp(UsedExp() + (level >= MaxLevel() ? 0 : visualExp), level).first;
}

// Pays for one level at a time: 250 from level 3, with needs of 100 and 120, ends at level 5 with
// 30 left if level 5 needs more. At the maximum the loop stops, whatever is left.
std::pair<int, float> ExpBase::SimulateExp(float exp, int level) const {
    while (level < MaxLevel() && exp >= UsedExpNeeded(level)) {
        exp -= UsedExpNeeded(level);
        ++level;
    }
    return {level, exp};
}

void ExpBase::RefreshExp() {
    const int before = UsedLevel();
    const auto [level, exp] = SimulateExp(UsedExp(), before);
    SetUsedLevel(level);
    SetUsedExp(exp);
    if (level >= MaxLevel()) {
        // Experience beyond the maximum is discarded: with 40 left over, `earnedExp` loses 40 and
        // the stored experience becomes 0.
        earnedExp -= exp;
        SetUsedExp(0);
    }
    if (level > before) {
        onLevelUp.Raise(level);
        CelebrateLevelUp();
        // Comes after the listeners, so what they change in the record is saved too. Several
        // levels passed at once cause one event and one save.
        DataStorage::Save();
    }
    Redraw(level);
}

void ExpBase::CelebrateLevelUp() {
    if (!levelUpText) return;
    const Ref<SceneObject> text = Spawn(levelUpText, Self().Position() + Vec3(0, levelUpTextRise, 0), Quat());
    if (levelUpEffect) Spawn(levelUpEffect, text);
}

void ExpBase::Redraw(int level) {
    const bool atMax = level >= MaxLevel();
    const float exp = UsedExp();
    const auto [shownLevel, previewLeft] =
        visualExp > 0 ? SimulateExp(exp + (atMax ? 0 : visualExp), level) : std::pair(level, exp);
    const bool previewAtMax = shownLevel >= MaxLevel();
    // The need is asked for at the maximum level too, so a derived bar must return a nonzero value
    // there.
    if (expBar) expBar->SetFillAmount(exp / UsedExpNeeded(level));
    if (visualExpBar) visualExpBar->SetFillAmount(previewAtMax ? 0 : previewLeft / UsedExpNeeded(shownLevel));
    Write(visualExpText, "+" + Numbers::General(visualExp));
    // The real fill belongs to the present level, so it is hidden once the preview reaches
    // another. At 80 of 100 with a preview of 50, the preview bar shows 30 towards the next level.
    Show(expBar, shownLevel == level);
    Show(visualExpBar, visualExp > 0);

    const std::string levelLabel = (addPrefix ? "Lv " : "") + fmt::to_string(shownLevel);
    Write(levelText, levelLabel);
    Write(levelRichText, addMaxLevel ? fmt::format("{}/{}", levelLabel, MaxLevel()) : levelLabel);
    if (atMax) {
        Write(expText, "");
    } else if (visualExp > 0) {
        Write(expText, fmt::format("<color={}>{}</color>/{}", previewColor, Numbers::General(previewLeft),
                                   Numbers::General(UsedExpNeeded(shownLevel))));
    } else {
        Write(expText, Numbers::General(exp) + "/" + Numbers::General(UsedExpNeeded(level)));
    }
}
