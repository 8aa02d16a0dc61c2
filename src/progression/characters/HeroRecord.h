#pragma once

#include <string>

struct CharacterProgressSecure;
class SceneObject;

/// The record that dresses a hero's model: the trial's during a trial of that hero, else the saved one under the
/// model's name less "(Clone)". None for a model that is no hero's, or before the save has loaded.
CharacterProgressSecure* HeroRecordOf(const SceneObject& model);
/// The same for a model spawned under `modelName`.
CharacterProgressSecure* HeroRecordOf(std::string modelName);
