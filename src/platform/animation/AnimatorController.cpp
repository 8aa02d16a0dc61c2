/*
 * Loads controllers on first request by path, keeps them for the rest of the program, and answers
 * lookups on conditions, names and parameters.
 */
#include "platform/animation/AnimatorController.h"

#include <map>

#include "platform/animation/ControllerReader.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"

namespace {

Object* FindController(std::string_view path) {
    static std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
    if (const auto found = controllers.find(path); found != controllers.end()) return found->second.get();
    // Nothing is stored until Read has finished, so a missing file, or one that Read throws on, is
    // looked up anew at the next request.
    const XmlNode* root = AssetFiles::FindXml(path);
    if (!root) return nullptr;
    auto controller = std::make_unique<AnimatorController>();
    controller->path = path;
    ControllerReader(*controller).Read(*root);
    return controllers.emplace(path, std::move(controller)).first->second.get();
}

}  // namespace

REGISTER_ASSET_FOLDER(animations, &FindController);

bool AnimatorController::Condition::Holds(float actual) const {
    switch (test) {
        case Test::above: return actual > value;
        case Test::below: return actual < value;
        case Test::is: return actual == value;
        case Test::isnt: return actual != value;
    }
    return false;
}

int AnimatorController::Hash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    // Setting the lowest bit keeps the result off 0. Two names whose hashes differ in that bit
    // alone come out equal: 6 and 7 both give 7.
    return static_cast<int>(hash | 1);
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? none : static_cast<int>(found - parameters.begin());
}
