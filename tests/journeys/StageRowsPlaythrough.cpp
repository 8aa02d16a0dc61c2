#include <map>
#include <set>
#include <sstream>

#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "liveops/events/GameEventData.h"
#include "liveops/offers/OfferSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/types/Values.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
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

/// The chapters played elsewhere: the story's, the prologue's two fights and the trail's battles.
bool PlayedElsewhere(const std::string& chapter) {
    return StageSpawner::GetChapterType(chapter) == "story" || chapter.starts_with("Tutorial") || chapter == "RGL";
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

}  // namespace

// Left out of the test run, for `make playthrough`: every stage row but the story's is started from the menu by taps
// and won once by the test player, with the heroes and weapons of a player who has come as far as the row expects.
TEST(Playthrough, EveryOtherStageRowIsWonOnce) {
    size_t rows = 0;
    size_t won = 0;
    for (const Loadout* loadout : loadouts) {
        const auto [its, wonOfIts] = PlayRowsOf(*loadout);
        rows += its;
        won += wonOfIts;
    }
    fmt::print("\nwon {} of {} rows\n", won, rows);
}
