/*
 * Checks how a chosen language is stored, how texts are translated with their fallbacks, and how
 * numbers and dates are written in several languages. The fixture gives the game's service a
 * two-row language sheet, loads it and then starts counting language changes. The tests choose a
 * language through LanguageController and read the outcome from the controller, from the stored
 * settings, or from labels spawned as XML, which need frames to run before their text is checked.
 */
#include "app/language/LanguageController.h"
#include "app/language/TextLanguage.h"
#include "data/tables/SHVAsset.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Label.h"
#include "service/Service.h"
#include "support/Game.h"

namespace {

class Languages : public BareGameTest {
protected:
    Languages() {
        Json rows = Json::Array();
        // Only the first row spells out std::tuple: the element type is deduced from it, and the
        // second braced row is converted to that type. The empty Indonesian cell of "pass" is what
        // the fallback test depends on.
        for (const auto& [id, en, indonesian, portuguese] :
             {std::tuple{"play", "Play", "Main", "Jogar"}, {"pass", "Pass", "", "Passe"}}) {
            Json row = Json::Object();
            row.Set("id", id);
            row.Set("textEN", en);
            row.Set("textID", indonesian);
            row.Set("textPT", portuguese);
            rows.Add(std::move(row));
        }
        game.GetService().Sheets().SetRows("large", "Language Data", std::move(rows));
        // The rows have to be in the service before this pull, and the half second that follows
        // lets it finish before a test asks for a text.
        SHVAsset::Large().PullData({});
        game.Run(0.5);
        // Subscribed after the sheet has loaded, so the count holds what a test itself causes.
        LanguageController::onLanguageChanged.SubscribeForever([this] { ++changes; });
    }

    int changes = 0;
};

}  // namespace

TEST_F(Languages, TheStoredChoiceIsReadInExactCaseAndAnOldNameIsRewritten) {
    // Nothing is stored yet, so Init answers false. The loop below shows that it answers true for
    // a stored value, even one it doesn't recognise.
    EXPECT_FALSE(LanguageController::Init());

    // "SP" is the old name of ES and is written back as "ES". "pt" differs from "PT" in case, so
    // it counts as unknown like "Klingon": English is chosen and "EN" replaces the stored text.
    const std::vector<std::tuple<std::string, LanguageType, std::string>> cases{{"PT", LanguageType::PT, "PT"},
                                                                                {"SP", LanguageType::ES, "ES"},
                                                                                {"pt", LanguageType::EN, "EN"},
                                                                                {"Klingon", LanguageType::EN, "EN"}};
    for (const auto& [stored, language, storedAfter] : cases) {
        StoredSettings::SetString("language", stored);
        EXPECT_TRUE(LanguageController::Init()) << stored;
        EXPECT_EQ(LanguageController::CurrentLanguage(), language) << stored;
        EXPECT_EQ(StoredSettings::GetString("language"), storedAfter) << stored;
    }
}

TEST_F(Languages, ChoosingTheCurrentLanguageStoresItWithoutMakingAnythingStale) {
    // English is already current here, so the choice is saved but no change is announced.
    // Indonesian differs, so the count goes from 0 to 1.
    LanguageController::SetLanguage(LanguageType::EN);
    EXPECT_EQ(StoredSettings::GetString("language"), "EN");
    EXPECT_EQ(changes, 0);
    LanguageController::SetLanguage(LanguageType::ID);
    EXPECT_EQ(changes, 1);
}

TEST_F(Languages, AMissingTranslationFallsBackToEnglishAndAnUnknownIdToNothing) {
    LanguageController::SetLanguage(LanguageType::ID);
    bool translated = true;
    EXPECT_EQ(LanguageController::GetText("play", translated), "Main");
    EXPECT_TRUE(translated);
    // "pass" has a row but no Indonesian text, so English is returned and the flag turns false,
    // which tells a caller that the text is a substitute.
    EXPECT_EQ(LanguageController::GetText("pass", translated), "Pass");
    EXPECT_FALSE(translated);
    EXPECT_EQ(LanguageController::GetText("nowhere", translated), "");
    EXPECT_FALSE(translated);
    // Translate starts from a visible text instead of an id, and hands back an unmatched text
    // unchanged where GetText gives an empty string.
    EXPECT_EQ(LanguageController::Translate("Play"), "Main");
    EXPECT_EQ(LanguageController::Translate("Nowhere"), "Nowhere");
}

TEST_F(Languages, ALabelWithoutAnIdIsLookedUpUnderItsTextInLowerCase) {
    LanguageController::SetLanguage(LanguageType::PT);
    // The first label has no id, so "Play" is looked up as "play". The second has the same text
    // but opts out of translation, and the third finds no row and keeps its words.
    const auto screen = game.SpawnXml(R"(<Canvas name="Screen">
        <Label name="Play" text="Play" /><Label name="Named" text="Play" translate="false" />
        <Label name="Unknown" text="Nowhere" /></Canvas>)");
    game.Step(2);
    EXPECT_EQ(screen->At("Play").GetComponent<Label>()->Text(), "Jogar");
    EXPECT_EQ(screen->At("Named").GetComponent<Label>()->Text(), "Play");
    EXPECT_EQ(screen->At("Unknown").GetComponent<Label>()->Text(), "Nowhere");
}

TEST_F(Languages, AWindowOpenedAtTheEndOfAFrameIsDrawnTranslated) {
    LanguageController::SetLanguage(LanguageType::PT);
    const auto screen = game.SpawnXml(R"(<Canvas name="Screen">
        <Label name="Play" text="Play" /><Panel name="Window" active="false"><Label name="Play" text="Play" /></Panel></Canvas>)");
    game.Step();
    // The routine runs on the label outside the window, which is already active. It opens the
    // window once the frame's ordinary work is over, the latest moment at which a label can still
    // appear untranslated.
    screen->At("Play").GetComponent<Label>()->StartRoutine(
        Routines::After(Wait::EndOfFrame(), [screen] { screen->At("Window").SetActive(true); }));
    // One step has to both open the window and translate its label. A second step would hide a
    // frame drawn in English.
    game.Step();
    EXPECT_EQ(screen->At("Window/Play").GetComponent<Label>()->Text(), "Jogar");
}

TEST_F(Languages, WritesAmountsWithTheThousandsSeparatorOfTheLanguage) {
    // 999 is too short for a separator, and -5040 shows that the sign stays outside the grouping.
    const std::tuple<LanguageType, int64_t, const char*> cases[] = {
        {LanguageType::EN, 1250, "1,250"},     {LanguageType::ES, 1250, "1.250"},
        {LanguageType::JP, 250540, "250,540"}, {LanguageType::PT, 1000000, "1.000.000"},
        {LanguageType::KR, 999, "999"},        {LanguageType::EN, -5040, "-5,040"}};
    for (const auto& [language, amount, text] : cases) {
        LanguageController::SetLanguage(language);
        EXPECT_EQ(LanguageController::Number(amount), text);
    }
}

TEST_F(Languages, WritesDatesInTheOrderAndWordsOfTheLanguage) {
    // Day 13 can't be taken for a month, so swapped parts would show. Hour 17 tells the 12-hour
    // clock from the 24-hour one, and minute 5 shows that minutes are padded while the month
    // isn't.
    const DateTime when(2027, 1, 13, 17, 5, 26);
    const struct {
        LanguageType language;
        const char* date;
        const char* withTime;
        const char* monthDay;
    } cases[] = {{LanguageType::EN, "1/13/2027", "1/13/2027 5:05:26 PM", "January 13"},
                 {LanguageType::ES, "13/1/2027", "13/1/2027 17:05:26", "13 de enero"},
                 {LanguageType::ID, "13/1/2027", "13/1/2027 17:05:26", "13 Januari"},
                 {LanguageType::JP, "2027/1/13", "2027/1/13 17:05:26", "1月13日"},
                 {LanguageType::KR, "2027. 1. 13.", "2027. 1. 13. 17:05:26", "1월 13일"}};
    for (const auto& [language, date, withTime, monthDay] : cases) {
        LanguageController::SetLanguage(language);
        EXPECT_EQ(LanguageController::Date(when), date);
        EXPECT_EQ(LanguageController::Date(when, true), withTime);
        EXPECT_EQ(LanguageController::MonthDay(when), monthDay);
    }
    // Ends on English instead of on Korean, the last case of the table.
    LanguageController::SetLanguage(LanguageType::EN);
}
