#include "app/remote/TextureCache.h"

#include "platform/assets/AssetFiles.h"
#include "platform/core/Numbers.h"
#include "platform/net/Http.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/StartupHook.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace {

using Pictures = OrderedMap<std::string, TextureCache::TextureCacheData>;

constexpr std::string_view pngSignature = "\x89PNG";
/// The pictures of the game's own service, which the install also holds.
constexpr std::string_view ownPictures = "local://pictures/";

// The file is a run of fields, three a picture: its address, the ticks of its last use and its bytes. A field is its
// length in digits, a colon and its content.
void AppendField(std::string& file, std::string_view content) {
    file += fmt::format("{}:", content.size());
    file += content;
}

std::string_view TakeField(std::string_view& file) {
    const size_t colon = file.find(':');
    const auto length = colon == file.npos ? std::nullopt : Numbers::ParseUInt64(file.substr(0, colon));
    if (!length || *length > file.size() - colon - 1) throw StorageError("an entry is cut short or garbled");
    const std::string_view content = file.substr(colon + 1, *length);
    file.remove_prefix(colon + 1 + *length);
    return content;
}

Pictures ReadPictures(std::string_view file) {
    Pictures pictures;
    while (!file.empty()) {
        const std::string url(TakeField(file));
        const DateTime lastUse(Numbers::ParseInt64(TakeField(file)).value_or(0));
        pictures.Add(url, {std::string(TakeField(file)), lastUse});
    }
    return pictures;
}

}  // namespace

REGISTER_TYPE(TextureCache);
// Early, because the data hub asks for a picture as it starts.
STARTUP_HOOK(TextureCache, OnRun, -10);

void TextureCache::OnRun() {
    const Ref<SceneObject> holder = SceneObject::Create("Texture Cache");
    holder->MakePersistent();
    holder->AddComponent<TextureCache>();
}

void TextureCache::OnCreate() {
    instance = this;
    textures.Clear();
    try {
        textures = ReadPictures(DataFolder::Read(fileName).value_or(""));
    } catch (const StorageError& error) {
        Log::Error("{}: {}", fileName, error.what());
    }
}

void TextureCache::GetTexture(const std::string& url, TextureCallback callback) {
    instance->StartRoutine(Request(url, std::move(callback)));
}

void TextureCache::GetSprite(const std::string& url, SpriteCallback callback) {
    if (url.empty() || !instance) return;
    GetTexture(url, [callback = std::move(callback)](std::shared_ptr<Texture> texture) {
        if (callback) callback(TextureToSprite(std::move(texture)));
    });
}

std::shared_ptr<Sprite> TextureCache::TextureToSprite(std::shared_ptr<Texture> texture) {
    return texture ? Sprite::FromTexture(std::move(texture), Vec2(0)) : nullptr;
}

void TextureCache::SaveCacheTextures() {
    std::string file;
    for (const auto& [url, picture] : textures) {
        AppendField(file, url);
        AppendField(file, std::to_string(picture.lastUse.Ticks()));
        AppendField(file, picture.data);
    }
    try {
        DataFolder::Write(fileName, file);
    } catch (const StorageError& error) {
        // The pictures are downloaded again at the next run.
        Log::Warning("The pictures cannot be kept: {}", error.what());
    }
}

Routine TextureCache::Request(std::string url, TextureCallback callback) {
    std::shared_ptr<Texture> texture = FromCache(url);
    if (!texture) co_await Download(url, texture);
    if (callback) Log::Guard([&] { callback(texture); });
    if (texture) SaveCacheTextures();
}

std::shared_ptr<Texture> TextureCache::FromCache(const std::string& url) {
    TextureCacheData* picture = textures.Find(url);
    if (!picture) return nullptr;
    picture->lastUse = DateTime::UtcNow();
    std::shared_ptr<Texture> texture = Texture::Decode(picture->data);
    // Entries never expire, so a damaged one would hide its picture for good.
    if (!texture) textures.Erase(url);
    return texture;
}

// Not kept in the cache, so that the service's newer picture is fetched once it answers.
std::shared_ptr<Texture> TextureCache::ShippedCopy(std::string_view url) {
    if (!url.starts_with(ownPictures)) return nullptr;
    try {
        return Texture::Decode(
            Files::Read(Files::Below(AssetFiles::BakedFolder() / "pictures", url.substr(ownPictures.size()))));
    } catch (const StorageError&) {
        return nullptr;
    }
}

Routine TextureCache::Download(std::string url, std::shared_ptr<Texture>& texture) {
    const Http::Transfer transfer = Http::Get(instance, url);
    co_await Wait::Until([transfer] { return transfer->isDone; });
    const HttpResponse& response = transfer->response;
    if (response.Succeeded()) texture = Texture::Decode(response.body);
    if (!texture) {
        Log::Info("{}", response.Succeeded() ? url + " is not a picture" : response.error);
        texture = ShippedCopy(url);
        co_return;
    }
    const bool isPng = response.body.starts_with(pngSignature);
    textures.Add(url, {isPng ? response.body : texture->Pixels().EncodePng(), DateTime::UtcNow()});
    co_await Wait::Frame();
}
