/*
 * Maps asset paths to files below an ordered list of root folders. `Locate` stops at the first
 * root that has the name, while `List` merges what the roots hold. `FindXml` goes through `Locate`
 * and keeps the parsed document for the rest of the run, so a file that changes later is not read
 * again. The folder list and the documents are function statics, shared by all callers.
 */
#include "platform/assets/AssetFiles.h"

#include <map>
#include <set>

#include "platform/assets/XmlNode.h"

namespace fs = std::filesystem;

namespace {

// The order is the priority: a file in an earlier folder hides one of the same name in a later
// folder.
std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders{AssetFiles::SourceFolder(), AssetFiles::BakedFolder()};
    return folders;
}

// Compares whole path components, so "a/../b" is refused and "a..b" passes.
bool StaysInside(const fs::path& name) {
    return name.is_relative() && std::ranges::count(name, "..") == 0;
}

}  // namespace

fs::path AssetFiles::ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path AssetFiles::SourceFolder() {
    return ProgramFolder() / "asset-sources";
}

fs::path AssetFiles::BakedFolder() {
    return ProgramFolder() / "assets";
}

void AssetFiles::AddFolder(const fs::path& folder) {
    if (std::ranges::count(Folders(), folder) == 0) Folders().push_back(folder);
}

std::optional<fs::path> AssetFiles::Locate(std::string_view name) {
    if (!StaysInside(name)) return std::nullopt;
    for (const fs::path& folder : Folders()) {
        // With the error code, a folder that can't be examined counts as one without the file
        // instead of throwing.
        if (std::error_code ignored; fs::exists(folder / name, ignored)) return folder / name;
    }
    return std::nullopt;
}

std::vector<std::string> AssetFiles::List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and drops the duplicates that arise when two roots hold the same
    // asset.
    std::set<std::string> paths;
    for (const fs::path& root : Folders()) {
        if (!StaysInside(folder) || !fs::is_directory(root / folder)) continue;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder)) {
            // Below the root, "items/sword.xml" becomes "items/sword", the form that `FindXml`
            // takes.
            if (file.extension() == extension)
                paths.insert(file.lexically_relative(root).lexically_normal().replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

// Map nodes don't move, so the pointers handed out stay good as more documents are added. A miss
// is not remembered: the path can be found once `AddFolder` has brought its file.
const XmlNode* AssetFiles::FindXml(std::string_view path) {
    static std::map<std::string, XmlNode, std::less<>> documents;
    if (const auto found = documents.find(path); found != documents.end()) return &found->second;
    const std::string name = std::string(path) + ".xml";
    const auto file = Locate(name);
    return file ? &documents.emplace(path, XmlNode::Read(*file, name)).first->second : nullptr;
}
