/*
 * Finds assets by path, builds those that come from XML and remembers them. `FindAny` asks the
 * finder registered for the path's top folder, or else looks in `loaded`, and at last builds the
 * asset from its document. `LoadXml` picks between a data asset and a template by the name of the
 * root element. Scenes go through the same `TreeBuilder` as templates but are not remembered, so
 * each call of `BuildScene` makes new objects.
 */
#include "platform/assets/Assets.h"

#include <map>

#include "platform/assets/AssetFiles.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/TreeBuilder.h"
#include "platform/scene/World.h"

namespace {

using Finder = Object* (*)(std::string_view);

// An entry whose object has been destroyed counts as absent, and `FindAny` then builds the asset
// anew.
std::map<std::string, Ref<Object>, std::less<>> loaded;

// Made on first use, because `REGISTER_ASSET_FOLDER` runs during static initialisation, where the
// order between source files is open. The keys are views, so the folder names must outlive the
// map; the macro passes literals.
auto& Finders() {
    static std::map<std::string_view, Finder> finders;
    return finders;
}

// The key is the text before the first slash: "sounds/steps/grass" asks for "sounds". A path
// without a slash is its own key.
Finder FinderOf(std::string_view path) {
    const auto found = Finders().find(path.substr(0, path.find('/')));
    return found == Finders().end() ? nullptr : found->second;
}

/// An asset is listed before its fields are read, so that two may refer to each other.
Object* ListAndFill(const std::string& path, Object& asset, const std::function<void()>& fill) {
    loaded[path] = asset;
    try {
        fill();
    } catch (...) {
        // Without this, the next request would get the half-filled asset instead of trying again.
        loaded.erase(path);
        throw;
    }
    return &asset;
}

Object* LoadXml(const std::string& path, const XmlNode& root) {
    if (FieldReader::NamesDataAsset(root.name)) {
        DataAsset& asset = FieldReader::CreateAsset(root.name, std::filesystem::path(path).filename());
        return ListAndFill(path, asset, [&] { FieldReader().ReadAsset(root, asset); });
    }
    // The objects are built first and their fields filled after the listing, so a field may lead
    // back to this same template.
    TreeBuilder builder;
    return ListAndFill(path, builder.BuildTemplate(path), [&] { builder.Fill(); });
}

}  // namespace

// Looks at the components of the object itself, not at those of its children. Null passes through
// as null.
Object* Assets::Pick(Object* asset, const std::function<bool(Object&)>& accepts) {
    if (!asset || accepts(*asset)) return asset;
    if (const auto* object = dynamic_cast<SceneObject*>(asset)) {
        for (const auto& component : object->Components()) {
            if (accepts(*component)) return component.get();
        }
    }
    return nullptr;
}

// A registered finder has the last word: when it gives null, no XML file is tried.
Object* Assets::FindAny(std::string_view path) {
    if (const Finder find = FinderOf(path)) return find(path);
    if (const auto found = loaded.find(path); found != loaded.end() && found->second) return found->second.Get();
    const XmlNode* root = AssetFiles::FindXml(path);
    return root ? LoadXml(std::string(path), *root) : nullptr;
}

bool Assets::Exists(std::string_view path) {
    const Finder find = FinderOf(path);
    return find ? find(path) != nullptr : AssetFiles::Locate(std::string(path) + ".xml").has_value();
}

std::vector<std::string> Assets::PathsIn(std::string_view folder) {
    std::vector<std::string> paths = AssetFiles::List(folder, ".xml");
    // This parses each listed file to see its root element, and the documents stay in memory for
    // later loads.
    std::erase_if(paths, [](const std::string& path) { return AssetFiles::FindXml(path)->name == "Fragment"; });
    return paths;
}

SceneObject& Assets::BuildScene(const std::string& name) {
    const XmlNode* root = AssetFiles::FindXml("scenes/" + name);
    if (!root) ThrowMissing("scenes/" + name, "scene");
    TreeBuilder builder;
    SceneObject& holder = builder.BuildScene(*root);
    builder.Fill();
    return holder;
}

// The first finder of a folder stays; a second one is ignored and gives false.
bool Assets::RegisterFolder(std::string_view folder, Finder find) {
    return Finders().emplace(folder, find).second;
}

void Assets::ThrowMissing(std::string_view path, std::string_view typeName) {
    throw AssetError(fmt::format("There is no {} at \"{}\"", typeName, path));
}
