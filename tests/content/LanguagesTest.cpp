/*
 * Looks for texts that a player could meet untranslated. It gathers them from the labels in source
 * scenes and templates and from the columns of several tables, then looks for their rows in the
 * large sheet set. Other tests check the rows themselves: a text in each language, with the same
 * places for code to fill.
 */
#include <regex>

#include "app/language/LanguageData.h"
#include "app/language/TextLanguage.h"
#include "liveops/announcements/AnnouncementData.h"
#include "liveops/mail/MailboxData.h"
#include "liveops/offers/OfferData.h"
#include "liveops/quests/QuestData.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/XmlNode.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Text.h"
#include "progression/inventory/ItemData.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

namespace {

bool HasWords(const std::string& text) {
    // Tags are removed first, so that their own letters don't count as words. Two small Latin
    // letters in a row make a word: "Play" needs a translation, while "<b>12</b>" and "OK" don't.
    static const std::regex markup("<[^>]*>");
    static const std::regex word("[a-z]{2}");
    return std::regex_search(std::regex_replace(text, markup, ""), word);
}

/// The places such as "{0}" and "[times]" that code fills.
std::set<std::string> PlacesIn(const std::string& text) {
    // From "{0} of [times]" this takes "{0}" and "[times]". As a set it ignores order and repeats,
    // so a translation may move a place or use it twice. Square brackets count only when a small
    // letter follows, so "[Times]" is plain text.
    static const std::regex place(R"(\{\w+\}|\[[a-z]\w*\])");
    return {std::sregex_token_iterator(text.begin(), text.end(), place), {}};
}

void ExpectRowsForLabels(const SceneObject& root, const std::string& file) {
    // Labels on inactive objects count too, as they can be shown later.
    for (const Ref<TextLanguage>& label : root.GetComponentsInChildren<TextLanguage>(Inactive::include)) {
        if (!HasWords(label->Id())) continue;
        EXPECT_TRUE(HasRow<LanguageData>(label->Id(), SheetSet::large))
            << file << ": " << label->Self().Path() << " (see docs/language.md)";
    }
}

}  // namespace

TEST_F(Content, EveryLabelIsTranslated) {
    for (const std::string& path : AssetFiles::List(".", ".xml")) {
        const bool isShipped = std::filesystem::exists(AssetFiles::SourceFolder() / (path + ".xml"));
        // The order matters: the root element is read only for files that have a source and aren't
        // "layers".
        if (!isShipped || path == "layers" || AssetFiles::FindXml(path)->name == "Fragment") continue;
        if (path.starts_with("scenes/")) {
            // The scene's name is what follows the first slash, so "scenes/abc" builds "abc". A
            // scene is built as live objects and has to be destroyed before the next one; a
            // template is only looked up.
            SceneObject& scene = Assets::BuildScene(path.substr(path.find('/') + 1));
            ExpectRowsForLabels(scene, path);
            scene.DestroyNow();
        } else if (const Ref<SceneObject> root = Assets::Find<SceneObject>(path)) {
            ExpectRowsForLabels(*root, path);
        }
    }
}

TEST_F(Content, EveryTextHasAllLanguages) {
    ForEachRow<LanguageData>(
        [](const LanguageData& row) {
            for (const LanguageType language : EnumValues<LanguageType>()) {
                EXPECT_NE(row.In(language), "") << EnumName(language);
                // Compares with the English text, so a translation that drops "{0}" or alters its
                // name fails even though it isn't empty.
                EXPECT_EQ(PlacesIn(row.In(language)), PlacesIn(row.textEN)) << EnumName(language);
            }
        },
        SheetSet::large);
}

namespace {

/// A description is written in every language, or in none, when the game words it itself.
void ExpectAllOrNone(const Descriptions& descriptions, const std::string& id) {
    // The first text decides whether the others are required.
    if (descriptions.texts[0].empty()) return;
    for (size_t i = 1; i < descriptions.texts.size(); ++i)
        EXPECT_NE(descriptions.texts[i], "") << id << " lacks its " << Descriptions::columns[i];
}

}  // namespace

TEST_F(Content, EveryDescriptionOfTheTablesHasAllLanguages) {
    ForEachRow<ItemData>([](const ItemData& row) { ExpectAllOrNone(row.descriptions, row.id); });
    ForEachRow<QuestData>([](const QuestData& row) { ExpectAllOrNone(row.descriptions, row.id); });
    ForEachRow<OfferData>([](const OfferData& row) { ExpectAllOrNone(row.descriptions, row.id); });
}

// The screens translate these cells of the tables as they would a text of their own.
TEST_F(Content, EveryNameThatTheTablesGiveTheScreensIsTranslated) {
    // A blank cell passes, as there is nothing to translate. The key may be the text as written or
    // in small letters, so "Big Gift" also finds the row "big gift".
    const auto translated = [](const std::string& text) {
        return text.empty() || HasRow<LanguageData>(text, SheetSet::large) ||
               HasRow<LanguageData>(Text::ToLower(text), SheetSet::large);
    };
    ForEachRow<ItemData>([&](const ItemData& row) { EXPECT_TRUE(translated(row.itemName)) << row.id; });
    ForEachRow<OfferData>([&](const OfferData& row) { EXPECT_TRUE(translated(row.title)) << row.id; });
    ForEachRow<MailboxData>([&](const MailboxData& row) {
        EXPECT_TRUE(translated(row.title)) << row.id;
        EXPECT_TRUE(translated(row.message)) << row.id;
    });
    ForEachRow<AnnouncementData>([&](const AnnouncementData& row) {
        EXPECT_TRUE(translated(row.title));
        EXPECT_TRUE(translated(row.content)) << row.title;
    });
}
