#pragma once

#include <string>

#include "data/accounts/TestSaveData.h"
#include "platform/scene/Component.h"

class Label;

/// The backend test panel of the debug scene: a sample record to change, read and write as player data.
class PlayfabTesting final : public Component {
public:
    static void Describe(Type<PlayfabTesting>& type);

    void PlusHealth(int x) { saveData.health += x; }
    void PlusLevel(int x) { saveData.level += x; }
    void SetNick(const std::string& text) { saveData.nick = text; }
    void CloudScript();
    /// A successful read without a value leaves the record as it is.
    void DownloadData();
    void UploadData();

    TestSaveData saveData;

private:
    void OnPhysicsStep() override;

    Ref<Label> stats;
};
