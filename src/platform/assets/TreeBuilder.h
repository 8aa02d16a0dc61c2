#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/FieldReader.h"
#include "platform/assets/Inclusion.h"
#include "platform/core/Ref.h"

class Component;

/// Builds a template or a scene among the templates, where nothing runs. First come the objects and components, then
/// (`Fill`) their fields, so that a reference may point anywhere. A tree that is not filled is destroyed.
class TreeBuilder {
public:
    TreeBuilder() = default;
    TreeBuilder(const TreeBuilder&) = delete;
    ~TreeBuilder();

    SceneObject& BuildTemplate(const std::string& path);
    /// Returns a holder whose children are the scene's top objects.
    SceneObject& BuildScene(const XmlNode& scene);
    void Fill();

private:
    /// An object as the element around it sees it.
    struct Built {
        SceneObject* object = nullptr;
        /// Where further children go.
        SceneObject* slot = nullptr;
        /// The component that the element is named after, which is asked first for an attribute's field.
        Component* primary = nullptr;
    };

    Built BuildObject(const XmlNode& node, SceneObject& parent, const Inclusion* scope);
    Built Include(const Inclusion& inclusion, SceneObject& parent);
    void Decorate(const XmlNode& node, const Built& built, const Inclusion* scope,
                  const std::set<std::string>& skipped);
    void BuildChild(const XmlNode& child, const Built& built, const Inclusion* scope);
    void BuildComponent(const XmlNode& node, SceneObject& object, const Inclusion* scope);
    /// Queues a reading of the fields of `object`'s components for `Fill`.
    void Later(const XmlNode& node, SceneObject& object, const Inclusion* scope,
               std::function<void(FieldReader&)> read);
    SceneObject& Lookup(std::string_view path, SceneObject& from, const Inclusion* scope) const;

    Ref<SceneObject> unfinished;
    std::deque<Inclusion> inclusions;
    std::unordered_map<const Inclusion*, SceneObject*> slots;
    std::unordered_map<const SceneObject*, const Inclusion*> declaredIn;
    std::vector<std::function<void()>> readings;
};
