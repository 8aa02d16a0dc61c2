#pragma once

#include "data/time/ExpireBase.h"
#include "platform/scene/Component.h"

/// The season pass.
class BearPassWindow final : public Component {
public:
    static constexpr const char* pointItemId = "bear_point";

    /// Starts the player's pass anew when the tables name a later season than the save.
    static void CheckID();
    /// The days of this season, by the device's clock; closed when the tables name no season.
    static ExpireBase GetExpireBase();

private:
    static void ResetBearPassSave(int season);
};
