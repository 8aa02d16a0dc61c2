#include <map>
#include <set>
#include <sstream>

#include "app/navigation/UIFunctions.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "liveops/events/GameEventData.h"
#include "liveops/offers/OfferSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/types/Values.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "roguelike/events/RoguelikeEventChoiceSO.h"
#include "roguelike/events/RoguelikeRandomEvent.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "stages/bosses/BossController.h"
#include "stages/progress/BossContinousSave.h"
#include "stages/progress/StageSave.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"
#include "story/ConversationParser.h"
#include "support/Campaign.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/RoguelikeTrail.h"
#include "support/TestPlayer.h"

namespace {

/// What a player has come to at a point of the story: the story cleared, her heroes' level and the weapons in their
/// slots, as the story's playthrough shows them there.
struct Loadout {
    const char* name;
    /// The last story stage cleared.
    int chapter;
    int stage;
    int heroLevel;
    std::array<std::pair<const char*, int>, 3> weapons;
};

const Loadout firstHalf{"after 1-7", 1, 7, 7, {{{"rpg_t1", 6}, {"ar_t1", 5}, {"gr_t1", 4}}}};
const Loadout firstChapter{"after 1-15", 1, 15, 13, {{{"rpg_t1", 19}, {"gr_t1", 19}, {"ar_t1", 19}}}};
const Loadout secondChapter{"after 2-15", 2, 15, 22, {{{"rpg_t1", 30}, {"gr_t1", 30}, {"ar_t4", 25}}}};
const Loadout thirdChapter{"after 3-15", 3, 15, 32, {{{"rpg_t2", 40}, {"ar_t4", 40}, {"gr_t2", 40}}}};
const std::array<const Loadout*, 4> loadouts{&firstHalf, &firstChapter, &secondChapter, &thirdChapter};

/// The roguelike's battles, a row a map, which its map's nodes start.
constexpr const char* trailChapter = "RGL";

/// The chapters played elsewhere or otherwise: the story's, the prologue's two fights and the roguelike's battles.
bool PlayedElsewhere(const std::string& chapter) {
    return StageSpawner::GetChapterType(chapter) == "story" || chapter.starts_with("Tutorial") ||
           chapter == trailChapter;
}

/// Chapters whose stages follow one another in one run from the first, each a wave or a level of it.
bool IsChain(const std::string& chapter) {
    return chapter == "LST" || chapter == "GLD";
}

/// The loadout that a row expects of the player who reaches it. Each chapter opens from the menu; its first stages
/// are for a player in the first chapter, and its last for one who has come further.
const Loadout& Fitting(const std::string& id) {
    static const std::map<std::string, const Loadout*> rows = {
        {"DST-1", &firstHalf},     {"DST-2", &firstChapter},  {"DST-3", &secondChapter}, {"HCL-1", &firstHalf},
        {"HCL-2", &firstChapter},  {"HCL-3", &secondChapter}, {"RQC-1", &firstHalf},     {"RQC-2", &firstChapter},
        {"RQC-3", &secondChapter}, {"BIM-1", &firstHalf},     {"BIM-2", &firstChapter},  {"BIM-3", &secondChapter},
        {"SLN-1", &firstHalf},     {"SLN-2", &firstChapter},  {"SLN-3", &secondChapter}, {"HCB-1", &firstHalf},
        {"HCB-2", &firstChapter},  {"HCB-3", &secondChapter}, {"BPC-1", &firstHalf},     {"BPC-2", &firstChapter},
        {"BPC-3", &secondChapter}, {"ICB-1", &firstHalf},     {"ICB-2", &firstChapter},  {"ICB-3", &secondChapter},
        {"CVN-1", &firstHalf},     {"CVN-2", &firstChapter},  {"CVN-3", &firstChapter},  {"CVN-4", &secondChapter},
        {"CVN-5", &secondChapter}, {"CVN-6", &thirdChapter},  {"RPS-1", &firstChapter},  {"RPS-2", &secondChapter},
        {"RPS-3", &secondChapter}, {"RPS-4", &thirdChapter},  {"RPS-5", &thirdChapter},  {"GR-1", &firstChapter},
        {"CV-1", &secondChapter},  {"MB-1", &thirdChapter},
    };
    if (const auto row = rows.find(id); row != rows.end()) return *row->second;
    const std::string chapter = StageSpawner::GetChapter(id);
    const int number = StageSpawner::GetStage(id);
    if (chapter == "MR") return number <= 5 ? firstChapter : number <= 10 ? secondChapter : thirdChapter;
    if (chapter == "LST") return thirdChapter;
    if (chapter == "GLD") return firstChapter;
    return number <= 1 ? firstHalf : firstChapter;
}

struct Row {
    std::string id;
    std::string chapter;
};

/// Every row outside the chapters played elsewhere, in the sheet's order, of that loadout.
std::vector<Row> RowsOf(const Loadout& loadout) {
    std::vector<Row> rows;
    for (const std::shared_ptr<StageData>& row : SHVAsset::Main().GetSheet<StageData>()) {
        const std::string chapter = StageSpawner::GetChapter(row->id);
        if (PlayedElsewhere(chapter) || &Fitting(row->id) != &loadout) continue;
        rows.push_back({row->id, chapter});
    }
    return rows;
}

/// A record of a player come so far: every hero hers at the loadout's level, with its weapons raised, the story
/// cleared up to its point, and the menu's tutorials, offers and stories of a player so far along behind her.
void PrepareSave(const Loadout& loadout) {
    SaveDataSecure& save = *DataStorage::currentData;
    for (int chapter = 1; chapter <= loadout.chapter; ++chapter) {
        const int last = chapter < loadout.chapter ? 15 : loadout.stage;
        for (int stage = 1; stage <= last; ++stage) save.stageResults[fmt::format("{}-{}", chapter, stage)] = {120};
    }
    std::array<std::string, 3> slots;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const auto& [weapon, level] = loadout.weapons[slot];
        slots[slot] = weapon;
        Lists::AddUnique(save.unlockedWeapons, std::string(weapon));
        save.levelWeapons[weapon] = level;
    }
    for (const auto& [name, hero] : DataStorage::instance->allCharacters) {
        if (!CharacterSelect::IsCharacterUnlocked(name)) Inventory::AddItem(Text::ToLower(name), 1);
        CharacterProgressSecure& progress = save.charactersProgress.At(name);
        progress.level = loadout.heroLevel;
        for (size_t slot = 0; slot < slots.size(); ++slot) progress.equippedWeapons[slot] = slots[slot];
    }
    DataStorage::CharacterWeaponsToPref();
    // The rows for a player less far along are behind her.
    const auto before = [&](const Loadout& other) {
        return std::ranges::find(loadouts, &other) < std::ranges::find(loadouts, &loadout);
    };
    for (const std::shared_ptr<StageData>& row : SHVAsset::Main().GetSheet<StageData>()) {
        const std::string chapter = StageSpawner::GetChapter(row->id);
        if (PlayedElsewhere(chapter) || !before(Fitting(row->id))) continue;
        save.stageResults[row->id] = {120};
        if (chapter == "CVN")
            save.caveFloorsCompleted = std::max(save.caveFloorsCompleted, StageSpawner::GetStage(row->id));
        if (chapter == "RPS")
            save.bossContinousSave.clearRank =
                std::max(save.bossContinousSave.clearRank, StageSpawner::GetStage(row->id) - 1);
    }
    save.firstGacha = true;
    save.reviewAsked = true;
    if (ConversationParser::allConversations) {
        for (const auto& [name, conversation] : *ConversationParser::allConversations)
            Lists::AddUnique(save.conversationsWatched, name);
    }
    save.firstOfferStart = DateTime::Max();
    for (const OfferData& offer : OfferSystem::allOffers) save.offersShownDate[offer.id] = save.onlineTime;
    DataStorage::Save();
}

/// A Wednesday on which every event's stages are open.
DateTime EventsOpen() {
    return *DateTime::Parse("2027-03-03T05:00:00");
}

std::string Clock(float seconds) {
    return fmt::format("{:>2}:{:02}", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
}

void Report(const std::string& id, const std::string& result, float seconds, float health, const std::string& note) {
    fmt::print("{:>15}  {:<5} {}  health {:>3}%  {}\n", id, result, Clock(seconds),
               static_cast<int>(std::lround(std::max(health, 0.f) * 100)), note);
    std::fflush(stdout);
}

float HeroHealth() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && hero->unit ? std::max(hero->unit->GetHealthPercent(), 0.f) : 0;
}

Ref<BossController> Boss() {
    for (const Ref<Unit>& unit : GameController::Units(Alliance::enemy)) {
        if (const Ref<BossController> boss = unit ? unit->GetComponent<BossController>() : nullptr) return boss;
    }
    return nullptr;
}

/// The chapter button of the stage select that opens that chapter's list.
Ref<Button> ChapterButton(const std::string& chapter) {
    const Ref<StageSelect> select = World::FindComponents<StageSelect>().front();
    const auto* codes = ValueView::Of(*select).At("chapterCodes").As<std::vector<std::string>>();
    const auto* buttons = ValueView::Of(*select).At("chapterButtons").As<std::vector<Ref<Button>>>();
    const auto code = std::ranges::find(*codes, chapter);
    if (code == codes->end()) throw std::runtime_error("no chapter button opens " + chapter);
    return buttons->at(static_cast<size_t>(code - codes->begin()));
}

bool IsEventChapter(const std::string& chapter) {
    for (const auto& event : SHVAsset::Main().GetSheet<GameEventData>())
        if (event->stageChapter == chapter) return true;
    return false;
}

/// From the main menu by taps into the detail of that stage, on easy.
void OpenDetail(Game& game, const Row& row) {
    Journeys::ClearGreetings(game);
    game.Tap("Main Menu/Play");
    game.Run(0.5);
    if (row.chapter == "CVN") {
        game.Tap(ChapterButton(row.chapter));
        game.Run(0.5);
        game.Tap(fmt::format("{} F", StageSpawner::GetStage(row.id)));
        game.Run(0.5);
        game.Tap("Floor Detail/Enter");
    } else if (row.chapter == "RPS") {
        game.Tap(ChapterButton(row.chapter));
        game.Run(0.5);
        game.Tap("Boss Rush Window/Challenge");
    } else if (IsEventChapter(row.chapter)) {
        game.Tap("Event Chapters/" + row.chapter);
        game.Run(0.5);
        game.Tap(row.id);
    } else {
        game.Tap(ChapterButton(row.chapter));
        game.Run(0.5);
        game.Tap(Journeys::StageButton(row.id));
    }
    Journeys::AwaitStageDetail(game, row.id);
    game.Run(0.3);
    if (StageSelect::difficulty != Difficulty::easy && game.CanTap("Stage Detail/Difficulties/Easy"))
        game.Tap("Stage Detail/Difficulties/Easy");
}

/// Why the menu would not start that stage today, or none when it would.
std::optional<std::string> Allowance(const std::string& id) {
    const std::string type = StageSpawner::GetChapterType(StageSpawner::GetChapter(id));
    const SaveDataSecure& save = *DataStorage::currentData;
    if (type == "blueprint" && save.energyBlueprint <= 0) return "the day's blueprint tickets are spent";
    if (type == "talent" && save.energyTalent <= 0) return "the day's talent tickets are spent";
    if (StageSave::GetLimit(id) > 0 && StageSave::GetCount(id) >= StageSave::GetLimit(id))
        return "its limit is reached";
    if (StageSave::GetStageData(id)->stageType == StageType::bossContinous && save.bossContinousSave.chanceLeft <= 0)
        return "the day's chances are spent";
    return std::nullopt;
}

/// One run of a chain from its first stage: each wave or level that follows counts as a win of the stage before.
void PlayChain(Game& game, const std::vector<Row>& chain, std::set<std::string>& won) {
    OpenDetail(game, chain.front());
    std::string current = chain.front().id;
    float since = 0;
    const auto watch = [&] {
        const std::string now = StageSpawner::stageData->id;
        if (now == current) return;
        const float at = GameController::instance->ElapsedTime();
        Report(current, "won", at - since, HeroHealth(), "(and on in the same run)");
        won.insert(current);
        current = now;
        since = at;
    };
    bool byTheClock = false;
    bool fell = false;
    game.Tap("Stage Detail/Start");
    const Journeys::Attempt run = Journeys::PlayStarted(game, current, Campaign::Prepare, [&] {
        watch();
        if (GameController::instance->IsWinShowing() && GameController::timeLimit > 0)
            byTheClock = GameController::timeLimit - GameController::instance->ElapsedTime() <= 0.1f;
        if (!PlayerController::Instance()->IsAlive()) fell = true;
    });
    // The last wave or level is won when she stands at the end and the clock did not end it.
    const bool last = run.won && !fell && !byTheClock;
    Report(current, last ? "won" : "lost", run.seconds - since, run.health,
           fell         ? "(she fell, which ends the run)"
           : byTheClock ? "(the clock ended the run)"
                        : "");
    if (last) won.insert(current);
}

/// Plays a row until it is won or the day's allowance for it runs out. False when tomorrow must come first.
bool PlayRow(Game& game, const Row& row, std::set<std::string>& won) {
    for (int attempt = 1;; ++attempt) {
        if (const std::optional<std::string> why = Allowance(row.id)) {
            fmt::print("{:>15}  waits for the next day: {}\n", row.id, *why);
            return false;
        }
        OpenDetail(game, row);
        const std::string hero = CharacterSelect::SelectedCharacter()->Name();
        if (!game.CanUse("Stage Detail/Start")) {
            Report(row.id, "shut", 0, 0, "(its start button does not answer)");
            game.Tap("Stage Detail/Frame/Close");
            game.PressBack();
            game.Run(0.5);
            return true;
        }
        float bossLeft = 1;
        bool fell = false;
        game.Tap("Stage Detail/Start");
        const Journeys::Attempt run = Journeys::PlayStarted(game, row.id, Campaign::Prepare, [&] {
            if (const Ref<BossController> boss = Boss()) bossLeft = boss->GetComponent<Unit>()->GetHealthPercent();
            if (!PlayerController::Instance()->IsAlive()) fell = true;
        });
        // Where her fall ends the run as a win, she has not won it by play.
        const bool byPlay = run.won && !fell;
        std::string note = fmt::format("({}, attempt {})", hero, attempt);
        if (row.chapter == "RPS" && !byPlay) note += fmt::format(", its boss left at {}%", std::lround(bossLeft * 100));
        if (run.won && fell) note += ", she fell, which ends the run";
        Report(row.id, byPlay ? "won" : "lost", run.seconds, run.health, note);
        if (byPlay) {
            won.insert(row.id);
            return true;
        }
        // A lost boss rush is fought on by the next hero; another stage she tries once more.
        if (row.chapter != "RPS" && attempt >= 2) return true;
    }
}

/// Plays the rows of a loadout day after day, as the tickets, chances and limits allow, from a fresh install
/// prepared for it. How many rows it has, and how many of them were won.
std::pair<size_t, size_t> PlayRowsOf(const Loadout& loadout) {
    Install install(EventsOpen());
    EXPECT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        PrepareSave(loadout);
        std::string noted;
        for (const Row& row : RowsOf(loadout)) {
            noted += row.id + "\n";
            install.Note("opens " + row.id, StageSave::GetStageData(row.id)->expireBase.start.ToString());
        }
        install.Note("rows", noted);
    }));
    std::vector<Row> rows;
    std::string line;
    for (std::istringstream noted(install.Noted("rows")); std::getline(noted, line);)
        rows.push_back({line, StageSpawner::GetChapter(line)});
    fmt::print("\n{} rows for a player {}: heroes lv {}, {} lv {}, {} lv {}, {} lv {}\n", rows.size(), loadout.name,
               loadout.heroLevel, loadout.weapons[0].first, loadout.weapons[0].second, loadout.weapons[1].first,
               loadout.weapons[1].second, loadout.weapons[2].first, loadout.weapons[2].second);
    install.Note("next", "0");
    install.Note("won", "");
    install.Note("tomorrow", "no");
    // When a row of an event opens later than today, as the autumn's does.
    const auto opensLater = [&](size_t row) -> std::optional<DateTime> {
        const std::optional<DateTime> opens = DateTime::Parse(install.Noted("opens " + rows[row].id));
        return opens && *opens > install.DeviceClock().UtcNow() ? opens : std::nullopt;
    };
    // A launch a session: it ends with the day's allowance of a row, which the next day renews, with a fault, or
    // before a row that opens later, which the next session plays on its first morning.
    constexpr int sessions = 12;
    for (int session = 0; session < sessions && std::stoul(install.Noted("next")) < rows.size(); ++session) {
        if (install.Noted("tomorrow") == "yes") install.DeviceClock().Advance(TimeSpan::FromDays(1));
        install.Note("tomorrow", "no");
        if (const std::optional<DateTime> opens = opensLater(std::stoul(install.Noted("next"))))
            install.DeviceClock().SetUtcNow(*opens + TimeSpan::FromHours(5));
        install.Launch([&](Game& game) {
            // The playability test says so in the log when a boss rush's last chance of the day is spent.
            game.errors.Allow("boss continous false");
            Journeys::ReachMenu(game);
            for (size_t next = std::stoul(install.Noted("next")); next < rows.size();) {
                if (opensLater(next)) {
                    install.Note("next", std::to_string(next));
                    return;
                }
                const Row& row = rows[next];
                std::set<std::string> won;
                size_t after = next + 1;
                bool today = true;
                try {
                    if (IsChain(row.chapter)) {
                        std::vector<Row> chain;
                        for (after = next; after < rows.size() && rows[after].chapter == row.chapter; ++after)
                            chain.push_back(rows[after]);
                        PlayChain(game, chain, won);
                    } else {
                        today = PlayRow(game, row, won);
                        if (!today) after = next;
                    }
                } catch (const std::exception& error) {
                    ADD_FAILURE() << row.id << ": " << error.what();
                    Report(row.id, "fault", 0, 0, error.what());
                    today = false;
                }
                install.Note("next", std::to_string(after));
                std::string noted = install.Noted("won");
                for (const std::string& id : won) noted += id + "\n";
                install.Note("won", noted);
                if (!today) {
                    install.Note("tomorrow", after == next ? "yes" : "no");
                    return;
                }
                next = after;
            }
        });
    }
    std::set<std::string> won;
    for (std::istringstream noted(install.Noted("won")); std::getline(noted, line);) won.insert(line);
    for (const Row& row : rows) EXPECT_TRUE(won.contains(row.id)) << row.id << " was not won " << loadout.name;
    return {rows.size(), won.size()};
}

/// The level of a run's hero and her weapons at the start battle of that map: a run's way across a map holds about
/// four battles, each of whose rewards raises both five levels.
int TrailLevel(int map) {
    return 10 + 20 * (map - 1);
}

float RunHealth() {
    return RoguelikeSaveData::Instance().currentHealth;
}

/// Closes what a reward shows, the coins and a weapon that may follow them, each once its button answers.
void CloseGifts(Game& game) {
    for (int look = 0, quiet = 0; look < 60 && quiet < 4; ++look) {
        game.Run(0.3);
        const Ref<SceneObject> gift = World::Find("Items Earned");
        if (gift && gift->IsActiveInHierarchy()) {
            quiet = 0;
            if (game.CanTap("Items Earned/Body/OK"))
                game.Tap("Items Earned/Body/OK");
            else if (game.CanTap("Items Earned/OK"))
                game.Tap("Items Earned/OK");
        } else {
            ++quiet;
        }
    }
    RoguelikeTrail::ClearPopUps(game);
}

/// A battle of the roguelike's map, started by the tap on its node and played to its end; a won one's reward is the
/// level up. Whether it was won.
bool PlayTrailBattle(Game& game, const std::string& node, const std::string& id, const std::string& which) {
    const int level = RoguelikeSaveData::Instance().characterProgress.level;
    game.Tap(node);
    Journeys::AwaitStage(game);
    EXPECT_EQ(StageSpawner::stageData->id, id);
    TestPlayer player(game);
    Campaign::Prepare(player);
    player.PlayUntil(
        id, [] { return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing(); },
        900);
    const bool won = GameController::instance->IsWinShowing();
    Report(id, won ? "won" : "lost", GameController::instance->ElapsedTime(), HeroHealth(),
           fmt::format("({}, lv {})", which, level));
    if (!won) return false;
    game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
    game.Tap("Win Window/Frame/Body/Answers/Main Menu");
    game.RunUntil(
        "the map or the boss's talk",
        [] {
            return (Scenes::ActiveName() == "Roguelike" || Scenes::ActiveName() == "Dialogue") &&
                   !UIFunctions::IsLoading();
        },
        20);
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
    Journeys::AwaitScene(game, "Roguelike");
    game.RunUntil(
        "the reward", [&] { return game.CanTap("Battle Reward Window/Frame/Body/Page/Choices/Level Up Choice"); }, 10);
    game.Tap("Battle Reward Window/Frame/Body/Page/Choices/Level Up Choice");
    CloseGifts(game);
    return true;
}

/// Along the map's row of nodes between the start and the boss, as a player low on health goes: the event's first
/// choice, the treasure, a rest at the camp, and at the shop as much healing as her coins buy.
void WalkTrailRow(Game& game) {
    const float arrived = RunHealth();
    game.Tap("Map Screen/Plane/Columns/Column 1/Slot 1/Node 1");
    game.Run(0.3);
    const Ref<RoguelikeRandomEvent> event = World::FindComponent<RoguelikeRandomEvent>();
    if (!event || !event->CurrentEvent()) throw std::runtime_error("the event node opened no event");
    game.Tap("Event Window/Frame/Body/Page/Words/Next");
    game.Run(0.3);
    game.Tap("Event Window/Frame/Body/Page/Words/Choices/" + event->CurrentEvent()->choices.front().choiceTitle);
    game.RunUntil("the event's ending", [&] { return event->IsDone(); }, 20);
    // What the ending gives shows over its last words.
    CloseGifts(game);
    game.Tap("Event Window/Frame/Body/Page/Words/Next");
    CloseGifts(game);
    const float afterEvent = RunHealth();
    game.Tap("Map Screen/Plane/Columns/Column 2/Slot 4/Node 4");
    CloseGifts(game);
    game.Tap("Map Screen/Plane/Columns/Column 3/Slot 7/Node 7");
    game.Run(1);
    game.Tap(RunHealth() < 1 ? "Camp Window/Frame/Body/Page/Choices/Heal"
                             : "Camp Window/Frame/Body/Page/Choices/Train");
    game.Run(0.6);
    const float afterCamp = RunHealth();
    game.Tap("Map Screen/Plane/Columns/Column 4/Slot 10/Node 10");
    game.Run(1);
    for (int bought = 0;
         bought < 3 && RunHealth() < 0.9f && game.CanUse("Shop Window/Frame/Body/Page/Wares/Services/Heal"); ++bought) {
        game.Tap("Shop Window/Frame/Body/Page/Wares/Services/Heal");
        game.Run(0.8);
    }
    const float afterShop = RunHealth();
    game.Tap("Shop Window/Frame/Body/Page/Keeper/Leave");
    game.Run(2.5);
    if (!RoguelikeMap::GetNode(10)->completed) throw std::runtime_error("the shop was not left");
    fmt::print("{:>15}  on: health {}% after the battle, {}% after the event, {}% after the camp, {}% after the shop\n",
               "", std::lround(arrived * 100), std::lround(afterEvent * 100), std::lround(afterCamp * 100),
               std::lround(afterShop * 100));
}

/// Each of the roguelike's maps, from the menu's door onto it, through its start battle and along a row of its
/// nodes to its boss, with a run's hero of the level that a run has there. How many rows there are, and how many of
/// them were won: a map's row is won with its boss.
std::pair<size_t, size_t> PlayTrailRows() {
    Install rows;
    EXPECT_TRUE(rows.Launch(
        [&](Game& game) {
            game.AwaitData();
            std::string noted;
            for (const std::shared_ptr<StageData>& row : SHVAsset::Main().GetSheet<StageData>())
                if (StageSpawner::GetChapter(row->id) == trailChapter) noted += row->id + "\n";
            rows.Note("rows", noted);
        },
        Game::NoScene()));
    std::vector<std::string> ids;
    std::string line;
    for (std::istringstream noted(rows.Noted("rows")); std::getline(noted, line);) ids.push_back(line);
    fmt::print("\n{} maps of the roguelike, Vovev of the run and her weapons at lv {} on the first, {} more a map\n",
               ids.size(), TrailLevel(1), TrailLevel(2) - TrailLevel(1));
    size_t won = 0;
    for (const std::string& id : ids) {
        const int map = StageSpawner::GetStage(id);
        Install install(EventsOpen());
        EXPECT_TRUE(install.Launch([&](Game& game) {
            Journeys::ReachMenu(game);
            PrepareSave(firstChapter);
            RoguelikeTrail::LayOut({.map = map, .level = TrailLevel(map)});
            DataStorage::Save();
        }));
        install.Note("won", "no");
        EXPECT_TRUE(install.Launch([&](Game& game) {
            Journeys::OpenRoguelikeMap(game);
            if (!PlayTrailBattle(game, "Map Screen/Plane/Start", id, "its start")) return;
            WalkTrailRow(game);
            if (PlayTrailBattle(game, "Map Screen/Plane/Boss", id, "its boss")) install.Note("won", "yes");
        }));
        const bool byPlay = install.Noted("won") == "yes";
        EXPECT_TRUE(byPlay) << id << " was not won";
        won += byPlay;
    }
    return {ids.size(), won};
}

}  // namespace

// Left out of the test run, for `make playthrough`: every stage row but the story's is started from the menu by taps
// and won once by the test player, with the heroes and weapons of a player who has come as far as the row expects;
// the roguelike's from its map, with a run's hero.
TEST(Playthrough, EveryOtherStageRowIsWonOnce) {
    size_t rows = 0;
    size_t won = 0;
    for (const Loadout* loadout : loadouts) {
        const auto [its, wonOfIts] = PlayRowsOf(*loadout);
        rows += its;
        won += wonOfIts;
    }
    const auto [maps, mapsWon] = PlayTrailRows();
    rows += maps;
    won += mapsWon;
    fmt::print("\nwon {} of {} rows\n", won, rows);
}
