#pragma once

#include <functional>
#include <memory>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

class Sprite;
class Texture;

/// Downloads a picture once and keeps it on the device. A cached picture is delivered before the call returns, a
/// download in a later frame, and a failure as null, unless the install holds a copy of a picture of its own service.
/// A callback may outlive its caller, so it should hold a `Ref`.
class TextureCache final : public Component {
public:
    struct TextureCacheData {
        /// A PNG file's bytes.
        std::string data;
        DateTime lastUse;
    };

    using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;
    using SpriteCallback = std::function<void(std::shared_ptr<Sprite>)>;

    static constexpr std::string_view fileName = "TexturesCache.dat";

    static void OnRun();

    static void GetTexture(const std::string& url, TextureCallback callback);
    /// Never calls back for an empty address. Show the result with `Image::SetOwnedSprite`.
    static void GetSprite(const std::string& url, SpriteCallback callback);
    static std::shared_ptr<Sprite> TextureToSprite(std::shared_ptr<Texture> texture);
    static void SaveCacheTextures();
    static const OrderedMap<std::string, TextureCacheData>& Textures() { return textures; }

private:
    void OnCreate() override;

    static Routine Request(std::string url, TextureCallback callback);
    static std::shared_ptr<Texture> FromCache(const std::string& url);
    static Routine Download(std::string url, std::shared_ptr<Texture>& texture);
    static std::shared_ptr<Texture> ShippedCopy(std::string_view url);

    static inline Ref<TextureCache> instance;
    static inline OrderedMap<std::string, TextureCacheData> textures;
};
