#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/assets/XmlNode.h"

/// Fills a controller from its XML.
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& controller) : controller(controller) {}

    void Read(const XmlNode& root);

private:
    using Clip = AnimatorController::Clip;
    using Layer = AnimatorController::Layer;

    /// Reads the parameters and clips of a file and of those that it includes, and collects their layers.
    void ReadFile(const XmlNode& root, std::vector<const XmlNode*>& layers, int depth);
    void ReadParameters(const XmlNode& node);
    void ReadClip(const XmlNode& node, float pixelsPerUnit);
    void ReadBone(const XmlNode& node, Clip& clip, float pixelsPerUnit);
    /// The number that a key's text gives one channel.
    float ReadKeyValue(std::string_view attribute, Channel channel, std::string_view text);
    void ReadLayer(const XmlNode& node);
    void ReadState(const XmlNode& node, const Layer& layer, AnimatorController::State& state);
    AnimatorController::Transition ReadTransition(const XmlNode& node, const Layer& layer);
    AnimatorController::Condition ReadCondition(const std::string& text);

    AnimatorController& controller;
};
