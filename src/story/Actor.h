#pragma once

#include <functional>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/OrderedMap.h"

class CharacterInfo;
class Sprite;

/// Somebody who speaks in conversations, an asset of the resource folder "Dialogue Characters" named after her. The
/// actor "Empty" speaks the lines of those who have no asset.
class Actor final : public DataAsset {
public:
    static void Describe(Type<Actor>& type);

    /// Hands `result` her portrait while `owner` lives: a picture, or an animated portrait's template. Always answers,
    /// with none when she has no portrait or it cannot be loaded, so that nobody waits for it for ever.
    void GetPortrait(Ref<Object> owner, std::function<void(Ref<Object>)> result) const;
    /// The hair drawn over her expression, of the skin that she wears; none without a hero.
    Ref<Sprite> ExpressionMask() const;

    /// The hero behind her, or none.
    Ref<CharacterInfo> characterInfo;
    /// A fixed portrait, or none.
    Ref<Sprite> _portrait;
    /// A portrait loaded when first wanted, or none.
    AssetReference portraitRef;
    /// By key, lower case and without blanks.
    OrderedMap<std::string, Ref<Sprite>> expressions;
    /// Where the expression lies over a still portrait, and its size.
    Vec2 expressionPos{0, 90};
    Vec2 expressionSize{240, 220};
};
