#pragma once

#include <vector>

#include "platform/scene/Component.h"

class AudioClip;
class AudioSource;
class CountSeconds;
class Label;

namespace GiftboxCleaning {

class Giftbox;

/// The gift-box game of an event: in 30 seconds of real time the player taps the boxes that hide bears, stage after
/// faster stage. At the end one event energy, while there is any, pays bells by the best score threshold reached.
class GameManager final : public Component {
public:
    /// A score threshold and the bells that it pays.
    struct Reward {
        static void Describe(Type<Reward>& type);
        int x = 0;
        int y = 0;
    };

    static void Describe(Type<GameManager>& type);

    void Restart();
    void Init();
    void OnShoot(Giftbox& giftbox);
    void GameOver();
    /// Enables the game again, which starts a new one.
    void PlayAgain() { SetEnabled(true); }

    int Score() const { return score; }
    void SetScore(int value);
    int CurrentStage() const { return currentStage; }
    float TimeLeft() const { return timeLeft; }
    /// The boxes of the stage in play.
    const std::vector<Ref<Giftbox>>& Giftboxes() const { return giftboxes; }
    bool Paused() const { return pause; }

    std::vector<Reward> rewards;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Routine PlaceBears();
    void PlayClip(const Ref<AudioClip>& clip);
    /// The effect where the finger is, in front of the world's camera.
    void SpawnAt(const Ref<SceneObject>& effect, Vec2 screenPoint);
    int BoxCount() const;
    int SpriteMax() const;

    std::vector<Ref<Giftbox>> allGiftBoxes;
    Ref<Label> scoreText;
    Ref<Label> timeText;
    Ref<Label> resultText;
    Ref<SceneObject> resultWindow;
    float timeLimit = 30;
    Ref<SceneObject> vfxHitBear;
    Ref<SceneObject> vfxShoot;
    Ref<AudioClip> sfxHitWrong;
    Ref<AudioClip> sfxBeep;
    Ref<AudioClip> startWhistle;
    Ref<AudioClip> stopWhistle;
    Ref<CountSeconds> countSeconds;

    Ref<AudioSource> audioSource;
    std::vector<Ref<Giftbox>> giftboxes;
    float timeLeft = 0;
    bool pause = false;
    int currentStage = 0;
    int score = 0;
    int enemyCount = 0;
    bool countDownStarted = false;
};

}  // namespace GiftboxCleaning
