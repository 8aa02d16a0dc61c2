/*
 * Checks that the diary window's template agrees with the rest of the content. The fixture loads
 * the template anew for each test, and both tests read their lists from its controller: one
 * compares the bestiary with the enemy templates and the texts, the other looks up the
 * conversations of the chapters.
 */
#include <set>

#include "app/language/LanguageController.h"
#include "hub/diary/CharacterDiary.h"
#include "hub/diary/DiaryController.h"
#include "platform/core/Text.h"
#include "story/dialogue/DialogueSystem.h"
#include "support/Game.h"

namespace {

class DiaryContent : public HubTest {
protected:
    Ref<DiaryController> diary =
        Assets::Load<SceneObject>("templates/lodge/Diary Window")->GetComponent<DiaryController>();
};

}  // namespace

TEST_F(DiaryContent, EveryBearHasABestiaryPageInThreePartsInEveryLanguage) {
    std::set<std::string> pages;
    for (const Ref<CharacterDiary>& entry : diary->EnemyDiaries()) {
        pages.insert(entry->Name());
        EXPECT_TRUE(entry->icon && entry->pref) << entry->Name();
    }
    for (const std::string& path : Assets::PathsIn("templates/enemies")) {
        // The last part of the path is the enemy's id, so "templates/enemies/abc" asks for a page
        // named "abc".
        const std::string id = path.substr(path.rfind('/') + 1);
        EXPECT_TRUE(pages.contains(id)) << id << " has no page in the bestiary";
    }
    for (const LanguageType language : {LanguageType::EN, LanguageType::ID, LanguageType::PT, LanguageType::ES,
                                        LanguageType::CN, LanguageType::JP, LanguageType::KR}) {
        LanguageController::SetLanguage(language);
        for (const std::string& id : pages) {
            // Declared inside the loop, so a text found for one page can't vouch for the next.
            bool translated = false;
            const std::string text = LanguageController::GetText(id + " desc", translated);
            EXPECT_TRUE(translated) << id << " in language " << static_cast<int>(language);
            // Three parts mean two bars in the text, as in "a|b|c".
            EXPECT_EQ(Text::Split(text, '|').size(), 3u) << id << " in language " << static_cast<int>(language);
        }
    }
    // The language outlives the test, so English is set again for whatever runs next.
    LanguageController::SetLanguage(LanguageType::EN);
}

TEST_F(DiaryContent, EveryChapterNamesConversationsThatExist) {
    for (const DiaryController::ChapterConversation& chapter : diary->Chapters()) {
        for (const std::string& name : chapter.conversations)
            EXPECT_TRUE(DialogueSystem::FindConversation(name)) << chapter.chapterName << ": " << name;
    }
}
