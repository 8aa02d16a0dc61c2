/*
 * Finds sprites by path, reading a folder's index when a path first leads there. Reading an index
 * creates the sprites and their page textures, but no pixels: `LoadPage` runs when a texture needs
 * them. Sprites are never erased from the map, whose nodes stay put, so pointers to them stay
 * valid.
 */
#include "platform/render/SpriteAtlas.h"

#include <map>
#include <set>

#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/render/AtlasIndex.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"

namespace {

std::set<std::string, std::less<>> foldersRead;
std::vector<std::shared_ptr<Texture>> pages;
std::map<std::string, Sprite, std::less<>> sprites;

Bitmap LoadPage(const std::filesystem::path& file, AtlasIndex::Page page) {
    std::optional<Bitmap> pixels;
    Log::Guard([&] {
        pixels = Bitmap::Decode(Files::Read(file), Bitmap::Alpha::premultiplied);
        if (!pixels || pixels->width != page.width || pixels->height != page.height) {
            // Dropped before the throw, so that a page of the wrong size also ends up clear, at
            // the size the index gives.
            pixels.reset();
            throw StorageError(fmt::format("{}: the atlas page is damaged; build again", file.string()));
        }
    });
    // A page that cannot be read is drawn clear.
    return pixels ? std::move(*pixels) : Bitmap(page.width, page.height);
}

void ReadFolder(std::string_view folder) {
    if (foldersRead.contains(folder)) return;
    const auto indexFile = AssetFiles::Locate(fmt::format("{}/{}", folder, AtlasIndex::fileName));
    // A folder without an index is not recorded, so it is looked up again next time.
    if (!indexFile) return;
    foldersRead.emplace(folder);

    const AtlasIndex index = AtlasIndex::Read(*indexFile);
    if (pages.empty()) Assets::onReleaseUnused.SubscribeForever(SpriteAtlas::ReleasePages);
    // Page numbers in an index count from its own first page: with 3 pages already held, its page
    // 1 is `pages[4]`.
    const std::size_t firstPage = pages.size();
    for (const AtlasIndex::Page page : index.pages) {
        const std::filesystem::path file =
            indexFile->parent_path() / AtlasIndex::PageFileName(pages.size() - firstPage);
        const auto load = [file, page] { return LoadPage(file, page); };
        pages.push_back(std::make_shared<Texture>(page.width, page.height, load, AtlasIndex::mipLevels));
    }
    for (const AtlasIndex::Entry& entry : index.entries) {
        const std::string path = fmt::format("{}/{}", folder, entry.name);
        // A path that is already known keeps its first sprite.
        sprites.try_emplace(path, path, pages[firstPage + entry.page], entry.layout);
    }
}

std::string_view Parent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

Object* FindAsset(std::string_view path) {
    return SpriteAtlas::Find(path).Get();
}

}  // namespace

REGISTER_ASSET_FOLDER(art, FindAsset);

Ref<Sprite> SpriteAtlas::Find(std::string_view path) {
    if (const auto known = sprites.find(path); known != sprites.end()) return known->second;
    // The path ends either in a file, or in a file and one of its groups.
    ReadFolder(Parent(path));
    // For "art/ui/icons/close" this reads "art/ui", after "art/ui/icons" above. A path without a
    // slash has an empty parent.
    ReadFolder(Parent(Parent(path)));
    const auto found = sprites.find(path);
    return found == sprites.end() ? nullptr : &found->second;
}

void SpriteAtlas::ReleasePages() {
    // Only the device's copies go; the textures stay, as sprites share them.
    for (const std::shared_ptr<Texture>& page : pages) page->Unload();
}
