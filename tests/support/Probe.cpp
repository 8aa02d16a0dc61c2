/*
 * Keeps one list of notes for all probes together, which preserves the order of hooks across
 * objects, and runs a note's reaction right after storing it.
 */
#include "support/Probe.h"

namespace {

std::vector<std::string> notes;

}  // namespace

void Probe::Describe(Type<Probe>& type) {
    type.Field("onPoke", &Probe::onPoke);
    type.Action("Note", &Probe::Note);
}
REGISTER_TYPE(Probe);

std::vector<std::string> Probe::Take() {
    return std::exchange(notes, {});
}

Ref<Probe> Probe::Make(std::string name, Ref<SceneObject> parent) {
    return SceneObject::Create(std::move(name), std::move(parent))->AddComponent<Probe>();
}

void Probe::Note(const std::string& what) {
    // A copy, because a reaction may add notes and so move the strings in the list.
    const std::string note = notes.emplace_back(Name() + " " + what);
    if (reactions.contains(note)) reactions[note](*this);
}
