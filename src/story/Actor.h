#pragma once

#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/core/OrderedMap.h"

class CharacterInfo;
class Sprite;

/// Somebody who speaks in conversations, an asset of the resource folder "Dialogue Characters" named after her. The
/// actor "Empty" speaks the lines of those who have no asset.
class Actor final : public DataAsset {
public:
    static void Describe(Type<Actor>& type);

    /// The hero behind her, or none.
    Ref<CharacterInfo> characterInfo;
    /// By key, lower case and without blanks.
    OrderedMap<std::string, Ref<Sprite>> expressions;
};
