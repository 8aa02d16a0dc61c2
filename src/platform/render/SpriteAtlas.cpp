#include "platform/render/SpriteAtlas.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/AtlasIndex.h"
#include "platform/render/Texture.h"

namespace {

std::set<std::string, std::less<>> foldersRead;
std::vector<std::shared_ptr<Texture>> pages;
std::map<std::string, Sprite, std::less<>> sprites;

std::filesystem::path BakedFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Bitmap LoadPage(const std::filesystem::path& file, AtlasIndex::Page page) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes.str(), Bitmap::Alpha::premultiplied);
    if (bitmap && bitmap->width == page.width && bitmap->height == page.height) return std::move(*bitmap);
    Log::Error("{}: the atlas page is missing or damaged; build again", file.string());
    return Bitmap(page.width, page.height);
}

void ReadFolder(std::string_view folder) {
    if (foldersRead.contains(folder)) return;
    foldersRead.emplace(folder);
    const std::filesystem::path baked = BakedFolder() / folder;
    if (!std::filesystem::exists(baked / AtlasIndex::fileName)) return;

    const AtlasIndex index = AtlasIndex::Read(baked / AtlasIndex::fileName);
    const std::size_t firstPage = pages.size();
    for (const AtlasIndex::Page page : index.pages) {
        const std::filesystem::path file = baked / AtlasIndex::PageFileName(pages.size() - firstPage);
        const auto load = [file, page] { return LoadPage(file, page); };
        pages.push_back(std::make_shared<Texture>(page.width, page.height, load, AtlasIndex::mipLevels));
    }
    for (const AtlasIndex::Entry& entry : index.entries) {
        const std::string path = fmt::format("{}/{}", folder, entry.name);
        sprites.try_emplace(path, path, pages[firstPage + entry.page], entry.layout);
    }
}

std::string_view Parent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

}  // namespace

Ref<Sprite> SpriteAtlas::Find(std::string_view path) {
    // The path ends either in a file, or in a file and one of its groups.
    ReadFolder(Parent(path));
    ReadFolder(Parent(Parent(path)));
    const auto found = sprites.find(path);
    return found == sprites.end() ? nullptr : &found->second;
}

void SpriteAtlas::ReleasePages() {
    for (const std::shared_ptr<Texture>& page : pages) page->Unload();
}
