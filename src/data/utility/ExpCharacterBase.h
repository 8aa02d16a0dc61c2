#pragma once

#include <string>

#include "data/utility/ExpBase.h"

struct CharacterProgressSecure;

/// An experience bar over one hero's progress record.
class ExpCharacterBase : public ExpBase {
public:
    static void Describe(Type<ExpCharacterBase>& type);

    /// Binds the save's record of the hero of that name.
    void SetCharacter(const std::string& name);
    /// The record must outlast the bar, as the save's records and a trial's do.
    void SetCharacter(CharacterProgressSecure& record);

    /// Whose record the bar takes when it starts unbound; empty for the selected hero's.
    std::string selectedCharacter;

protected:
    void OnStart() override;

    CharacterProgressSecure* characterProgress = nullptr;
};
