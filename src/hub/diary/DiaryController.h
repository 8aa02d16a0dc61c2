#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class CharacterDiary;
class CharacterInfo;
class Label;
class RawImage;
class TemplatePreviewImage;

/// The lodge's diary: the heroes with a turning model, every weapon, the beasts met so far and the story's chapters,
/// whose watched conversations play again.
class DiaryController final : public Component {
public:
    /// A chapter of the story and its conversations, by name.
    struct ChapterConversation {
        static void Describe(Type<ChapterConversation>& type);

        std::string chapterName;
        std::vector<std::string> conversations;
    };

    static void Describe(Type<DiaryController>& type);

    void OpenCharacter(Ref<CharacterInfo> ci);
    void ListWeapon();
    void ListEnemyDiary();
    void ListChapter();
    void OpenEnemy(Ref<CharacterDiary> characterDiary, bool unknown);
    void OpenChapter(const ChapterConversation& chapter);
    /// Shows one page of the book, by name, and fills it.
    void ShowPage(const std::string& page);

    static constexpr const char* unknownText = "????";

    const std::vector<Ref<CharacterDiary>>& EnemyDiaries() const { return enemyDiaries; }
    const std::vector<ChapterConversation>& Chapters() const { return chapterConversation; }

private:
    void OnCreate() override;
    void RemovePreview();
    Ref<TemplatePreviewImage> AddPreview(Ref<RawImage> show);
    static void ClearCopies(const Ref<SceneObject>& original);

    /// The share of the page that a bear fills, whatever her size.
    static constexpr float enemyFit = 0.8f;
    /// A hero stands close, her head clear of the top: her page is her portrait.
    static constexpr float heroCameraSize = 1.8f;

    Ref<Label> enemyInfoText;
    Ref<Label> enemyDescText;
    Ref<RawImage> enemyShow;
    Ref<SceneObject> enemyDiaryButton;
    std::vector<Ref<CharacterDiary>> enemyDiaries;
    Ref<Label> characterInfoText;
    Ref<Label> characterDescText;
    Ref<Label> characterSkillText;
    Ref<RawImage> characterShow;
    Ref<SceneObject> weaponButton;
    Ref<TemplatePreviewImage> preview;
    std::vector<ChapterConversation> chapterConversation;
    Ref<SceneObject> chapterButton;
    Ref<SceneObject> conversationButton;
    /// The book's pages, by name.
    Ref<SceneObject> pages;
};
