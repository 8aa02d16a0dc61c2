#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class CharacterInfo;
class Image;
class Label;
class RectTransform;

/// The hero's moment before her ultimate: a band of her colour sweeps across the frozen stage, her portrait slides
/// in under her ultimate's name, and all of it is gone again after about a second of real time. However it ends, it
/// raises `onDone` once.
class UltimateCutIn final : public Component {
public:
    static void Describe(Type<UltimateCutIn>& type);

    /// Loads her portrait, living where she has one, and her colours and words ahead of the first showing.
    void Prepare(const CharacterInfo& character, const std::string& title);
    /// Shows it; it hides itself at its end.
    void Play();

    /// Seconds of real time from the first frame to the last.
    float duration = 1.05f;
    Ref<CanvasGroup> group;
    Ref<RectTransform> band;
    Ref<Image> bandImage;
    Ref<RectTransform> portraitFrame;
    Ref<Image> portrait;
    Ref<RectTransform> titleFrame;
    Ref<Label> title;
    Ref<RectTransform> rays;
    /// The face that each hero, by name, pulls in her cut-in: a trigger of the living portrait.
    OrderedMap<std::string, std::string> expressions;
    Event<> onDone;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Present();
    void Finish();

    bool playing = false;
    Ref<SceneObject> livePortrait;
    std::string expression;
};
